#version 300 es
// The picture with its bloom (and lens dirt), and the speed lines: streaks of noise running
// out from the centre, stronger with the chase camera's "_ActionLinesAmount", that pull the
// picture towards its blurred copy. An amount of 0 leaves the picture as it was.
precision highp float;
in vec2 uv;
uniform sampler2D _BlitTexture;
uniform sampler2D _BloomTexture;
uniform sampler2D _BlurredColorBuffer;
uniform sampler2D _CustomBloomLensDirtTexture;
uniform vec4 _CustomBloomParams;       // dirt intensity, fit x, fit y, intensity
uniform sampler2D _ActionLinesNoise;
uniform vec4 _ActionLinesParams;       // max speed, max amount, distortion, 0
uniform vec4 _ActionLinesScaleParams;  // radial scale, length scale, mask size, mask smooth
uniform float _ActionLinesAmount;
uniform vec4 _Time;                    // t / 20, t, 2 t, 3 t in seconds
out vec4 fragColor;
void main() {
    // The full copy has the target's size and the blit puts each pixel on a texel's centre, where
    // a filtered read is that texel: fetching it alone skips the filter's other three reads.
    vec3 color = texelFetch(_BlitTexture, ivec2(uv * vec2(textureSize(_BlitTexture, 0))), 0).rgb;
#ifdef _CUSTOM_ACTIONLINES
    vec2 centred = uv - 0.5;
    float radius = length(centred);
    float around = atan(centred.y, centred.x) / 6.2831853 + 0.5;
    vec2 noiseUv = vec2(around * _ActionLinesScaleParams.x,
                        radius * _ActionLinesScaleParams.y - _Time.y * _ActionLinesParams.x);
    float mask = smoothstep(_ActionLinesScaleParams.z, _ActionLinesScaleParams.z + _ActionLinesScaleParams.w, radius);
    float streak = texture(_ActionLinesNoise, noiseUv).r * mask * clamp(_ActionLinesAmount, 0.0, 1.0) *
                   _ActionLinesParams.y;
    // Blurred when the copy blur runs, else just the downsampled copy.
    vec3 blurred = texture(_BlurredColorBuffer, uv).rgb;
    color = mix(color, blurred, clamp(streak * _ActionLinesParams.z, 0.0, 1.0)) + vec3(streak);
#endif
#ifdef _CUSTOM_BLOOM
    vec3 bloom = texture(_BloomTexture, uv).rgb * _CustomBloomParams.w;
#ifdef _CUSTOM_LENSDIRT
    vec2 dirtUv = (uv - 0.5) * vec2(_CustomBloomParams.y, _CustomBloomParams.z) + 0.5;
    bloom += bloom * texture(_CustomBloomLensDirtTexture, dirtUv).rgb * _CustomBloomParams.x;
#endif
    color += bloom;
#endif
    fragColor = vec4(color, 1.0);
}
