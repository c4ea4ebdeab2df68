#pragma once

#include <cstdint>
#include <memory>

#include "engine/Math/Color.h"

namespace Engine {

enum class FogMode : std::uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
// Skybox lights from the sky colour like Flat (there is no sky box to sample); Trilight
// blends sky, equator and ground colours by the surface normal's height.
enum class AmbientMode : std::uint8_t { Skybox = 0, Trilight = 1, Flat = 3 };

class Cubemap;

// The scene-wide lighting and fog the renderer reads: ambient light, environment
// reflection, fog and the shadow colour of subtractive lighting. Process-wide state set by
// the game (usually when a level loads); Reset() restores the defaults.
class RenderSettings {
public:
    RenderSettings() = delete;

    static AmbientMode ambientMode();
    static void SetAmbientMode(AmbientMode mode);
    // The flat ambient colour; the same value as the sky colour of the gradient.
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static Color ambientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color ambientEquatorColor();
    static void SetAmbientEquatorColor(const Color& color);
    static Color ambientGroundColor();
    static void SetAmbientGroundColor(const Color& color);
    // Multiplier of the ambient light, 0 or more (negative values are stored as 0).
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);

    // Strength of the environment reflection, 0..1 (clamped).
    static float reflectionIntensity();
    static void SetReflectionIntensity(float intensity);
    // The environment reflection set by the level; null for none.
    static std::shared_ptr<Cubemap> customReflection();
    static void SetCustomReflection(std::shared_ptr<Cubemap> cubemap);

    static bool fog();
    static void SetFog(bool enabled);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    // Density of the exponential modes, 0 or more (negative values are stored as 0).
    static float fogDensity();
    static void SetFogDensity(float density);
    // Distances in world units from the camera where linear fog begins and is complete.
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);

    // The colour realtime shadows darken to over baked lighting.
    static Color subtractiveShadowColor();
    static void SetSubtractiveShadowColor(const Color& color);

    static void Reset();
};

}  // namespace Engine
