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

void main() {
    place = (model * vec4(position, 1.0)).xyz;
    gl_Position = toClip * vec4(place, 1.0);
    mat3 axes = mat3(model);
    facing = axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
    tint = color * values[0];
#ifdef UV_MAPPED
    texturePlace = uv * values[2].xy + values[2].zw;
#endif
}
