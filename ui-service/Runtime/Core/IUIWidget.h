#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Events/Delegate.h"
#include "engine/Events/EventHandle.h"
#include "engine/Tasks/Task.h"

namespace Engine {
class PointerEventData;
class Transform;
}  // namespace Engine

namespace KalvoraGames::MVVM {
class IViewModel;
}

namespace KalvoraGames::UISystem {

class ClosingCondition;
class UIBehaviourOptions;
class UIReference;
class UIViewLayout;
struct WidgetCreationContext;

// The contract through which the UI service drives a widget. Widgets are owned by
// std::shared_ptr (the service's registries, a parent's children); callers hold UIReference.
// The kind markers (IScreen, IDialogue, ITooltip, IEmbeddedWidget) derive from it virtually.
class IUIWidget : public std::enable_shared_from_this<IUIWidget> {
public:
    enum class UIWidgetState : std::uint8_t {
        None = 0,
        Creating = 1,
        Created = 2,
        Showing = 3,
        Shown = 4,
        Hiding = 5,
        Hidden = 6,
        Closing = 7,
        Closed = 8,
    };
    static constexpr int kStateCount = 9;

    // Set once, shared by every handler of one change.
    class StateChangedArgs {
    public:
        StateChangedArgs(std::shared_ptr<UIReference> sender, UIWidgetState previousState,
                         UIWidgetState currentState)
            : _sender(std::move(sender)), _previousState(previousState), _currentState(currentState) {}

        const std::shared_ptr<UIReference>& Sender() const noexcept { return _sender; }
        UIWidgetState PreviousState() const noexcept { return _previousState; }
        UIWidgetState CurrentState() const noexcept { return _currentState; }

    private:
        std::shared_ptr<UIReference> _sender;
        UIWidgetState _previousState;
        UIWidgetState _currentState;
    };

    // Comparable: the same method on the same object is one handler.
    using StateChangedHandler = ::Engine::Delegate<void(const StateChangedArgs&)>;
    using WidgetAction = std::function<void(IUIWidget&)>;

    virtual ~IUIWidget() = default;

    virtual ::Engine::EventHandle<IUIWidget&, bool>& OnClosingRequested() = 0;
    virtual ::Engine::EventHandle<IUIWidget&, ::Engine::PointerEventData&>& OnPointerClickDetected() = 0;
    virtual ::Engine::EventHandle<ClosingCondition&>& OnClosingConditionFired() = 0;

    // Null when none was given or it was destroyed.
    virtual ::Engine::Transform* MountPoint() const = 0;
    virtual UIWidgetState State() const = 0;
    virtual std::shared_ptr<IUIWidget> Parent() const = 0;
    // The registered children, in the registry's order (a copy: walking it is safe while the
    // registry changes).
    virtual std::vector<std::shared_ptr<IUIWidget>> Children() const = 0;
    virtual MVVM::IViewModel* ViewModel() const = 0;
    virtual UIViewLayout* ViewLayout() const = 0;
    virtual UIBehaviourOptions* Options() const = 0;
    virtual const std::shared_ptr<UIReference>& Reference() const = 0;
    virtual int SiblingIndex() const = 0;

    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;

    virtual void SetCurrentState(UIWidgetState state) = 0;
    virtual ::Engine::Task<> AwaitCreated() = 0;
    virtual ::Engine::Task<> AwaitShown() = 0;
    virtual ::Engine::Task<> AwaitHidden() = 0;
    virtual ::Engine::Task<> AwaitClosed() = 0;
    // Ends the pending and later waits on this widget with the failure of a flow on it.
    virtual void FailStateWaits(std::exception_ptr failure) = 0;

    virtual void Mount(::Engine::Transform* parent) = 0;
    virtual void Traverse(const WidgetAction& action) = 0;
    virtual void InverseTraverse(const WidgetAction& action) = 0;

    virtual void AddStateChangedHandler(const StateChangedHandler& handler) = 0;
    virtual void RemoveStateChangedHandler(const StateChangedHandler& handler) = 0;

    virtual void AssembleChildWidgets() = 0;

    virtual ::Engine::Task<> Open(bool animated) = 0;
    virtual ::Engine::Task<> Close(bool animated) = 0;
    virtual ::Engine::Task<> Show(bool animated) = 0;
    virtual ::Engine::Task<> Hide(bool animated) = 0;

    virtual void RegisterChildren(const std::shared_ptr<IUIWidget>& widget) = 0;
    virtual void UnregisterChildren(const IUIWidget& widget) = 0;

    virtual void Construct(const WidgetCreationContext& context) = 0;
    virtual std::shared_ptr<UIBehaviourOptions> DefaultOptions() = 0;
};

// "Created", "Shown", ...
const char* ToString(IUIWidget::UIWidgetState state);

}  // namespace KalvoraGames::UISystem
