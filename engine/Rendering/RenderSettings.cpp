/*
 * Keeps the scene-wide lighting and fog values in one process-wide record that the getters and
 * setters reach through Settings(). Getters return copies, so a change has to go through a setter,
 * and the setters are where ranges are enforced. Nothing is locked, so callers on several threads
 * must order their calls themselves.
 */
#include "engine/Rendering/RenderSettings.h"

#include "engine/Math/Mathf.h"
#include "engine/Rendering/Cubemap.h"

namespace Engine {
namespace {

// The initialisers are the defaults, used at start and again by Reset, so a new setting needs its
// default here and no change in Reset.
struct State {
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    Color ambientEquatorColor{0.11f, 0.12f, 0.13f, 1.0f};
    Color ambientGroundColor{0.05f, 0.04f, 0.04f, 1.0f};
    std::shared_ptr<Cubemap> customReflection;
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

// Built on the first call, so the settings can be used even from another file's static
// initialiser.
State& Settings() {
    static State state;
    return state;
}

}  // namespace

AmbientMode RenderSettings::ambientMode() {
    return Settings().ambientMode;
}
void RenderSettings::SetAmbientMode(AmbientMode mode) {
    Settings().ambientMode = mode;
}
// Sky colour and flat ambient light are one stored value: after SetAmbientSkyColor, ambientLight()
// returns the new colour too, and whichever setter ran last wins.
Color RenderSettings::ambientSkyColor() {
    return Settings().ambientLight;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
    Settings().ambientLight = color;
}
Color RenderSettings::ambientEquatorColor() {
    return Settings().ambientEquatorColor;
}
void RenderSettings::SetAmbientEquatorColor(const Color& color) {
    Settings().ambientEquatorColor = color;
}
Color RenderSettings::ambientGroundColor() {
    return Settings().ambientGroundColor;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    Settings().ambientGroundColor = color;
}
std::shared_ptr<Cubemap> RenderSettings::customReflection() {
    return Settings().customReflection;
}
// Ownership is shared, so the cubemap lives at least until another value is set or Reset runs.
void RenderSettings::SetCustomReflection(std::shared_ptr<Cubemap> cubemap) {
    Settings().customReflection = std::move(cubemap);
}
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
    // There is no upper limit: 2.5 stays 2.5, while -1 becomes 0.
    Settings().ambientIntensity = Mathf::Max(intensity, 0.0f);
}
float RenderSettings::reflectionIntensity() {
    return Settings().reflectionIntensity;
}
void RenderSettings::SetReflectionIntensity(float intensity) {
    // Limited at both ends, unlike the ambient intensity: 1.5 is stored as 1.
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
// The two fog distances are not compared with each other, so they can be set in either order.
// Moving 0..300 to 400..900 passes through 400..300 on the way.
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
// Assigning a fresh record also lets go of the custom reflection.
void RenderSettings::Reset() {
    Settings() = State{};
}

}  // namespace Engine
