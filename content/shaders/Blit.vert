#version 300 es
// A triangle over the target; uv through the blit's scale-and-bias.
uniform vec4 _BlitScaleBias;
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner * _BlitScaleBias.xy + _BlitScaleBias.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
