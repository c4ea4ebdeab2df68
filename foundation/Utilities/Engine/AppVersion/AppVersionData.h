#pragma once

#include <optional>
#include <string>

namespace Utilities::Engine::AppVersion {

// The application's version record; a key missing from the resource leaves its field empty.
struct AppVersionData {
    std::optional<std::string> appVersion;
    std::optional<std::string> buildNumber;
};

}  // namespace Utilities::Engine::AppVersion
