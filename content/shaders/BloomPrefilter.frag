#version 300 es
// Keeps what is brighter than the threshold, with a soft knee below it.
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
uniform vec4 _Filter;  // threshold, threshold - knee, 2 knee, 0.25 / knee
out vec4 fragColor;
void main() {
    vec3 color = texture(_BlitTexture, uv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _Filter.y, 0.0, _Filter.z);
    soft = _Filter.w * soft * soft;
    float contribution = max(soft, brightness - _Filter.x) / max(brightness, 1e-4);
    fragColor = vec4(color * contribution, 1.0);
}
