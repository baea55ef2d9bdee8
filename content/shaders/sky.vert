uniform vec4 values[3];  // the way the eye looks at the picture's centre, and the steps to its right and top edges

out vec3 way;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    way = values[0].xyz + values[1].xyz * corner.x + values[2].xyz * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
