layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;

uniform mat4 model;
uniform vec4 values[1];  // x: how much of what lies behind it covers

out vec4 tint;
#ifdef TEXTURED
out vec2 texturePlace;
#endif
#if defined(DISTANCE_FIELD) || defined(IN_WORLD)
out float shapeEdge;
#endif

void main() {
    vec4 place = model * vec4(position, 1.0);
    float alpha = color.a;
#ifdef IN_WORLD
    gl_Position = toClip * place;
    alpha *= 1.0 - FogAmount(length(place.xyz));
#else
    gl_Position = place;
#endif
    tint = vec4(color.rgb, values[0].x) * alpha;
#ifdef TEXTURED
    texturePlace = uv;
#endif
#if defined(DISTANCE_FIELD) || defined(IN_WORLD)
    shapeEdge = edge;
#endif
}
