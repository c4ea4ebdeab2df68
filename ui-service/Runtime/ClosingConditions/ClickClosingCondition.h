/*
 * Ties a source of clicks to one widget's reference, so that a click there ends in the base
 * class's FireCondition.
 */
#pragma once

#include <memory>

#include "engine/Events/Subscription.h"
#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"

namespace Engine {
class PointerEventData;
}

namespace KalvoraGames::UISystem {

class IInputProvider;

// Fires on a click on its own widget's layout.
class ClickClosingCondition final : public ClosingCondition {
public:
    ClickClosingCondition(IInputProvider* clickDispatcher, std::shared_ptr<UIReference> reference, bool animated)
        : ClosingCondition(std::move(reference), animated), _clickDispatcher(clickDispatcher) {}

protected:
    void OnInitialize() override;
    // Runs after a firing or a Stop, whichever comes first, and not again after that.
    void OnStop() override;

private:
    void HandleOnClickDetected(const std::shared_ptr<UIReference>& reference, ::Engine::PointerEventData& data);

    // Not owned; the provider must still exist when OnInitialize subscribes to it.
    IInputProvider* _clickDispatcher;
    ::Engine::Subscription _clickSubscription;
};

}  // namespace KalvoraGames::UISystem
