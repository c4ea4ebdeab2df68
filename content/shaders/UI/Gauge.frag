#version 300 es
// A speed gauge: a ring open at the bottom, lit from the lower left clockwise round to the
// lower right as far as _FillAmount (0..1) reaches; the rest of the ring is a faint track.
// _Thickness is the ring's width as a share of its radius (0.2 when not set).
precision highp float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _FillAmount;
uniform float _Thickness;
out vec4 fragColor;

const float kStart = 225.0;  // degrees counter-clockwise from the right: the lower left
const float kSweep = 270.0;  // degrees clockwise from there: the lower right
const float kTrackAlpha = 0.25;

void main() {
    vec2 p = vUV * 2.0 - 1.0;
    float r = length(p);
    float pixel = max(fwidth(r), 1e-4);  // one pixel, in units of the radius
    float thickness = _Thickness > 0.0 ? _Thickness : 0.2;
    float ring = clamp((1.0 - r) / pixel + 0.5, 0.0, 1.0) * clamp((r - 1.0 + thickness) / pixel + 0.5, 0.0, 1.0);
    float along = mod(kStart - degrees(atan(p.y, p.x)), 360.0);
    float arc = clamp(radians(min(along, kSweep - along)) * r / pixel + 0.5, 0.0, 1.0);
    float fill = clamp(_FillAmount, 0.0, 1.0);
    float lit = fill > 0.0 ? clamp(radians(kSweep * fill - along) * r / pixel + 0.5, 0.0, 1.0) : 0.0;
    vec4 tint = _Color * texture(_MainTex, vUV);
    fragColor = vec4(tint.rgb, tint.a * ring * arc * mix(kTrackAlpha, 1.0, lit));
}
