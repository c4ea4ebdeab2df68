#version 300 es
// Dual-filter up-sampling: a tent of eight taps around the point.
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
uniform vec4 _DualFilterOffset;
out vec4 fragColor;
void main() {
    vec2 o = _DualFilterOffset.xy;
    vec4 sum = texture(_BlitTexture, uv + vec2(-o.x * 2.0, 0.0));
    sum += texture(_BlitTexture, uv + vec2(-o.x, o.y)) * 2.0;
    sum += texture(_BlitTexture, uv + vec2(0.0, o.y * 2.0));
    sum += texture(_BlitTexture, uv + vec2(o.x, o.y)) * 2.0;
    sum += texture(_BlitTexture, uv + vec2(o.x * 2.0, 0.0));
    sum += texture(_BlitTexture, uv + vec2(o.x, -o.y)) * 2.0;
    sum += texture(_BlitTexture, uv + vec2(0.0, -o.y * 2.0));
    sum += texture(_BlitTexture, uv + vec2(-o.x, -o.y)) * 2.0;
    fragColor = sum / 12.0;
}
