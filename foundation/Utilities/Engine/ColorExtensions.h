#pragma once

#include <string_view>

#include "engine/Math/Color.h"

namespace Utilities::Engine {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    static ::Engine::Color SetRed(const ::Engine::Color& c, float red) { return {red, c.g, c.b, c.a}; }
    static ::Engine::Color SetGreen(const ::Engine::Color& c, float green) { return {c.r, green, c.b, c.a}; }
    static ::Engine::Color SetBlue(const ::Engine::Color& c, float blue) { return {c.r, c.g, blue, c.a}; }
    static ::Engine::Color SetAlpha(const ::Engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

    // An HTML-style colour code: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either
    // case) or one of the basic colour names ("red", "white", "black", ...; any case). Opaque
    // white when the code cannot be parsed.
    static ::Engine::Color ToColor(std::string_view code);
    // The parser behind ToColor; false (color unchanged) for a code it cannot read.
    static bool TryParseHtmlString(std::string_view code, ::Engine::Color& color);
};

}  // namespace Utilities::Engine
