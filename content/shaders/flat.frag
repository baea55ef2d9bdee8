uniform sampler2D picture;

in vec4 tint;
#ifdef TEXTURED
in vec2 texturePlace;
#endif
#if defined(DISTANCE_FIELD) || defined(IN_WORLD)
in float shapeEdge;
#endif
out vec4 result;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePlace);
#else
    vec4 texel = vec4(1.0);
#endif
#ifdef DISTANCE_FIELD
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 1e-4);
    texel = vec4(Saturate((texel.a - shapeEdge) / perPixel + 0.5));
#elif defined(IN_WORLD)
    texel *= smoothstep(0.0, 0.5, shapeEdge);
#endif
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
#endif
    result = tint * texel;
}
