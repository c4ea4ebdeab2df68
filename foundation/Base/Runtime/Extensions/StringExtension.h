#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace KalvoraGames::Base {

// Text helpers. Comparisons are ordinal (byte by byte); parsing ignores surrounding white
// space, reads '.' as the decimal point and needs the whole text to be the number.
class StringExtension {
public:
    StringExtension() = delete;

    // source with its last occurrence of find replaced; source unchanged when find does not
    // occur (or is empty).
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find,
                                             std::string_view replace);

    static float ParseFloat(std::string_view text, float defaultValue = 0.0f);
    static int ParseInt(std::string_view text, int defaultValue = 0);
    static std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue = 0);

    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // Missing, empty or only white space.
    static bool IsNullOrWhiteSpace(const std::string* text) {
        return text == nullptr || IsNullOrWhiteSpace(*text);
    }
    static bool IsNullOrWhiteSpace(std::string_view text);

    // The first / last index whose character passes the test; -1 when none does.
    static int IndexOf(std::string_view text, const std::function<bool(char)>& test);
    static int LastIndexOf(std::string_view text, const std::function<bool(char)>& test);
};

}  // namespace KalvoraGames::Base
