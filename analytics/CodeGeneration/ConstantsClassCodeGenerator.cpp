/*
 * Builds the struct's text in one pass over the values, in their given order. Each value is turned
 * into an identifier, checked against those already used, and written beside its escaped original.
 * A bad value throws before any text is returned.
 */
#include "analytics/CodeGeneration/ConstantsClassCodeGenerator.h"

#include <unordered_map>

#include "analytics/Exceptions/AnalyticsServiceException.h"
#include "analytics/Extensions/StringUtils.h"

namespace KalvoraGames::AnalyticService {

namespace {

// Puts a backslash before each backslash and double quote, so the value stays inside its literal:
// a"b becomes a\"b.
std::string Escaped(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        if (c == '\\' || c == '"') {
            text += '\\';
        }
        text += c;
    }
    return text;
}

}  // namespace

// The "D" goes in front before the case change, since a C++ identifier can't start with a digit:
// "1_step" becomes "D1_step", then "D1Step".
std::string ConstantsClassCodeGenerator::ToConstString(const std::string& constant) {
    return StringUtils::ToPascalCase(StringUtils::IsFirstLetterNumber(constant) ? "D" + constant : constant);
}

std::string ConstantsClassCodeGenerator::Generate(const std::string& className,
                                                  const std::vector<std::string>& constants) {
    std::unordered_map<std::string, std::string> valueOf;
    std::string text = "struct " + className + " {";
    for (const std::string& constant : constants) {
        const std::string identifier = ToConstString(constant);
        if (identifier.empty()) {
            throw AnalyticsServiceException("Constant \"" + constant + "\" of " + className +
                                            " gives no identifier.");
        }
        // Maps identifier to source value so the message can name both: "a_b" and "a-b" both give
        // AB. A value listed twice fails here too.
        const auto [found, added] = valueOf.emplace(identifier, constant);
        if (!added) {
            throw AnalyticsServiceException("Constants \"" + found->second + "\" and \"" + constant +
                                            "\" of " + className + " both give the identifier " + identifier +
                                            ".");
        }
        text += "\n    static constexpr const char* " + identifier + " = \"" + Escaped(constant) + "\";";
    }
    return text + "\n};";
}

}  // namespace KalvoraGames::AnalyticService
