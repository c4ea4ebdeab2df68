/*
 * Assembles the lobby and passes its clicks to the view model. Assembling picks the gradients for
 * the two sides and fills the strip's slots with embedded widgets, each with a view model of its
 * own. Initialization binds the buttons and writes the level title. The view model must already
 * hold its sprites holder when the strip is assembled, because the gradients and the widgets' view
 * models throw without it. Typed level numbers are checked here before they reach the view model.
 */
#include "game/Scripts/UI/LobbyScreen/LobbyScreen.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <memory>

#include "engine/Core/Console.h"
#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/Subscription.h"
#include "game/Scripts/Game/Level/LevelNumbers.h"
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidget.h"
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewModel.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::Zelvane {

// Trims, strips a plus sign, then requires the number to use up all the remaining text: " +12 "
// gives 12, while "12a", "1 2", "0" and an empty text give no value.
std::optional<int> LobbyScreen::ParseLevelNumber(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a leading minus but not a plus, so the plus is removed by hand;
    // "+-5" is refused here because the rest would otherwise parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    // Wider than int, so a number just above the limit, such as 2147483647, still parses and is
    // refused by the range check; a number too long even for this type comes back as an error.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > INT_MAX - 1) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void LobbyScreen::OnAssembleChildWidgets() {
    auto& layout = *Layout();
    auto& viewModel = *ViewModel();
    const int slots = static_cast<int>(layout.LevelIndexPositions().size());
    const int level = viewModel.LevelIndex();
    // Level 1 has no level before it: slot 0 stays empty, the left side shows the default
    // gradient, and the strip starts at slot 1 with number 1.
    if (level == 1) {
        layout.ShowRightGradient();
        layout.SetGradientSprites(nullptr, viewModel.GetLevelGradient(1));
        CreateLevelIndexWidgets(1, slots, 1);
        return;
    }
    // Gradients are looked up by the restricted neighbour numbers, while the strip below counts on
    // from the unrestricted level. For level 7 the slots get 6, 7, 8 and so on.
    const int previous = viewModel.PrevRestrictLevelIndex();
    const int next = viewModel.NextRestrictLevelIndex();
    layout.ShowGradients();
    Engine::Console::Info(fmt::format("Left: {0}, Right: {1}", previous, next));
    layout.SetGradientSprites(viewModel.GetLevelGradient(previous), viewModel.GetLevelGradient(next));
    CreateLevelIndexWidgets(0, slots, level - 1);
}

// Fills slots leftIndex up to but not including rightIndex with consecutive numbers. The current
// and passed marks depend on the slot and not on the number, so callers must choose firstLevel so
// that the level to be played lands in slot 1.
void LobbyScreen::CreateLevelIndexWidgets(int leftIndex, int rightIndex, int firstLevel) {
    auto& viewModel = *ViewModel();
    const auto& positions = Layout()->LevelIndexPositions();
    int levelNumber = firstLevel;
    for (int slot = leftIndex; slot < rightIndex; ++slot) {
        auto widgetModel = std::make_shared<LevelIndexWidgetViewModel>(
            levelNumber, viewModel.MaxLevelIndex(), slot == 1, slot == 0, viewModel.LevelService(),
            viewModel.SpritesAssetsHolder());
        CreateEmbeddedWidget<LevelIndexWidget>(widgetModel, LayoutKey(LevelIndexWidgetTemplateViewLayout),
                                               &positions[static_cast<std::size_t>(slot)]->transform());
        // Held at the largest level number instead of overflowing.
        levelNumber = LevelNumbers::Add(levelNumber, 1);
    }
}

void LobbyScreen::InitializeInternal() {
    auto& layout = *Layout();
    auto* viewModel = ViewModel();
    Disposables().Add(ReactiveTypes::Subscription::Create([viewModel] { viewModel->Dispose(); }));
    SubscribeClick(layout.SettingsButton(), &LobbyScreen::HandleSettingsClicked);
    SubscribeClick(layout.ShopButton(), &LobbyScreen::HandleShopClicked);
    SubscribeClick(layout.PlayButton(), &LobbyScreen::HandlePlayClicked);
    SubscribeClick(layout.LoadLevelButton(), &LobbyScreen::HandleLoadLevelClicked);
    SubscribeClick(layout.LoadNextLevelButton(), &LobbyScreen::HandleNextClicked);
    SubscribeClick(layout.LoadPrevLevelButton(), &LobbyScreen::HandlePrevClicked);
    layout.LevelNameLabel()->SetText(fmt::format("LEVEL {0}", viewModel->CurrentLevelIndex()));
}

// Binds a button to a member function and keeps the subscription in the screen's disposables,
// since the callback captures this and must not outlive the screen.
void LobbyScreen::SubscribeClick(Engine::Button* button, void (LobbyScreen::*handler)()) {
    Disposables().Add(ReactiveTypes::Subscription::Create(
        button->onClick(), Engine::Action<>([this, handler] { (this->*handler)(); })));
}

// Text that is not a valid level number is ignored without any message.
void LobbyScreen::HandleLoadLevelClicked() {
    if (const auto level = ParseLevelNumber(Layout()->LoadLevelInputField()->text())) {
        ViewModel()->HandleOnClickLoadLevel(*level);
    }
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(KalvoraGames::Zelvane::LobbyScreenViewLayout,
                                    KalvoraGames::Zelvane::LobbyScreen,
                                    KalvoraGames::Zelvane::LobbyScreenViewModel);
