/*
 * Parses colour text into engine colours. A leading '#' sends the rest to the hex parser; other
 * text is looked up by name, and the hex digits found there go through the same parser. The output
 * colour is written only after all digits have been accepted, which lets a caller keep its old
 * value on failure.
 */
#include "foundation/Utilities/Engine/ColorExtensions.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Utilities::Engine {
namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool ParseHex(std::string_view digits, ::Engine::Color& color) {
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return false;
    }
    bool shortForm = n <= 4;
    std::size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1, so forms with three channels come out opaque.
    std::array<float, 4> values{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        // In the short form both halves read the same digit, which doubles it: "8" becomes 8 * 16
        // + 8 = 136, or about 0.53. In the long form channel i uses digits 2i and 2i + 1.
        int high = HexDigit(digits[shortForm ? i : 2 * i]);
        int low = HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        values[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = {values[0], values[1], values[2], values[3]};
    return true;
}

bool ParseName(std::string_view code, ::Engine::Color& color) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"red", "ff0000"},     {"cyan", "00ffff"},   {"blue", "0000ff"},    {"darkblue", "0000a0"},
        {"lightblue", "add8e6"}, {"purple", "800080"}, {"yellow", "ffff00"}, {"lime", "00ff00"},
        {"fuchsia", "ff00ff"}, {"white", "ffffff"},  {"silver", "c0c0c0"},  {"grey", "808080"},
        {"gray", "808080"},    {"black", "000000"},  {"orange", "ffa500"},  {"brown", "a52a2a"},
        {"maroon", "800000"},  {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},
        {"teal", "008080"},    {"aqua", "00ffff"},   {"magenta", "ff00ff"},
    };
    std::string lower(code);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [name, hex] : kNames) {
        // Only a whole name matches; surrounding spaces make it fail.
        if (lower == name) {
            return ParseHex(hex, color);
        }
    }
    return false;
}

}  // namespace

// Hex digits without the '#' are treated as a name and so are rejected.
bool ColorExtensions::TryParseHtmlString(std::string_view code, ::Engine::Color& color) {
    if (!code.empty() && code.front() == '#') {
        return ParseHex(code.substr(1), color);
    }
    return ParseName(code, color);
}

::Engine::Color ColorExtensions::ToColor(std::string_view code) {
    ::Engine::Color color = ::Engine::Color::white();
    if (!TryParseHtmlString(code, color)) {
        return ::Engine::Color::white();
    }
    return color;
}

}  // namespace Utilities::Engine
