/*
 * Loads the version text resource and turns it into a record, accepting either a JSON object or
 * bare version text. The JSON reading is tried first, and its failure or a non-object result leads
 * to the plain text path.
 */
#include "foundation/Utilities/Engine/AppVersion/AppVersionHelper.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/Assets/Resources.h"
#include "engine/Core/Exception.h"

namespace Utilities::Engine::AppVersion {

namespace {
// A key with a JSON null counts as missing, while a number such as 12 throws instead of being
// converted.
std::optional<std::string> ReadString(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        throw ::Engine::InvalidOperationException(std::string("AppVersionHelper.GetVersionData: key '") +
                                                  key + "' of text resource app_version is not a string");
    }
    return it->get<std::string>();
}
}  // namespace

AppVersionData AppVersionHelper::GetVersionData() {
    const auto text = ::Engine::Resources::LoadText(assetName);
    if (!text) {
        throw ::Engine::InvalidOperationException(
            "AppVersionHelper.GetVersionData: text resource app_version not found");
    }
    // With exceptions turned off, the parser reports bad input as a discarded value, which the
    // next test needs to reach the plain text path.
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    // The object test matters as well: the text "1.0" is valid JSON, a number, yet is still a
    // plain version.
    if (record.is_discarded() || !record.is_object()) {
        // A plain version text ("0.1.0") is the version alone.
        const auto first = text->find_first_not_of(" \t\r\n");
        if (first == std::string::npos || text->front() == '{') {
            throw ::Engine::InvalidOperationException(
                "AppVersionHelper.GetVersionData: text resource app_version is neither a JSON object nor a "
                "version "
                "text");
        }
        // Trims both ends: for " 0.1.0" and a newline, first is 1 and last is 5, so 5 characters
        // are kept.
        const auto last = text->find_last_not_of(" \t\r\n");
        return AppVersionData{text->substr(first, last - first + 1), std::nullopt};
    }
    return AppVersionData{ReadString(record, "appVersion"), ReadString(record, "buildNumber")};
}

}  // namespace Utilities::Engine::AppVersion
