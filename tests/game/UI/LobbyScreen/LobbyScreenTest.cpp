/*
 * Drives the opened lobby screen and checks what its layouts show and which actions its buttons
 * trigger. The strip has five slots, with the current level in slot 1, the passed one in slot 0
 * and the following three after it, while pictures come from the content's three rows by wrapping
 * the number. Tests usually open the lobby through the fixture, read the widgets slot by slot or
 * tap a button, and then compare labels, sprites, sizes, recorded calls or console lines. The
 * parser for typed level numbers is static and is tested without a lobby.
 */
#include "game/Scripts/UI/LobbyScreen/LobbyScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/UI/LobbyScreen/LobbyFixture.h"

namespace KalvoraGames::Zelvane::LobbyTesting {
namespace {

using ::testing::ElementsAre;

// A missing sprite reads as "none", so that it can be compared like a name.
std::string SpriteName(const Engine::Image& image) {
    return image.sprite() == nullptr ? std::string("none") : image.sprite()->name();
}

struct LobbyScreenTest : LobbyFixture {};

// The messages of an error and of its inner errors, joined.
std::string Messages(std::exception_ptr error) {
    // Follows the chain from the outside in, rethrowing each error to learn its type. Engine
    // exceptions carry an inner error to go on with; a plain standard exception ends the walk. An
    // outer A around an inner B, both engine exceptions, gives "A | B | ". A null error gives an
    // empty text.
    std::string messages;
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const Engine::Exception& caught) {
            messages += std::string(caught.what()) + " | ";
            error = caught.InnerException();
        } catch (const std::exception& caught) {
            messages += caught.what();
            error = nullptr;
        }
    }
    return messages;
}

TEST_F(LobbyScreenTest, TheStripOfLevelOneStartsInSlotOneWithTheDefaultGradientOnTheLeft) {
    OpenLobby(1);
    auto& layout = Lobby();

    EXPECT_EQ(layout.LevelNameLabel()->text(), "LEVEL 1");
    // Slot s shows level 1 + s - 1, so slot 0 would be level 0, which does not exist, and stays
    // empty.
    EXPECT_EQ(SlotWidget(0), nullptr);
    std::vector<std::string> numbers;
    std::vector<std::string> icons;
    for (int slot = 1; slot < 5; ++slot) {
        auto* widget = SlotWidget(slot);
        ASSERT_NE(widget, nullptr) << "slot " << slot;
        numbers.push_back(widget->LevelIndexLabel->text());
        icons.push_back(SpriteName(*widget->LevelIcon));
        EXPECT_FALSE(widget->Checkmark->activeSelf());
        EXPECT_FLOAT_EQ(widget->Root->transform().localScale().x,
                        slot == 1 ? widget->ScaleForCurrentLevel : widget->ScaleForOtherLevels);
    }
    EXPECT_THAT(numbers, ElementsAre("1", "2", "3", "4"));
    // Level 4 wraps to (4 - 1) % 3 + 1 = 1, so the last slot repeats the first icon.
    EXPECT_THAT(icons, ElementsAre("LevelIcon_001", "LevelIcon_002", "LevelIcon_003", "LevelIcon_001"));
    // With no level before it, the left side shows the default gradient and its image gets no
    // sprite; the right side takes the gradient of level 2, a coast.
    EXPECT_TRUE(layout.DefaultGradientLeftSceneObject()->activeSelf());
    EXPECT_FALSE(layout.GradientLeftSceneObject().activeSelf());
    EXPECT_FALSE(layout.DefaultGradientRightSceneObject()->activeSelf());
    EXPECT_TRUE(layout.GradientRightSceneObject().activeSelf());
    EXPECT_EQ(SpriteName(*layout.GradientRightImage()), "Gradient_Coast");
    EXPECT_EQ(SpriteName(*layout.GradientLeftImage()), "none");
}

// The content has three levels: coast, coast, canyon.
TEST_F(LobbyScreenTest, AMiddleLevelShowsThePassedLevelBeforeItAndWrapsTheNumbersAfterItOntoTheRows) {
    // The three lists run from slot 0 to slot 4, as do the widths; left and right are the
    // gradients of the neighbouring levels, and line is the log text naming the rows they wrap to.
    struct Case {
        int level;
        std::vector<std::string> numbers, icons, backgrounds;
        std::vector<float> widths;
        const char* left;
        const char* right;
        const char* line;
    };
    // Level 9 worked through: the strip is 8 to 12, and (n - 1) % 3 + 1 gives rows 2, 3, 1, 2, 3.
    // Its neighbours 8 and 10 fall on rows 2 and 1, both coast. The background is 90 wide for a
    // one-digit number and 130 for two digits; the case of 120 shows that three digits keep 130.
    const std::vector<Case> cases{
        {2,
         {"1", "2", "3", "4", "5"},
         {"LevelIcon_001", "LevelIcon_002", "LevelIcon_003", "LevelIcon_001", "LevelIcon_002"},
         {"LevelBackground_Coast", "LevelBackground_Coast", "LevelBackground_Canyon", "LevelBackground_Coast",
          "LevelBackground_Coast"},
         {90, 90, 90, 90, 90},
         "Gradient_Coast",
         "Gradient_Canyon",
         "Left: 1, Right: 3"},
        {9,
         {"8", "9", "10", "11", "12"},
         {"LevelIcon_002", "LevelIcon_003", "LevelIcon_001", "LevelIcon_002", "LevelIcon_003"},
         {"LevelBackground_Coast", "LevelBackground_Canyon", "LevelBackground_Coast", "LevelBackground_Coast",
          "LevelBackground_Canyon"},
         {90, 90, 130, 130, 130},
         "Gradient_Coast",
         "Gradient_Coast",
         "Left: 2, Right: 1"},
        {120,
         {"119", "120", "121", "122", "123"},
         {"LevelIcon_002", "LevelIcon_003", "LevelIcon_001", "LevelIcon_002", "LevelIcon_003"},
         {"LevelBackground_Coast", "LevelBackground_Canyon", "LevelBackground_Coast", "LevelBackground_Coast",
          "LevelBackground_Canyon"},
         {130, 130, 130, 130, 130},
         "Gradient_Coast",
         "Gradient_Coast",
         "Left: 2, Right: 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        OpenLobby(c.level);
        auto& layout = Lobby();
        EXPECT_EQ(layout.LevelNameLabel()->text(), "LEVEL " + std::to_string(c.level));
        std::vector<std::string> numbers, icons, backgrounds;
        std::vector<float> widths;
        for (int slot = 0; slot < 5; ++slot) {
            auto* widget = SlotWidget(slot);
            ASSERT_NE(widget, nullptr) << "slot " << slot;
            numbers.push_back(widget->LevelIndexLabel->text());
            icons.push_back(SpriteName(*widget->LevelIcon));
            backgrounds.push_back(SpriteName(*widget->BackgroundLevelIndexLevelImage));
            widths.push_back(widget->BackgroundLevelIndex->sizeDelta().x);
            // Only the level before the current one is passed, and it sits in slot 0.
            EXPECT_EQ(widget->Checkmark->activeSelf(), slot == 0);
            EXPECT_FLOAT_EQ(widget->Root->transform().localScale().x,
                            slot == 1 ? widget->ScaleForCurrentLevel : widget->ScaleForOtherLevels);
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(backgrounds, c.backgrounds);
        EXPECT_EQ(widths, c.widths);
        EXPECT_FALSE(layout.DefaultGradientLeftSceneObject()->activeSelf());
        EXPECT_FALSE(layout.DefaultGradientRightSceneObject()->activeSelf());
        EXPECT_TRUE(layout.GradientLeftSceneObject().activeSelf());
        EXPECT_TRUE(layout.GradientRightSceneObject().activeSelf());
        EXPECT_EQ(SpriteName(*layout.GradientLeftImage()), c.left);
        EXPECT_EQ(SpriteName(*layout.GradientRightImage()), c.right);
        EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Log, c.line));
        CloseLobby();
        // Levels 9 and 120 log the same line, so a line left from one case would let the next pass
        // without logging anything.
        engine.Console().Clear();
    }
}

TEST_F(LobbyScreenTest, OneTapOnPlaySendsTheFunnelStepAndStartsTheRaceOnce) {
    OpenLobby(1);
    int plays = 0;
    auto subscription = events->PlayInitiated().Subscribe([&plays] { ++plays; });
    // Counted after the opening, because initializing the view model sends an analytics event of
    // its own.
    const auto sentBefore = analytics->sent.size();

    Tap(*Lobby().PlayButton());

    EXPECT_EQ(plays, 1);
    EXPECT_EQ(analytics->sent.size(), sentBefore + 1);
}

TEST_F(LobbyScreenTest, TheLevelJumpsCallTheLobbyStatesActions) {
    OpenLobby(2);
    auto& layout = Lobby();

    Tap(*layout.LoadNextLevelButton());
    Tap(*layout.LoadPrevLevelButton());
    layout.LoadLevelInputField()->SetText("7");
    Tap(*layout.LoadLevelButton());
    // Zero and the empty text below are refused by the screen, so neither reaches the callback and
    // 7 stays the only level loaded.
    layout.LoadLevelInputField()->SetText("0");
    Tap(*layout.LoadLevelButton());
    layout.LoadLevelInputField()->SetText("");
    Tap(*layout.LoadLevelButton());

    EXPECT_THAT(offsets, ElementsAre(true, false));
    EXPECT_THAT(loadedLevels, ElementsAre(7));
}

TEST(LobbyScreenParseTest, TypedLevelNumbersAreAcceptedOnlyFromOneToOneBelowIntMax) {
    // Spaces around the number and one leading plus are accepted, but not a second sign, inner
    // spaces or trailing letters. The upper limit lies between 2147483646, which passes, and
    // 2147483647, which does not; a number too long for an int is refused and not cut down.
    const std::vector<std::pair<const char*, std::optional<int>>> cases{
        {"5", 5},
        {"  12 ", 12},
        {"+7", 7},
        {"2147483646", INT_MAX - 1},
        {"1", 1},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"+-3", std::nullopt},
        {"2147483647", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4x", std::nullopt},
        {"4 5", std::nullopt},
        {"abc", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(LobbyScreen::ParseLevelNumber(text), expected) << '"' << text << '"';
    }
}

TEST_F(LobbyScreenTest, AShortWidthListGivesItsLastWidthAndAnEmptyOneKeepsTheAuthoredWidthWithAnError) {
    std::vector<int> widths{70};
    // The hook holds widths by reference, so changing the vector later affects the layouts handed
    // out after that. The key check comes first because the cast to a reference throws for any
    // other layout type.
    layouts->edit = [&widths](const std::string& key, MVVM::ViewLayout& layout) {
        if (key == LobbyScreen::LevelIndexWidgetTemplateViewLayout) {
            dynamic_cast<LevelIndexWidgetViewLayout&>(layout).BgLevelLabelWidths = widths;
        }
    };
    OpenLobby(9);
    // The strip of level 9 mixes one-digit and two-digit numbers, and with a single width in the
    // list both kinds get 70.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FLOAT_EQ(SlotWidget(slot)->BackgroundLevelIndex->sizeDelta().x, 70.0f) << "slot " << slot;
    }
    CloseLobby();

    widths.clear();
    OpenLobby(9);
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "BgLevelLabelWidths is empty"));
    // The empty list is reported but does not stop the widget: its label is still filled in.
    EXPECT_EQ(SlotWidget(0)->LevelIndexLabel->text(), "8");
}

TEST_F(LobbyScreenTest, ClosingTheLobbyDisposesItsViewModelAndGivesBackEveryLayout) {
    OpenLobby(2);
    // The layouts are noted while the lobby is open, since its widget is the way to reach them.
    // After the close the pointers are only compared and never followed.
    auto* screenLayout = &Lobby();
    std::vector<UISystem::UIViewLayout*> children;
    for (const auto& child : lobby->Widget()->Children()) {
        children.push_back(child->ViewLayout());
    }
    // Level 2 fills all five slots, so there is one child widget for each.
    ASSERT_EQ(children.size(), 5u);

    CloseLobby();

    EXPECT_TRUE(viewModel->HasDisposed());
    EXPECT_TRUE(layouts->WasReleased(screenLayout));
    for (auto* child : children) {
        EXPECT_TRUE(layouts->WasReleased(child));
    }
}

TEST_F(LobbyScreenTest, AMissingGradientSpriteFailsTheLobbysOpeningNamingTheLevelAndTheKey) {
    auto made = MakeViewModel(2);
    // The sprite is taken out between Initialize, which loads the holder, and the opening, which
    // reads it; OpenLobby would leave no gap for this. The getter returns a const holder, hence
    // the cast. Level 3, to the right of level 2, is the one that needs the canyon gradient.
    const_cast<SpritesAssetsHolder*>(made->SpritesAssetsHolder())->SetSprite("Gradient_Canyon", nullptr);

    auto open =
        ui->OpenAsync<LobbyScreen>(made, UISystem::IUIService::LayoutKey("LobbyScreen_Prefab_ViewLayout"));
    // RunUntilDone would throw the failure here; this loop leaves it in the task so that its
    // messages can be read.
    for (int i = 0; i < 20 && !open.IsCompleted(); ++i) {
        engine.Step();
    }
    ASSERT_TRUE(open.IsCompleted());
    EXPECT_THAT(Messages(open.Exception()),
                ::testing::HasSubstr("Level 3: the sprites holder has no sprite 'Gradient_Canyon'"));
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::LobbyTesting
