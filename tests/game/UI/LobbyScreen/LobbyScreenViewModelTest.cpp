/*
 * Checks the lobby's view model: what Initialize loads and sends, and how the settings tooltip is
 * shown, timed and closed. Whether a tooltip is visible is worked out from the layout factory's
 * notes, while IsShowingTooltip tells whether a showing, including its wait, is still under way.
 * The two can differ, and several tests depend on that difference.
 */
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Scripts/UI/MessageTooltip/MessageTooltipViewLayout.h"
#include "tests/game/UI/LobbyScreen/LobbyFixture.h"

namespace KalvoraGames::Zelvane::LobbyTesting {
namespace {

constexpr const char* kTooltip = LobbyScreenViewModel::MessageTooltipViewLayout;

struct LobbyScreenViewModelTest : LobbyFixture {
    // The tooltips opened so far.
    int TooltipsOpened() { return static_cast<int>(layouts->got[kTooltip].size()); }
    // Needs at least one opened tooltip, since it takes the last entry of the list.
    MVVM::ViewLayout* LastTooltip() { return layouts->got[kTooltip].back(); }
    bool TooltipShown() {
        if (TooltipsOpened() == 0) {
            return false;
        }
        // A pooled layout comes back for the next showing: it is out while it was got more
        // often than it was given back.
        const auto& got = layouts->got[kTooltip];
        // For example, a layout got twice and given back once is out, as 2 > 1; after the second
        // return 2 > 2 is false.
        const auto& released = layouts->released;
        return std::count(got.begin(), got.end(), LastTooltip()) >
                   std::count(released.begin(), released.end(), LastTooltip()) &&
               LastTooltip()->sceneObject().activeInHierarchy();
    }
};

TEST_F(LobbyScreenViewModelTest, InitializeLoadsTheSpritesHolderThenSendsTheLevelStartStep) {
    const auto sentBefore = analytics->sent.size();
    auto made = MakeViewModel(1);

    ASSERT_NE(made->SpritesAssetsHolder(), nullptr);
    EXPECT_NE(made->SpritesAssetsHolder()->FindSprite("LevelIcon_001"), nullptr);
    EXPECT_EQ(made->GetLevelGradient(3)->name(), "Gradient_Canyon");
    EXPECT_EQ(analytics->sent.size(), sentBefore + 1);
    EXPECT_EQ(made->LevelName(), "LEVEL 1");
}

TEST_F(LobbyScreenViewModelTest, SettingsShowOneTooltipAtATimeWhichClosesAfterOneAndAHalfSeconds) {
    OpenLobby(1);
    Tap(*Lobby().SettingsButton());
    ASSERT_TRUE(TooltipShown());
    EXPECT_TRUE(viewModel->IsShowingTooltip());

    // A request during a showing is dropped, so the count stays at one.
    viewModel->OpenSettings();
    engine.RunFrames(3);
    EXPECT_EQ(TooltipsOpened(), 1);

    // About 1.1 seconds have passed after these frames, short of the 1.5 second wait; the next 0.6
    // seconds take it past the end.
    RunSeconds(1.0);
    EXPECT_TRUE(TooltipShown());
    RunSeconds(0.6);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(viewModel->IsShowingTooltip());

    Tap(*Lobby().SettingsButton());
    EXPECT_EQ(TooltipsOpened(), 2);
    EXPECT_TRUE(TooltipShown());
}

TEST_F(LobbyScreenViewModelTest, ATapBesideTheTooltipClosesItAndTheShowingEndsWithItsWait) {
    OpenLobby(1);
    Tap(*Lobby().SettingsButton());
    ASSERT_TRUE(TooltipShown());

    TapAt({540, 100});
    engine.RunFrames(2);
    EXPECT_FALSE(TooltipShown());
    // The tap closes only the tooltip. The showing lasts until its wait runs out, so the flag
    // stays set until then.
    EXPECT_TRUE(viewModel->IsShowingTooltip());

    RunSeconds(1.6);
    EXPECT_FALSE(viewModel->IsShowingTooltip());
    EXPECT_FALSE(engine.Console().Contains(Engine::LogType::Exception, ""));
}

TEST_F(LobbyScreenViewModelTest, AFailedTooltipOpenDoesNotBlockTheSettingsButton) {
    OpenLobby(1);
    layouts->failNext.insert(kTooltip);

    viewModel->OpenSettings();
    engine.RunFrames(3);
    EXPECT_FALSE(viewModel->IsShowingTooltip());
    // A failed load is not noted as handed out. The failure is used up as well, so the second
    // request can succeed.
    EXPECT_EQ(TooltipsOpened(), 0);

    viewModel->OpenSettings();
    engine.RunFrames(3);
    EXPECT_TRUE(TooltipShown());
}

TEST_F(LobbyScreenViewModelTest, ClosingTheLobbyEndsAPendingTooltipWaitAndClosesTheTooltipAtOnce) {
    OpenLobby(1);
    Tap(*Lobby().SettingsButton());
    ASSERT_TRUE(TooltipShown());

    CloseLobby();
    // Five frames are far less than the tooltip's 1.5 seconds, so it is the lobby's closing that
    // ends the wait and not the timer.
    engine.RunFrames(5);

    EXPECT_TRUE(viewModel->HasDisposed());
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(viewModel->IsShowingTooltip());
    EXPECT_EQ(viewModel->SpritesAssetsHolder(), nullptr);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::LobbyTesting
