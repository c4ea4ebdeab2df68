#include "engine/Assets/ContentFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ContentFolderTests {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(ContentFolderTest, TheOptionWinsThenTheEnvironmentThenTheBuildLayout) {
    ScopedEnvironment environment("ZELVANE_CONTENT", "/from/environment");
    EXPECT_EQ(Engine::ContentFolder::Locate("/from/option"), "/from/option");
    EXPECT_EQ(Engine::ContentFolder::Locate(), "/from/environment");

    ScopedEnvironment cleared("ZELVANE_CONTENT", nullptr);
    const auto source = std::filesystem::path(ZELVANE_SOURCE_DIR);
    // A program in <build>/app/ finds the content beside the build folder.
    const auto beside = Engine::ContentFolder::Locate("", (source / "build-x" / "app" / "zelvane").string());
    EXPECT_EQ(std::filesystem::path(beside), source / "content");
    // Elsewhere, the source tree's content folder.
    EXPECT_EQ(std::filesystem::path(Engine::ContentFolder::Locate("", "/nowhere/bin/zelvane")),
              source / "content");
}

}  // namespace ContentFolderTests
