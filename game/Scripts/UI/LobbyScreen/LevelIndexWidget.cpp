/*
 * Shows one level number by copying view model values into layout components. Two subscriptions
 * drive it: a change of number redraws the label, background width, scale, checkmark and sprites,
 * and a change of position moves the root. Both subscriptions, and the one that disposes the view
 * model, are held in the widget's disposables.
 */
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidget.h"

#include <algorithm>
#include <string>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"
#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/Subscription.h"

namespace KalvoraGames::Zelvane {

using ReactiveTypes::ReactiveTypesExtension;

void LevelIndexWidget::InitializeInternal() {
    auto* viewModel = ViewModel();
    Disposables().Add(ReactiveTypes::Subscription::Create([viewModel] { viewModel->Dispose(); }));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<int>(
        viewModel->LevelIndex(), [this](const int& value) { HandleLevelIndexChanged(value); }, true));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<Engine::Vector3>(
        viewModel->RootPosition(), [this](const Engine::Vector3& value) { HandleRootPositionChanged(value); },
        true));
}

// The flags and sprites have no change event of their own, so they are applied along with the
// number; a new number alone does not pick a different icon or background.
void LevelIndexWidget::HandleLevelIndexChanged(const int& levelIndex) {
    auto& layout = *Layout();
    const std::string text = std::to_string(levelIndex);
    ApplyBackgroundWidth(static_cast<int>(text.size()));
    layout.LevelIndexLabel->SetText(text);
    const float scale =
        ViewModel()->IsCurrentLevel() ? layout.ScaleForCurrentLevel : layout.ScaleForOtherLevels;
    layout.Root->transform().SetLocalScale({scale, scale, scale});
    layout.Checkmark->SetActive(ViewModel()->IsPassedLevel());
    layout.LevelIcon->SetSprite(ViewModel()->LevelIcon());
    layout.BackgroundLevelIndexLevelImage->SetSprite(ViewModel()->LevelBackground());
}

// The anchored position is two-dimensional, so z is dropped.
void LevelIndexWidget::HandleRootPositionChanged(const Engine::Vector3& position) {
    Layout()->Root->SetAnchoredPosition({position.x, position.y});
}

void LevelIndexWidget::ApplyBackgroundWidth(int digits) {
    const auto& widths = Layout()->BgLevelLabelWidths;
    if (widths.empty()) {
        if (!_emptyWidthsLogged) {
            _emptyWidthsLogged = true;
            ::KalvoraGames::Base::Log::Error(
                "BgLevelLabelWidths is empty: the number's background keeps its width");
        }
        return;
    }
    // Turns a digit count into a list index, clamped twice: 128 has three digits, so min(3, 2) - 1
    // gives 1, and a list with a single width lowers that to 0.
    const int wanted = std::min(digits, MaxDigitsCount) - 1;
    const auto index = static_cast<std::size_t>(std::min<int>(wanted, static_cast<int>(widths.size()) - 1));
    auto& background = *Layout()->BackgroundLevelIndex;
    // Just the width is replaced; the height is read back and written unchanged.
    background.SetSizeDelta({static_cast<float>(widths[index]), background.sizeDelta().y});
}

}  // namespace KalvoraGames::Zelvane
