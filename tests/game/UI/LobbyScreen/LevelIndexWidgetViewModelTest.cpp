/*
 * Builds single level widgets' models straight from the content's configuration and checks how a
 * level number is turned into pictures. The fixture loads the configuration tables and fills a
 * sprites holder by hand before a model is made, because the constructor looks up both the row and
 * the sprites and throws when one is absent. Sprites are compared by name alone.
 */
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Assets/ContentFolder.h"
#include "engine/ConfigTables/ConfigStore.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/Game/Level/LevelService.h"
#include "game/Scripts/GameException.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::Zelvane {
namespace {

// The count is larger than the content's three rows, so levels 4 and 5 exist by number but have no
// row to show.
class FiveLevels final : public IMaxLevelCountProvider {
public:
    int MaxLevel() const override { return 5; }
};

// The content's three level rows with their sprites, for a game that claims five levels.
struct LevelIndexWidgetViewModelTest : ::testing::Test {
    Testing::TestEngine engine;
    std::shared_ptr<LevelService> levels = std::make_shared<LevelService>(
        std::make_shared<FiveLevels>(), std::make_shared<Testing::RecordingAnalyticsService>());
    std::shared_ptr<Engine::SceneObject> holderObject = Engine::SceneObject::Create("Sprites");
    // A plain pointer to a component of holderObject, which must stay alive as long as the models
    // use the holder.
    SpritesAssetsHolder* holder = holderObject->AddComponent<SpritesAssetsHolder>();

    LevelIndexWidgetViewModelTest() {
        EXPECT_TRUE(ConfigTables::ConfigSchemas::LoadDatabase(Engine::ContentFolder::Locate() +
                                                              "/config/database.json"));
        for (const char* name : {"LevelIcon_001", "LevelIcon_002", "LevelIcon_003", "LevelBackground_Coast",
                                 "LevelBackground_Canyon"}) {
            holder->SetSprite(name, std::make_shared<Engine::SpriteAsset>(name, nullptr));
        }
    }
    // The configuration store is shared by the whole process, so it is emptied before the next
    // test loads it.
    ~LevelIndexWidgetViewModelTest() override { Engine::ConfigStore::Unload(); }

    // Gives the message of the GameException the constructor throws for this level number, or "no
    // failure". Other exception types pass through and fail the test.
    std::string FailureOf(int index) {
        try {
            LevelIndexWidgetViewModel model(index, 5, false, false, levels, holder);
        } catch (const GameException& error) {
            return error.what();
        }
        return "no failure";
    }
};

TEST_F(LevelIndexWidgetViewModelTest, TheNumberStaysUnwrappedWhileItsPicturesComeFromTheWrappedLevel) {
    // With five levels, 13 wraps to (13 - 1) % 5 + 1 = 3, hence the third icon and the canyon.
    LevelIndexWidgetViewModel model(13, 5, true, false, levels, holder);

    EXPECT_EQ(model.LevelIndex().Value(), 13);
    EXPECT_EQ(model.LevelIcon()->name(), "LevelIcon_003");
    EXPECT_EQ(model.LevelBackground()->name(), "LevelBackground_Canyon");
    EXPECT_TRUE(model.IsCurrentLevel());
    EXPECT_FALSE(model.IsPassedLevel());
    EXPECT_EQ(model.RootPosition().Value(), Engine::Vector3());
}

TEST_F(LevelIndexWidgetViewModelTest, AMissingRowOrSpriteFailsNamingTheLevelAndTheRowOrKey) {
    EXPECT_EQ(FailureOf(4), "Level 4: there is no LevelConfig row");
    // 9 wraps to (9 - 1) % 5 + 1 = 4, so the message names level 4 and not 9.
    EXPECT_EQ(FailureOf(9), "Level 4: there is no LevelConfig row");
    // A null sprite counts as a missing one. Level 2 needs the coast and fails, while level 3 uses
    // the canyon and still builds.
    holder->SetSprite("LevelBackground_Coast", nullptr);
    EXPECT_EQ(FailureOf(2), "Level 2: the sprites holder has no sprite 'LevelBackground_Coast'");
    EXPECT_EQ(FailureOf(3), "no failure");
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
