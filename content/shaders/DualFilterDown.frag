#version 300 es
// Dual-filter down-sampling: the centre and four diagonal taps half a texel out.
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
uniform vec4 _DualFilterOffset;  // offset x half texel of the source, 1, 1
out vec4 fragColor;
void main() {
    vec2 o = _DualFilterOffset.xy;
    vec4 sum = texture(_BlitTexture, uv) * 4.0;
    sum += texture(_BlitTexture, uv - o);
    sum += texture(_BlitTexture, uv + o);
    sum += texture(_BlitTexture, uv + vec2(o.x, -o.y));
    sum += texture(_BlitTexture, uv - vec2(o.x, -o.y));
    fragColor = sum / 8.0;
}
