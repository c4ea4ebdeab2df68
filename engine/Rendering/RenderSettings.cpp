#include "engine/Rendering/RenderSettings.h"

#include "engine/Math/Mathf.h"

namespace Engine {
namespace {

struct State {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;
    float reflectionIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Color subtractiveShadowColor{0.4f, 0.45f, 0.6f, 1.0f};
};

State& Settings() {
    static State state;
    return state;
}

}  // namespace

Color RenderSettings::ambientLight() {
    return Settings().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    Settings().ambientLight = color;
}
float RenderSettings::ambientIntensity() {
    return Settings().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    Settings().ambientIntensity = Mathf::Max(intensity, 0.0f);
}
float RenderSettings::reflectionIntensity() {
    return Settings().reflectionIntensity;
}
void RenderSettings::SetReflectionIntensity(float intensity) {
    Settings().reflectionIntensity = Mathf::Clamp01(intensity);
}
bool RenderSettings::fog() {
    return Settings().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Settings().fog = enabled;
}
Color RenderSettings::fogColor() {
    return Settings().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    Settings().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return Settings().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    Settings().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return Settings().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    Settings().fogDensity = Mathf::Max(density, 0.0f);
}
float RenderSettings::fogStartDistance() {
    return Settings().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Settings().fogStartDistance = distance;
}
float RenderSettings::fogEndDistance() {
    return Settings().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Settings().fogEndDistance = distance;
}
Color RenderSettings::subtractiveShadowColor() {
    return Settings().subtractiveShadowColor;
}
void RenderSettings::SetSubtractiveShadowColor(const Color& color) {
    Settings().subtractiveShadowColor = color;
}
void RenderSettings::Reset() {
    Settings() = State{};
}

}  // namespace Engine
