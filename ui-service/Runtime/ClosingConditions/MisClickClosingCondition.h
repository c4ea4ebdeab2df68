#pragma once

#include <memory>

#include "engine/Events/Subscription.h"
#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"

namespace Engine {
class PointerEventData;
}

namespace KalvoraGames::UISystem {

class IInputProvider;

// Fires on a click anywhere but its own widget: another widget (an embedded child included),
// the root click panel or the dimmed background.
class MisClickClosingCondition final : public ClosingCondition {
public:
    MisClickClosingCondition(IInputProvider* clickDispatcher, std::shared_ptr<UIReference> reference,
                             bool animated)
        : ClosingCondition(std::move(reference), animated), _clickDispatcher(clickDispatcher) {}

protected:
    void OnInitialize() override;
    void OnStop() override;

private:
    void HandleOnClickDetected(const std::shared_ptr<UIReference>& reference, ::Engine::PointerEventData& data);
    void HandleRootClickDetected(::Engine::PointerEventData& data);

    IInputProvider* _clickDispatcher;
    ::Engine::Subscription _clickSubscription;
    ::Engine::Subscription _rootClickSubscription;
};

}  // namespace KalvoraGames::UISystem
