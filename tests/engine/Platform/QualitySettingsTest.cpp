/*
 * Checks how quality level names and the chosen index reach QualitySettings from a project, and
 * that loading a project file whose index lies outside its names throws.
 */
#include "engine/Platform/QualitySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Assets/ProjectSettings.h"
#include "engine/Serialization/SerializationException.h"

namespace {

TEST(QualitySettingsTest, TakesTheNamesAndTheLevelFromTheProjectAndClampsChanges) {
    Engine::ProjectSettings settings;
    settings.qualityLevels = {"Fast", "Fancy"};
    settings.qualityLevel = 1;
    Engine::QualitySettings::Apply(settings);
    EXPECT_EQ(Engine::QualitySettings::names(), (std::vector<std::string>{"Fast", "Fancy"}));
    EXPECT_EQ(Engine::QualitySettings::CurrentName(), "Fancy");
    // Two names allow levels 0 and 1, so 7 is clamped to 1.
    Engine::QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    // Applying default settings replaces the names too: "Medium" is not one of the two set above.
    Engine::QualitySettings::Apply(Engine::ProjectSettings{});
    EXPECT_EQ(Engine::QualitySettings::CurrentName(), "Medium");
}

TEST(QualitySettingsTest, AProjectWhoseLevelIsOutsideItsNamesIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / "zelvane-quality-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "project.json") << R"({"qualityLevels": ["Low"], "qualityLevel": 1})";
    try {
        Engine::ProjectSettings::Load(folder.string());
        // ADD_FAILURE records the failure and carries on, so the folder is still removed below;
        // FAIL would return first.
        ADD_FAILURE() << "no error";
    } catch (const Engine::SerializationException& error) {
        EXPECT_NE(
            std::string(error.what()).find("qualityLevel: expected an index into qualityLevels, found 1"),
            std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
