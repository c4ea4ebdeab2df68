/*
 * Changes and tests short texts without keeping any state. The one-argument ToPascalCase passes
 * the default delimiters to the two-argument form, which cuts the text and capitalises each piece
 * through ToUpperFirstLetter.
 */
#include "analytics/Extensions/StringUtils.h"

#include <cctype>

namespace KalvoraGames::AnalyticService {

bool StringUtils::IsFirstLetterNumber(std::string_view source) {
    // The cast matters: isdigit has undefined behaviour for a negative char.
    return !source.empty() && std::isdigit(static_cast<unsigned char>(source.front())) != 0;
}

std::string StringUtils::ToPascalCase(std::string_view source) {
    return ToPascalCase(source, "_- ");
}

std::string StringUtils::ToPascalCase(std::string_view source, std::string_view delimiters) {
    std::string result;
    std::size_t start = 0;
    // The bound includes size() so that a trailing delimiter yields one last empty piece, which
    // adds nothing. "a_b" gives "A" from 0 to 1, then "B" from 2.
    while (start <= source.size()) {
        const std::size_t end = source.find_first_of(delimiters, start);
        const std::size_t stop = end == std::string_view::npos ? source.size() : end;
        result += ToUpperFirstLetter(source.substr(start, stop - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

std::string StringUtils::ToUpperFirstLetter(std::string_view source) {
    std::string result(source);
    if (!result.empty()) {
        result.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(result.front())));
    }
    return result;
}

std::string StringUtils::Trim(std::string_view source) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = source.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = source.find_last_not_of(kSpace);
    // The end is inclusive, hence the 1: " ab " has first 1 and last 2, so 2 characters are kept.
    return std::string(source.substr(first, last - first + 1));
}

}  // namespace KalvoraGames::AnalyticService
