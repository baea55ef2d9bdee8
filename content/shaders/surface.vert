layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 model;
uniform vec4 values[5];  // see surface.frag

out vec3 place;
out vec3 facing;
out vec4 tint;
#ifdef UV_MAPPED
out vec2 texturePlace;
#endif
#if defined(SHADOWS) && defined(FAR_SHADOWS_ONLY)
// Where the far map is the only one, the place in it is a linear function of the place in the world, and is found
// once a corner rather than once a pixel: xy in the map, z the depth, moved along the normal to the side that faces
// the sun (a side turned from it takes no sunlight, whatever the map says).
out vec3 inFarMap;
#endif

void main() {
    place = (model * vec4(position, 1.0)).xyz;
    gl_Position = toClip * vec4(place, 1.0);
    mat3 axes = mat3(model);
    facing = axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
    tint = color * values[0];
#ifdef UV_MAPPED
    texturePlace = uv * values[2].xy + values[2].zw;
#endif
#if defined(SHADOWS) && defined(FAR_SHADOWS_ONLY)
    vec3 normal = facing * inversesqrt(dot(facing, facing) + 1e-12);
    vec3 seen = mat3(toSun) * (place + normal * (dot(normal, sunDirection.xyz) < 0.0 ? -farShadow.w : farShadow.w));
    inFarMap = vec3((seen.xy - farShadow.xy) * farShadow.z + 0.5, seen.z * shadowDepth.x + shadowDepth.y);
#endif
}
