#pragma once

#include <string>
#include <string_view>

namespace KalvoraGames::AnalyticService {

// Text helpers of the constants generator.
class StringUtils {
public:
    StringUtils() = delete;

    // Whether the first character is a decimal digit; false for an empty text.
    static bool IsFirstLetterNumber(std::string_view source);
    // Splits at every "_", "-" and " " (each delimiter splits), raises each piece's first
    // letter and joins the pieces: "initial_onboarding" gives "InitialOnboarding".
    static std::string ToPascalCase(std::string_view source);
    static std::string ToPascalCase(std::string_view source, std::string_view delimiters);
    // The text with its first letter raised; "" for an empty text.
    static std::string ToUpperFirstLetter(std::string_view source);
    // Leading and trailing white space removed.
    static std::string Trim(std::string_view source);
};

}  // namespace KalvoraGames::AnalyticService
