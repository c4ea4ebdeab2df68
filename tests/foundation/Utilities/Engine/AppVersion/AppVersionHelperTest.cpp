/*
 * Checks reading the application version from a text resource that holds either a JSON record or a
 * bare version string. Each test puts a temporary content folder in place of the current one,
 * calls the reader, and lets the scope end restore the earlier setting. A resource that is absent
 * or has the wrong shape must raise an exception.
 */
#include "foundation/Utilities/Engine/AppVersion/AppVersionHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Exception.h"

namespace Utilities::Engine::AppVersion {
namespace {

// A content folder of its own holding one app_version resource (or none).
struct ContentWithVersion {
    // A null text leaves the resource file out, which is how the not-found case is set up.
    // Otherwise the temporary stream closes at the end of its statement, so the text is on disk
    // before the folder becomes current.
    explicit ContentWithVersion(const std::string* text) {
        std::filesystem::create_directories(folder / "resources");
        if (text != nullptr) {
            std::ofstream(folder / "resources" / "app_version.txt") << *text;
        }
        previous = ::Engine::ContentFolder::Current();
        ::Engine::ContentFolder::Set(folder.string());
    }
    // The earlier folder is put back before the temporary one is deleted, so the current setting
    // does not point at a removed path.
    ~ContentWithVersion() {
        ::Engine::ContentFolder::Set(previous);
        std::filesystem::remove_all(folder);
    }
    // One folder per process: test programs run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelvane_app_version_test_" + std::to_string(::getpid()));
    std::string previous;
};

TEST(AppVersionHelperTest, ReadsTheVersionRecord) {
    struct Case {
        std::string text;
        std::optional<std::string> version, build;
    };
    // A record without buildNumber gives an empty optional rather than an empty string. Text that
    // is not a record becomes the version itself, with its trailing newline trimmed.
    const std::vector<Case> cases = {
        {R"({"appVersion": "1.2.3", "buildNumber": "45"})", "1.2.3", "45"},
        {R"({"appVersion": "1.2.3"})", "1.2.3", std::nullopt},
        {"0.1.0\n", "0.1.0", std::nullopt},
    };
    for (const auto& c : cases) {
        // Built inside the loop so that each case removes its folder before the next one creates
        // it again under the same path.
        ContentWithVersion content(&c.text);
        const auto data = AppVersionHelper::GetVersionData();
        EXPECT_EQ(data.appVersion, c.version) << c.text;
        EXPECT_EQ(data.buildNumber, c.build) << c.text;
    }
}

TEST(AppVersionHelperTest, MissingOrBrokenResourceFailsWithItsName) {
    {
        // The inner block ends this folder's life before the second one is made; both use the same
        // path, and a late destructor would delete the other's file.
        ContentWithVersion content(nullptr);
        try {
            AppVersionHelper::GetVersionData();
            FAIL();
        } catch (const ::Engine::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find("GetVersionData"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("app_version not found"), std::string::npos);
        }
    }
    // Valid JSON, but appVersion is a number where a string is required.
    const std::string broken = R"({"appVersion": 3})";
    ContentWithVersion content(&broken);
    EXPECT_THROW(AppVersionHelper::GetVersionData(), ::Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Utilities::Engine::AppVersion
