/*
 * Joins two click sources into one trigger: clicks on widgets, from which its own is filtered out,
 * and clicks on no widget. Both paths meet in HandleRootClickDetected, which fires the condition.
 */
#include "ui-service/Runtime/ClosingConditions/MisClickClosingCondition.h"

#include "ui-service/Runtime/Core/IInputProvider.h"

namespace KalvoraGames::UISystem {

void MisClickClosingCondition::OnInitialize() {
    auto weak = WeakSelf<MisClickClosingCondition>();
    _clickSubscription = _clickDispatcher->OnClickDetected().Add(
        [weak](const std::shared_ptr<UIReference>& reference, ::Engine::PointerEventData& data) {
            if (auto self = weak.lock()) {
                self->HandleOnClickDetected(reference, data);
            }
        });
    _rootClickSubscription = _clickDispatcher->OnRootClickDetected().Add([weak](::Engine::PointerEventData& data) {
        if (auto self = weak.lock()) {
            self->HandleRootClickDetected(data);
        }
    });
}

void MisClickClosingCondition::OnStop() {
    // Both subscriptions go, whichever of them brought the click; otherwise the other would go on
    // calling into a condition that is over.
    _clickSubscription.Dispose();
    _rootClickSubscription.Dispose();
}

void MisClickClosingCondition::HandleOnClickDetected(const std::shared_ptr<UIReference>& reference,
                                                     ::Engine::PointerEventData& data) {
    // Compares pointers: only the same UIReference object counts as the own widget.
    if (reference != Reference()) {
        HandleRootClickDetected(data);
    }
}

void MisClickClosingCondition::HandleRootClickDetected(::Engine::PointerEventData&) {
    FireCondition();
}

}  // namespace KalvoraGames::UISystem
