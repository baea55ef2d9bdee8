// 0: colour. 1: emission, share of fog. 2: tiling, offset. 3: gloss, metallic, decal, variation.
// 4: the eye in the world, and how much of what lies behind the surface it covers.
uniform vec4 values[5];
uniform sampler2D picture;
uniform sampler2D noise;
uniform sampler2DArrayShadow shadowMaps;

in vec3 place;
in vec3 facing;
in vec4 tint;
#ifdef UV_MAPPED
in vec2 texturePlace;
#endif
out vec4 result;

// Stands in for anisotropic filtering, which can stall a software rasteriser for seconds.
const float kSharpen = -0.9;

vec4 SurfaceColor(vec3 normal) {
#if defined(UV_MAPPED) || defined(WORLD_MAPPED)
#ifdef WORLD_MAPPED
    vec3 world = place + values[4].xyz;
    vec3 lean = abs(normal);
    vec2 projected = lean.y > 0.55 ? world.xz : lean.x > lean.z + 0.01 ? world.zy : world.xy;
    vec2 texturePlace = projected * values[2].xy + values[2].zw;
#endif
    vec4 texel = texture(picture, texturePlace, kSharpen);
#ifdef VARIATION
    texel.rgb *= 1.0 + values[3].w * (textureLod(noise, projected * 0.006, 0.0).b - 0.5);
#endif
    vec4 decal = vec4(tint.rgb * (1.0 - texel.a) + texel.rgb, tint.a);
    vec4 multiplied = tint * vec4(texel.rgb / max(texel.a, 0.004), texel.a);
    return values[3].z > 0.0 ? decal : multiplied;
#else
    return tint;
#endif
}

#if defined(SHADOWS) && defined(FAR_SHADOWS_ONLY)
in vec3 inFarMap;

float Sunlit(vec3 normal) {
    vec4 at = vec4(inFarMap.xy, 1.0, min(inFarMap.z, 1.0));
#ifdef SOFT_SHADOWS
    vec4 apart = vec4(0.7, 0.3, 0.0, 0.0) * shadowDepth.z;
    float lit = 0.5 * (texture(shadowMaps, at + apart) + texture(shadowMaps, at - apart));
#else
    float lit = texture(shadowMaps, at);
#endif
    vec2 fromFar = abs(inFarMap.xy - 0.5);
    float inside = Saturate((0.5 - max(fromFar.x, fromFar.y)) * 12.0);
    return 1.0 - (1.0 - lit) * inside * shadowDepth.w;
}
#elif defined(SHADOWS)
float Sunlit(vec3 normal) {
    vec2 across = (mat3(toSun) * place).xy;
    vec2 fromNear = abs(across - nearShadow.xy) * nearShadow.z;
    bool isNear = max(fromNear.x, fromNear.y) < 0.49;
    vec4 map = isNear ? nearShadow : farShadow;
    vec3 seen = mat3(toSun) * (place + normal * map.w);
    vec2 fromCentre = (seen.xy - map.xy) * map.z;
    vec4 at = vec4(fromCentre + 0.5, isNear ? 0.0 : 1.0, min(seen.z * shadowDepth.x + shadowDepth.y, 1.0));
#ifdef SOFT_SHADOWS
    // Each read already weighs the four texels around it, so two reads apart soften the edge as four did.
    vec4 apart = vec4(0.7, 0.3, 0.0, 0.0) * shadowDepth.z;
    float lit = 0.5 * (texture(shadowMaps, at + apart) + texture(shadowMaps, at - apart));
#else
    float lit = texture(shadowMaps, at);
#endif
    vec2 fromFar = abs(across - farShadow.xy) * farShadow.z;
    float inside = Saturate((0.5 - max(fromFar.x, fromFar.y)) * 12.0);
    return 1.0 - (1.0 - lit) * inside * shadowDepth.w;
}
#else
float Sunlit(vec3 normal) { return 1.0; }
#endif

#ifdef LAMPS
// For each: position and 1 / range squared; light and the cone's offset; direction and the cone's scale.
uniform vec4 lamps[LAMPS * 3];

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 way = lamps[i].xyz - place;
        float squared = dot(way, way) + 1e-4;
        way *= inversesqrt(squared);
        float reach = Saturate(1.0 - squared * lamps[i].w);
        float cone = Saturate(lamps[i + 1].w - dot(way, lamps[i + 2].xyz) * lamps[i + 2].w);
        // Wrapped, so that a headlamp lights the road that it only grazes.
        sum += lamps[i + 1].rgb * (reach * reach * cone * cone * Saturate(dot(normal, way) * 0.75 + 0.25));
    }
    return sum;
}
#else
vec3 LampLight(vec3 normal) { return vec3(0.0); }
#endif

#ifdef GLOSSY
// The sky above a dark, uneven skyline: the hard edge between them is what shows a panel's curves and dents.
vec3 Mirrored(vec3 direction, float gloss) {
    vec3 cloud = textureLod(noise, CloudPlace(direction) + skyTurn.zw, 0.0).rgb;
    float cover = Saturate((cloud.g - cloudLit.w + 0.05) * 3.5) * Saturate(direction.y * 5.0) * gloss * 0.8;
    vec3 sky = mix(SkyGradient(direction.y * 0.45), cloudLit.rgb, cover) + SunHaze(direction);
    vec3 land = ground.rgb * (0.6 + 0.65 * Saturate(0.1 - direction.y * 2.0));
    float sharpness = mix(1.5, 40.0, gloss * gloss * gloss);
    vec3 seen = mix(land, sky, Saturate((direction.y - 0.1 * cloud.g + 0.03) * sharpness + 0.5));
    return seen * seen;
}

vec3 Glint(vec3 direction, float gloss) {
    float off = 1.0 - dot(direction, sunDirection.xyz);
    float tight = 1.0 / (1.0 + off * mix(8.0, 500.0, gloss * gloss * gloss));
    float broad = 1.0 / (1.0 + off * 9.0);
    return sunLight.rgb * gloss * (tight * tight * (0.3 + 2.7 * gloss * gloss) + broad * broad * 0.07);
}
#endif

// What the distance fades into: the sky just behind, so that far hills turn the blue of the sky above the
// horizon, and warmer towards the sun.
vec3 Air(vec3 view) { return SkyGradient(view.y) + SunHaze(view); }

// A little more colour, and a gentle S about the middle: shade a touch deeper and light a touch fuller, while
// mid-grey and white stay where they were.
vec3 Graded(vec3 shown) {
    float grey = dot(shown, vec3(0.3, 0.55, 0.15));
    shown = max(mix(vec3(grey), shown, 1.15), 0.0);
    vec3 within = min(shown, 1.0);
    return shown + 0.3 * within * (1.0 - within) * (2.0 * within - 1.0);
}

// Rolls bright light off instead of clipping it; what is far too bright turns white.
vec3 Exposed(vec3 light) {
    float excess = max(max(light.r, max(light.g, light.b)) - 0.8, 0.0);
    return Graded(sqrt(max(light / (1.0 + excess * 0.75) + excess * excess * 0.012, 0.0)));
}

void main() {
    float range = length(place);
    vec3 view = place / range;
    vec3 normal = facing * ((gl_FrontFacing ? 1.0 : -1.0) * inversesqrt(dot(facing, facing) + 1e-12));
    vec4 surface = SurfaceColor(normal);
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
#endif
#ifdef BLENDED
    float alpha = surface.a;
#else
    float alpha = 1.0;
#endif

#ifdef UNLIT
    vec3 shown = sqrt(surface.rgb * surface.rgb + values[1].rgb);
#else
    vec3 albedo = surface.rgb * surface.rgb;
    float towardsSun = dot(normal, sunDirection.xyz);
    float sunlit = Sunlit(normal);
    vec3 fill = mix(lightBelow.rgb, lightAbove.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.15 * towardsSun);
    float sunShare = max(towardsSun, 0.0);
    sunShare *= 1.5 - 0.5 * sunShare;  // keeps the ground bright under a low sun
    vec3 light = albedo * (fill + sunLight.rgb * (sunShare * sunlit) + LampLight(normal));
#ifdef GLOSSY
    float gloss = values[3].x;
    float metallic = values[3].y;
    float headOn = max(-dot(view, normal), 0.12);  // smooth normals turn away before a silhouette does
    vec3 bounced = normalize(view + normal * (2.0 * headOn));
    float grazing = 1.0 - headOn;
    float coat = gloss * gloss * (0.055 + 0.5 * grazing * grazing * grazing * grazing);
    // The horizon is lowered, so that it still crosses a car's flanks for a camera that looks down on them.
    vec3 mirrored = Mirrored(bounced + vec3(0.0, 0.14, 0.0), gloss) * (0.7 + 0.3 * sunlit);
    vec3 glint = Glint(bounced, gloss) * (sunlit * Saturate(towardsSun * 8.0));
    light = mix(light, albedo * (mirrored * 1.3 + fill * 0.25 + glint), metallic * 0.85);
    // Paint also deepens and brightens with what it mirrors, which reads even where the coat's own image is faint.
    light *= 1.0 + gloss * gloss * (dot(mirrored, vec3(0.33)) - 0.36);
#ifdef BLENDED
    coat = min(coat * 1.8, 1.0);
    float covered = min(alpha + (1.0 - alpha) * (coat + glint.g), 1.0);
    light = (light * (alpha * (1.0 - coat)) + mirrored * coat + glint) / max(covered, 0.004);
    alpha = covered;
#else
    light = mix(light, mirrored, coat) + glint;
#endif
#endif
    vec3 shown = Exposed(light + values[1].rgb);
#endif

    float covers = values[4].w;
    shown = mix(min(shown, 1.0), Air(view) * covers, FogAmount(range) * values[1].w);
    result = vec4(shown * alpha, alpha * covers);
}
