#pragma once

// GLSL ES 3.00 sources of the renderer's own programs. Fog, shared by the world programs,
// works on the distance along the camera's forward: linear between start and end, or
// exponential (squared) by density; mode 0 is off.
namespace Engine::BuiltinShaders {

inline constexpr const char* kFog = R"(
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // start, end, density
vec3 ApplyFog(vec3 color, float distance) {
    float keep = 1.0;
    if (uFogMode == 1) {
        keep = (uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-5);
    } else if (uFogMode == 2) {
        keep = exp(-uFogParams.z * distance);
    } else if (uFogMode == 3) {
        float d = uFogParams.z * distance;
        keep = exp(-d * d);
    }
    return mix(uFogColor.rgb, color, clamp(keep, 0.0, 1.0));
}
)";

inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uAmbientMode;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform samplerCube uReflection;
uniform float uReflectionStrength;  // 0: no reflection
out vec3 vLit;
out float vDistance;
// The environment mirrored along the view reflected about the normal, over the lit colour:
// a fifth facing the camera, up to three fifths at grazing angles, times the strength.
const float kFacingReflectance = 0.2;
const float kGrazingReflectance = 0.6;
vec3 Reflect(vec3 lit, vec3 world, vec3 n) {
    vec3 view = normalize(world - uCameraPosition);
    float grazing = pow(1.0 - max(dot(n, -view), 0.0), 5.0);
    float weight = uReflectionStrength * mix(kFacingReflectance, kGrazingReflectance, grazing);
    return mix(lit, textureLod(uReflection, reflect(view, n), 0.0).rgb, weight);
}
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 ambient = uAmbientSky;
    if (uAmbientMode == 1) {
        ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    }
    vLit = uColor.rgb * (ambient + uLightColor * max(dot(n, -uLightDirection), 0.0));
    if (uReflectionStrength > 0.0) {
        vLit = Reflect(vLit, world.xyz, n);
    }
    vDistance = dot(world.xyz - uCameraPosition, uCameraForward);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vLit;
in float vDistance;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vLit, vDistance), uColor.a);
}
)";

inline constexpr const char* kUnlitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
out vec4 vColor;
out float vDistance;
void main() {
    vColor = aColor;
    vDistance = dot(aPosition - uCameraPosition, uCameraForward);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUnlitFragment = R"(
in vec4 vColor;
in float vDistance;
out vec4 fragColor;
void main() {
    fragColor = vec4(ApplyFog(vColor.rgb, vDistance), vColor.a);
}
)";

// UI: positions in pixels from the bottom-left corner; the texture's red channel is the
// coverage of glyph atlases (uAlphaTexture 1), else the texture is an RGBA image.
inline constexpr const char* kUIVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUIFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUV);
    fragColor = uAlphaTexture == 1 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

// A triangle covering the target; uv from the vertex id.
inline constexpr const char* kFullScreenVertex = R"(#version 300 es
out vec2 vUV;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vertex stage of the render pipeline's blits: the same triangle, uv through the blit's
// scale-and-bias (x, y scale, z, w offset).
inline constexpr const char* kBlitVertex = R"(#version 300 es
uniform vec4 _BlitScaleBias;
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner * _BlitScaleBias.xy + _BlitScaleBias.zw;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kResolveFragment = R"(#version 300 es
precision mediump float;
in vec2 vUV;
uniform sampler2D uSource;
out vec4 fragColor;
void main() {
    fragColor = vec4(clamp(texture(uSource, vUV).rgb, 0.0, 1.0), 1.0);
}
)";

// The world programs' fragment stage: the header, the fog and the body.
inline constexpr const char* kWorldFragmentHeader = "#version 300 es\nprecision highp float;\n";

}  // namespace Engine::BuiltinShaders
