/*
 * Writes to the static render settings, in and out of range, and checks that bad values are
 * clamped and that Reset undoes the changes.
 */
#include "engine/Rendering/RenderSettings.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::RenderSettings;

TEST(RenderSettingsTest, KeepsValuesInRangeAndResetRestoresTheDefaults) {
    // These two defaults are read before the first write, so the test needs no copy of their
    // values.
    const Color ambient = RenderSettings::ambientLight();
    const float density = RenderSettings::fogDensity();

    RenderSettings::SetAmbientLight(Color::red());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(Engine::FogMode::Linear);
    // Out-of-range values land on the nearest limit: 3 becomes 1, and -1 and -2 become 0.
    RenderSettings::SetReflectionIntensity(3.0f);
    RenderSettings::SetFogDensity(-1.0f);
    RenderSettings::SetAmbientIntensity(-2.0f);
    EXPECT_EQ(RenderSettings::ambientLight(), Color::red());
    EXPECT_FLOAT_EQ(RenderSettings::reflectionIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 0.0f);

    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::ambientLight(), ambient);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogMode(), Engine::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), density);
}

}  // namespace
