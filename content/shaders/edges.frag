// Smooths stairs by blurring along the edge that the four corners of a pixel reveal: far cheaper than more samples.
// With PLAIN it only stretches the picture over the screen.
uniform sampler2D picture;
uniform vec4 values[1];  // xy: a pixel of the picture

in vec2 place;
out vec4 result;

vec3 Beside(vec2 pixels) { return textureLod(picture, place + pixels * values[0].xy, 0.0).rgb; }

float Brightness(vec2 pixels) { return dot(Beside(pixels), vec3(0.35, 0.5, 0.15)); }

void main() {
#ifdef PLAIN
    result = textureLod(picture, place, 0.0);
#else
#ifdef SAME_SIZE
    // Each pixel of a square of four reads its upper right corner, and the square shares the four: those of its
    // upper right pixel, from which all four take the edge. Half the reads, for a blur that hardly differs.
    float corner = Brightness(vec2(0.5, 0.5));
    vec2 odd = vec2(ivec2(gl_FragCoord.xy) & 1);
    float diagonal = odd.x == odd.y ? odd.x * 2.0 - 1.0 : 0.0;
    float across = odd.x != odd.y ? odd.x * 2.0 - 1.0 : 0.0;
    float rising = dFdy(dFdx(corner * diagonal));
    float falling = -dFdy(dFdx(corner * across));
#else
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
#endif
    vec2 along = vec2(falling - rising, falling + rising);
    // The more level an edge, the longer its steps; faint ones are texture, and stay sharp.
    float contrast = max(abs(along.x), abs(along.y));
    along *= min(0.5 / (min(abs(along.x), abs(along.y)) + 0.02), 1.3 / (contrast + 1e-4));
    along *= Saturate(contrast * 14.0 - 0.4);
    result = vec4((Beside(along) + Beside(-along)) * 0.5, 1.0);
#endif
}
