#pragma once

#include "foundation/Utilities/Engine/AppVersion/AppVersionData.h"

namespace Utilities::Engine::AppVersion {

class AppVersionHelper {
public:
    AppVersionHelper() = delete;

    // The built-in text resource holding the version record.
    static constexpr const char* assetName = "app_version";

    // Reads the resource "app_version" as a JSON object with the string keys appVersion and
    // buildNumber; a plain text that is not JSON is taken as the version alone. Throws
    // InvalidOperationException when the resource is missing, empty, broken JSON, or has a
    // key that is not a string.
    static AppVersionData GetVersionData();
};

}  // namespace Utilities::Engine::AppVersion
