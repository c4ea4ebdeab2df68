/*
 * Binds a marker's layout to its view model with two subscriptions, one for the place text and one
 * for the root's position.
 */
#include "game/Scripts/UI/GameScreen/AirplaneWidget.h"

#include <string>

#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"

namespace KalvoraGames::Zelvane {

using ReactiveTypes::ReactiveTypesExtension;

void AirplaneWidget::InitializeInternal() {
    auto* layout = Layout();
    auto* viewModel = ViewModel();
    // The callbacks hold the layout by plain pointer, so the subscriptions go into the widget's
    // disposables and must not outlast it.
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<int>(
        viewModel->UserPlace(),
        [layout](const int& place) {
            if (auto* label = layout->PlaceLabel.Get()) {
                label->SetText(std::to_string(place));
            }
        },
        true));
    Disposables().Add(ReactiveTypesExtension::SubscribeOnValueChanged<Engine::Vector3>(
        viewModel->RootPosition(),
        [layout](const Engine::Vector3& position) {
            if (auto* root = layout->Root.Get()) {
                root->SetPosition(position);
            }
        },
        true));
}

}  // namespace KalvoraGames::Zelvane
