// Put before every shader. Light is added up as the square of a colour, and its root is written out: close to
// sRGB, and cheap enough for a software rasteriser. Positions are relative to the eye, which keeps them precise.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DArrayShadow;

// Mirrors ViewUniforms in view_uniforms.h.
layout(std140) uniform View {
    mat4 toClip;
    mat4 toSun;
    vec4 nearShadow;   // xy: the map's centre in the sun's space; z: 1 / its width; w: the offset along the normal
    vec4 farShadow;
    vec4 shadowDepth;  // x: scale; y: offset; z: a texel in uv; w: strength
    vec4 sunDirection; // towards it; w: the cosine of the disc's radius
    vec4 sunLight;
    vec4 sunGlow;
    vec4 lightAbove;
    vec4 lightBelow;
    vec4 zenith;       // w: stars
    vec4 horizon;
    vec4 ground;
    vec4 cloudLit;     // w: the density at which a cloud begins
    vec4 cloudShade;
    vec4 skyTurn;      // xy: cosine and sine; zw: the clouds' drift
    vec4 fogRange;     // x: where it starts; y: 1 / its depth
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

float FogAmount(float range) {
    float t = Saturate((range - fogRange.x) * fogRange.y);
    return t * (1.6 - 0.6 * t);
}

vec3 SunHaze(vec3 direction) {
    float facing = max(dot(direction, sunDirection.xyz), 0.0);
    facing *= facing;
    facing *= facing;
    return sunGlow.rgb * facing * facing;
}

vec3 SkyGradient(float height) {
    height = max(height, 0.0);
    return mix(horizon.rgb, zenith.rgb, 1.3 * height / (height + 0.3));
}

vec2 TurnedWithSky(vec2 v) { return vec2(v.x * skyTurn.x - v.y * skyTurn.y, v.x * skyTurn.y + v.y * skyTurn.x); }

// A shallow dome rather than a plane, so that far clouds keep some height.
vec2 CloudPlace(vec3 direction) { return TurnedWithSky(direction.xz) * (0.25 / (abs(direction.y) + 0.3)); }
