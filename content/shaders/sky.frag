uniform sampler2D noise;  // r: cloud density; g: the same without its fine detail

in vec3 way;
out vec4 result;

#ifdef STARS
float Stars(vec3 direction) {
    vec2 grid = TurnedWithSky(direction.xz) * (70.0 / (1.0 + abs(direction.y)));
    vec3 lot = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
    lot += dot(lot, lot.yxz + 33.33);
    lot = fract((lot.xxy + lot.yzz) * lot.zyx);
    float spot = Saturate(1.0 - length(fract(grid) - 0.15 - 0.7 * lot.xy) * 9.0);
    return spot * lot.z * lot.z * lot.z * 2.0 * Saturate(direction.y * 6.0) * zenith.w;
}
#else
float Stars(vec3 direction) { return 0.0; }
#endif

void main() {
    vec3 direction = normalize(way);
    vec3 haze = SunHaze(direction);
    float aloft = Saturate(direction.y * 40.0);
    float offSun = (1.0 - dot(direction, sunDirection.xyz)) / (1.0 - sunDirection.w);
    float sun = Saturate((1.0 - offSun) * 5.0) + 0.75 / (1.0 + offSun * 0.35);
    vec3 sky = SkyGradient(direction.y) + haze + Stars(direction) + sunGlow.w * sun * aloft * sqrt(sunLight.rgb);

    // Where there is more cloud a little higher up, this is an underside.
    vec2 place = CloudPlace(direction);
    vec2 here = textureLod(noise, place + skyTurn.zw, 0.0).rg;
    vec2 above = textureLod(noise, place * 0.965 + skyTurn.zw, 0.0).rg;
    float thickness = here.r - cloudLit.w;
    float shade = Saturate(0.12 + (above.g - here.g) * 3.2 + (above.r - here.r) * 1.4 + thickness * 1.3);
    vec3 cloud = mix(cloudLit.rgb, cloudShade.rgb, shade) + haze * 0.6;
    float cover = smoothstep(0.0, 0.075, thickness) * smoothstep(0.0, 0.16, direction.y);
    result = vec4(mix(min(sky, 1.0), cloud, cover), 1.0);
}
