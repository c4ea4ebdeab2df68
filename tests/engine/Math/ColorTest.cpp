/*
 * Checks colour blending, the HSV round trip and the conversion between float and byte channels.
 */
#include "engine/Math/Color.h"

#include <gtest/gtest.h>

#include "engine/Math/Color32.h"

namespace Engine {
namespace {

TEST(ColorTest, LerpClampsAndTintMultiplies) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), 2), Color::red());
    EXPECT_EQ(Color::white() * Color(0.2f, 0.4f, 0.6f, 0.5f), Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
}

TEST(ColorTest, HsvRoundTrips) {
    // Gray has no saturation, so its hue carries no meaning, yet it must still come back
    // unchanged.
    for (const Color c : {Color::red(), Color(0.2f, 0.7f, 0.4f), Color(0.1f, 0.1f, 0.9f), Color::gray()}) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c;
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
}

TEST(ColorTest, BytesConvertWithRoundingAndClamping) {
    // Channels are clamped to 0..1 and then scaled by 255 with rounding: 0.5 gives 127.5, stored
    // as 128, while 1.5 becomes 255 and -1 becomes 0.
    const Color32 bytes = Color(1.5f, 0.5f, -1, 1);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(128, 128, 128, 128));
}

}  // namespace
}  // namespace Engine
