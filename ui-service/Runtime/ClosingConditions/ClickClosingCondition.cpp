/*
 * Watches the clicks on opened widgets and fires when the clicked one is its own. Initialising
 * subscribes, stopping unsubscribes, and the handler in between filters by reference.
 */
#include "ui-service/Runtime/ClosingConditions/ClickClosingCondition.h"

#include "ui-service/Runtime/Core/IInputProvider.h"

namespace KalvoraGames::UISystem {

void ClickClosingCondition::OnInitialize() {
    _clickSubscription = _clickDispatcher->OnClickDetected().Add(
        [weak = WeakSelf<ClickClosingCondition>()](const std::shared_ptr<UIReference>& reference,
                                                  ::Engine::PointerEventData& data) {
            if (auto self = weak.lock()) {
                self->HandleOnClickDetected(reference, data);
            }
        });
}

void ClickClosingCondition::OnStop() {
    _clickSubscription.Dispose();
}

void ClickClosingCondition::HandleOnClickDetected(const std::shared_ptr<UIReference>& reference,
                                                  ::Engine::PointerEventData&) {
    // Compares pointers, so only the very same UIReference object counts as the own widget.
    if (reference == Reference()) {
        FireCondition();
    }
}

}  // namespace KalvoraGames::UISystem
