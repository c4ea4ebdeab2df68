/*
 * Checks turning colour text into float channels between 0 and 1, and replacing single channels of
 * an existing colour. Text that cannot be parsed gives opaque white instead of an error.
 */
#include "foundation/Utilities/Engine/ColorExtensions.h"

#include <gtest/gtest.h>

namespace {

using Utilities::Engine::ColorExtensions;

void ExpectColor(const Engine::Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(ColorExtensionsTest, ToColorParsesHtmlCodesAndFallsBackToWhite) {
    // Two hex digits make one channel, so 80 is 128 / 255. Without an alpha pair the colour is
    // opaque, and the short form doubles each digit: F0F reads as FF00FF.
    ExpectColor(ColorExtensions::ToColor("#FF000080"), 1, 0, 0, 128.0f / 255.0f);
    ExpectColor(ColorExtensions::ToColor("#00ff00"), 0, 1, 0, 1);
    ExpectColor(ColorExtensions::ToColor("#F0F"), 1, 0, 1, 1);
    ExpectColor(ColorExtensions::ToColor("Black"), 0, 0, 0, 1);
    // Covers missing digits, a wrong digit count, letters outside hex, an unknown name and a code
    // without its leading #.
    for (const char* broken : {"", "#", "#12345", "#GG0000", "not a colour", "FF0000"}) {
        ExpectColor(ColorExtensions::ToColor(broken), 1, 1, 1, 1);
    }
}

TEST(ColorExtensionsTest, ChannelSettersReplaceOneChannel) {
    ExpectColor(ColorExtensions::SetAlpha(ColorExtensions::SetGreen(Engine::Color::red(), 0.5f), 0.25f), 1,
                0.5f, 0, 0.25f);
}

}  // namespace
