/*
 * Builds the texts the asset service reports, each starting with the same class name. Messages
 * about one asset or label come from functions, and the fixed ones are constants to be passed
 * through Of().
 */
#pragma once

#include <string>
#include <string_view>

namespace KalvoraGames::AssetService::ServiceMessages {

// Messages of the asset service: its class name, then the text.
inline std::string Of(std::string_view text) {
    // No separator is added here, so a text brings its own leading ": ".
    return "KeyedAssetsService" + std::string(text);
}
inline std::string AssetNotFound(const std::string& id) {
    // For the id "hero" this gives "KeyedAssetsService: Asset hero not found."
    return Of(": Asset " + id + " not found.");
}
inline std::string LabelNotFound(const std::string& label) {
    return Of(": Label " + label + " not found.");
}
inline std::string LoadCanceled(const std::string& id) {
    return Of(": Loading " + id + " asset was canceled.");
}
inline std::string ClearCanceled(const std::string& id) {
    return Of(": Clearing of " + id + " asset was canceled");
}
// These constants lack the class name; Of(kNoId) yields the whole message.
inline constexpr std::string_view kNoId = ": Asset data doesn't contain ID.";
inline constexpr std::string_view kBlankClearId = ": Asset ID is null or empty.";
inline constexpr std::string_view kNoGroups = ": List<groupKeys> is null or empty.";
inline constexpr std::string_view kEmptyGroup = ": In GroupLoadData Group is null or empty.";
inline constexpr std::string_view kNegativeRetry = ": bundleOption. RetryCount less zero.";
inline constexpr std::string_view kNullGroupKey = ": GroupKey is null or empty.";

}  // namespace KalvoraGames::AssetService::ServiceMessages
