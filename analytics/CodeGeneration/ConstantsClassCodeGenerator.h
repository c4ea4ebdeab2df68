#pragma once

#include <string>
#include <vector>

namespace KalvoraGames::AnalyticService {

// Writes the C++ text of a struct of text constants, one per value, so code can name event
// ids and funnel steps:
//
//   struct Ids {
//       static constexpr const char* AB = "a_b";
//   };
//
// (no line break after the last line). An identifier is the value with "D" in front when it
// starts with a digit, split at "_", "-" and " ", each piece's first letter raised, joined.
// Values are escaped ("\" and the double quote). Throws AnalyticsServiceException when two
// values give one identifier, or a value gives none, naming both values.
class ConstantsClassCodeGenerator {
public:
    static std::string Generate(const std::string& className, const std::vector<std::string>& constants);
    static std::string ToConstString(const std::string& constant);
};

}  // namespace KalvoraGames::AnalyticService
