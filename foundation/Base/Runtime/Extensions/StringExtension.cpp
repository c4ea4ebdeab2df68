/*
 * Parses numbers out of text, finds characters by a test and replaces a last match. The three
 * parsers share one path: trim, drop a leading plus, convert with from_chars, then demand that the
 * whole text was used. A failed parse gives the caller's default, which looks the same as that
 * number standing in the text.
 */
#include "foundation/Base/Runtime/Extensions/StringExtension.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace KalvoraGames::Base {
namespace {

bool IsSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, which bytes above 127 become
    // where char is signed; the cast prevents that.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars reads no leading '+'; a sign in front of another sign is not a number.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The end check rejects "12abc"; a number out of T's range, such as "70000" for a uint16_t,
    // fails through error.
    return error == std::errc() && ptr == end;
}

}  // namespace

std::string StringExtension::ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                                   std::string_view replace) {
    // rfind places an empty find at source.size(), which would append replace, so it counts as no
    // match.
    std::size_t place = find.empty() ? std::string_view::npos : source.rfind(find);
    std::string result(source);
    if (place != std::string_view::npos) {
        result.replace(place, find.size(), replace);
    }
    return result;
}

float StringExtension::ParseFloat(std::string_view text, float defaultValue) {
    float value = 0.0f;
    return ParseWhole(text, value) ? value : defaultValue;
}

int StringExtension::ParseInt(std::string_view text, int defaultValue) {
    int value = 0;
    return ParseWhole(text, value) ? value : defaultValue;
}

std::uint16_t StringExtension::ParseUShort(std::string_view text, std::uint16_t defaultValue) {
    std::uint16_t value = 0;
    // from_chars takes no minus sign for an unsigned type, so "-1" gives the default instead of
    // wrapping to 65535.
    return ParseWhole(text, value) ? value : defaultValue;
}

bool StringExtension::IsNullOrWhiteSpace(std::string_view text) {
    return Trim(text).empty();
}

int StringExtension::IndexOf(std::string_view text, const std::function<bool(char)>& test) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (test(text[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StringExtension::LastIndexOf(std::string_view text, const std::function<bool(char)>& test) {
    // Compares before it decrements, so the unsigned index runs from size - 1 to 0 and empty text
    // skips the loop.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (test(text[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace KalvoraGames::Base
