#pragma once

#include <memory>

#include "engine/Events/Event.h"

namespace KalvoraGames::UISystem {

class UIReference;

// Watches one trigger for a widget and reports itself once when it comes; the service then
// closes the widget. Conditions are owned by std::shared_ptr (their widget, while it is open):
// what they subscribe holds them weakly, so a raise already under way never reaches a freed
// condition.
//
// A condition fires at most once. Stop (run by its widget when it closes or de-initialises)
// unsubscribes it and cancels its timer; a stopped or fired condition ignores later triggers
// and a later Initialize.
class ClosingCondition : public std::enable_shared_from_this<ClosingCondition> {
public:
    ClosingCondition(std::shared_ptr<UIReference> reference, bool animated)
        : _reference(std::move(reference)), _animated(animated) {}
    virtual ~ClosingCondition() = default;
    ClosingCondition(const ClosingCondition&) = delete;
    ClosingCondition& operator=(const ClosingCondition&) = delete;

    // The widget it closes, and whether that close is animated.
    const std::shared_ptr<UIReference>& Reference() const noexcept { return _reference; }
    bool Animated() const noexcept { return _animated; }

    // Raised with the condition itself when its trigger comes.
    ::Engine::EventHandle<ClosingCondition&>& OnConditionFired() { return _onConditionFired; }

    // Starts watching.
    void Initialize();
    void Stop();
    // Fired or stopped.
    bool IsOver() const noexcept { return _over; }

protected:
    virtual void OnInitialize() = 0;
    // Undoes what OnInitialize subscribed or started.
    virtual void OnStop() = 0;
    // Raises OnConditionFired (when it has listeners) unless over, then stops.
    void FireCondition();

    template <class T>
    std::weak_ptr<T> WeakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    ::Engine::Event<ClosingCondition&> _onConditionFired;
    std::shared_ptr<UIReference> _reference;
    bool _animated;
    bool _over = false;
};

}  // namespace KalvoraGames::UISystem
