/*
 * Implements the life of a widget, from binding its parts to tearing them down. Construct has to
 * come first, because it stores the service, reference, layout, view model and options that the
 * other steps use. Open, Show, Hide and Close switch the layout and play its animations, and the
 * end of opening starts the click forwarding and the closing conditions. Clicks, fired conditions
 * and closing requests leave as events, while child widgets and subtree windows are requested from
 * the service with this widget's reference as parent. DeInitialize undoes the set-up.
 */
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "engine/Core/TypeName.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WhenAll.h"
#include "foundation/MVVM/Runtime/DisposablesAggregator.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "ui-service/Runtime/Animations/IUIAnimation.h"
#include "ui-service/Runtime/BaseWidgets/Base/UIBehaviourOptions.h"
#include "ui-service/Runtime/BaseWidgets/Exceptions/AnimationNotFound.h"
#include "ui-service/Runtime/BaseWidgets/Exceptions/ChildWidgetNotFound.h"
#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"
#include "ui-service/Runtime/Core/IUIService.h"
#include "ui-service/Runtime/Core/IUIWidget.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"
#include "ui-service/Runtime/Core/WidgetCreationContext.h"
#include "ui-service/Runtime/Exceptions/IncorrectOptionsType.h"
#include "ui-service/Runtime/Exceptions/InvalidLayoutArguments.h"
#include "ui-service/Runtime/Exceptions/InvalidViewLayoutParams.h"
#include "ui-service/Runtime/Helpers/SlotList.h"
#include "ui-service/Runtime/Helpers/WidgetStateMachine.h"

namespace KalvoraGames::UISystem {

// The base of every widget: binds one layout (TLayout) to one view model (TViewModel) under
// one options object (TOptions), keeps its children, and implements IUIWidget for the UI
// service's flows. The kinds (UIScreen, UIDialogue, UITooltip, UIEmbeddedWidget) fix TOptions;
// game widgets override the protected hooks.
//
// The IUIWidget members are reachable through IUIWidget only (derived widgets read State,
// Options, ViewModel, Reference and Layout). Widgets are made by the service and owned by
// std::shared_ptr; a widget keeps itself alive while it raises its own events, since a
// handler may close and release it.
//
// Children are keyed by their view models (identity) and walked in registration order, a
// child registered after removals taking the most recently freed place. The child-assembly
// hook is OnAssembleChildWidgets (IUIWidget::AssembleChildWidgets runs the facades first).
template <class TLayout, class TViewModel, class TOptions>
class UIWidget : public virtual IUIWidget {
    // Construct casts to these types at run time and the accessors return them as their base
    // types, so both depend on the inheritance checked here.
    static_assert(std::is_base_of_v<UIViewLayout, TLayout>, "TLayout must be a UIViewLayout");
    static_assert(std::is_base_of_v<MVVM::IViewModel, TViewModel>, "TViewModel must be an IViewModel");
    static_assert(std::is_base_of_v<UIBehaviourOptions, TOptions>, "TOptions must be a UIBehaviourOptions");

public:
    UIWidgetState State() const final { return _states.State(); }

protected:
    using ClosingConditions = std::vector<std::shared_ptr<ClosingCondition>>;

    UIWidget() = default;

    // Anything added here is released by DeInitialize, after DeInitializeInternal and before
    // HandleDeInitialized, so the first hook can still use it and the second cannot.
    MVVM::IAddOnlyDisposablesAggregator& Disposables() { return _disposables; }
    // The accessors return borrowed pointers that the widget keeps owning, apart from the layout,
    // which it merely refers to and which can be null. All of them are null until Construct has
    // run.
    TOptions* Options() const override { return _options.get(); }
    TViewModel* ViewModel() const override { return _viewModel.get(); }
    TLayout* Layout() const { return _layout.Get(); }
    const std::shared_ptr<UIReference>& Reference() const final { return _reference; }
    IInputProvider* InputProvider() const { return _inputProvider; }

    // Finds a direct child by the address of its view model; grandchildren are not searched.
    // ChildWidgetNotFound is thrown both when there is no such child and when the child is not a
    // TWidget, so the result is never null.
    std::shared_ptr<IUIWidget> GetChildWidget(const MVVM::IViewModel* viewModel) const {
        return GetChildWidget<IUIWidget>(viewModel);
    }
    std::shared_ptr<IUIWidget> GetChildWidget(const UIViewLayout* layout) const {
        return GetChildWidget<IUIWidget>(layout);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> GetChildWidget(const MVVM::IViewModel* viewModel) const {
        return FoundChild<TWidget>(
            _children.Find([viewModel](const ChildEntry& entry) { return entry.key == viewModel; }));
    }
    // Compares the layout each child reports at this moment, since children are not indexed by
    // layout. It fails in the same way as the lookup by view model.
    template <class TWidget>
    std::shared_ptr<TWidget> GetChildWidget(const UIViewLayout* layout) const {
        return FoundChild<TWidget>(
            _children.Find([layout](const ChildEntry& entry) { return entry.widget->ViewLayout() == layout; }));
    }

    // The service's flow, started (not awaited).
    void Close(IUIWidget& widget, bool animated) { _uiService->Close(widget.Reference(), animated); }
    void Show(IUIWidget& widget, bool animated) { _uiService->Show(widget.Reference(), animated); }
    void Hide(IUIWidget& widget, bool animated) { _uiService->Hide(widget.Reference(), animated); }

    // Raises the event and does nothing else: the state, the layout and the conditions stay as
    // they are, and closing is left to whoever listens. Without a listener the request has no
    // effect.
    void RequestClosing(bool animated) {
        auto keepAlive = shared_from_this();
        if (!_onClosingRequested.IsEmpty()) {
            _onClosingRequested.Invoke(*this, animated);
        }
    }

    // Fails with AnimationNotFound when no animation of the layout has the id.
    ::Engine::Task<> PlayAnimation(std::string id) { return PlayAnimationById(std::move(id), false); }
    ::Engine::Task<> PlayAnimationBackwards(std::string id) { return PlayAnimationById(std::move(id), true); }

    // ---- embedded widgets and widgets of this widget's subtree (this widget is the parent) ----
    using LayoutKey = IUIService::LayoutKey;
    using ViewModelPtr = IUIService::ViewModelPtr;
    using OptionsPtr = IUIService::OptionsPtr;
    using Handler = IUIService::Handler;

    // The overloads below differ in how the widget type, view model and layout are given, and all
    // pass _reference as the parent. They need the service pointer and the reference from
    // Construct, so a derived constructor is too early to call them.
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(LayoutKey viewLayoutKey, ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(std::move(viewLayoutKey), _reference,
                                                                  parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(UIViewLayout* viewLayout, ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(viewLayout, _reference, parenTransform,
                                                                  std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                  ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(std::move(viewModel), std::move(viewLayoutKey),
                                                                  _reference, parenTransform, std::move(options),
                                                                  handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(ViewModelPtr viewModel, UIViewLayout* facade,
                                                  ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(std::move(viewModel), facade, _reference,
                                                                  parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                  LayoutKey viewLayoutKey, ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(widgetType, std::move(viewModel),
                                                                  std::move(viewLayoutKey), _reference,
                                                                  parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                  UIViewLayout* facade, ::Engine::Transform* parenTransform = nullptr,
                                                  OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template CreateEmbeddedWidget<TWidget>(widgetType, std::move(viewModel), facade,
                                                                  _reference, parenTransform, std::move(options),
                                                                  handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(LayoutKey viewLayoutKey, ::Engine::Transform* parenTransform = nullptr,
                                                OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(std::move(viewLayoutKey), _reference,
                                                                parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                ::Engine::Transform* parenTransform = nullptr,
                                                OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(std::move(viewModel), std::move(viewLayoutKey),
                                                                _reference, parenTransform, std::move(options),
                                                                handler);
    }
    // Opening on a facade takes no parent transform, unlike opening by layout key, because the
    // facade is a layout object that already exists.
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(UIViewLayout* facade, OptionsPtr options = nullptr,
                                                const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(facade, _reference, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(ViewModelPtr viewModel, UIViewLayout* facade,
                                                OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(std::move(viewModel), facade, _reference,
                                                                std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                LayoutKey viewLayoutKey, ::Engine::Transform* parenTransform = nullptr,
                                                OptionsPtr options = nullptr, const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(widgetType, std::move(viewModel),
                                                                std::move(viewLayoutKey), _reference,
                                                                parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                UIViewLayout* layout, OptionsPtr options = nullptr,
                                                const Handler& handler = {}) {
        return _uiService->template OpenEmbeddedWidget<TWidget>(widgetType, std::move(viewModel), layout,
                                                                _reference, std::move(options), handler);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                                     ::Engine::Transform* parenTransform = nullptr,
                                                                     OptionsPtr options = nullptr,
                                                                     Handler handler = {}) {
        // The handler is a by-value parameter, unlike in the synchronous overloads, because a
        // coroutine frame keeps a copy of it. A const reference could dangle once the coroutine
        // suspends and the caller's temporary is gone.
        auto open = _uiService->template OpenEmbeddedWidgetAsync<TWidget>(
            std::move(viewModel), std::move(viewLayoutKey), _reference, parenTransform, std::move(options), handler);
        co_return co_await std::move(open);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(const std::type_info& widgetType,
                                                                     ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                                     ::Engine::Transform* parenTransform = nullptr,
                                                                     OptionsPtr options = nullptr,
                                                                     Handler handler = {}) {
        auto open = _uiService->template OpenEmbeddedWidgetAsync<TWidget>(
            widgetType, std::move(viewModel), std::move(viewLayoutKey), _reference, parenTransform,
            std::move(options), handler);
        co_return co_await std::move(open);
    }
    template <class TWidget>
    std::shared_ptr<UIReference> Open(LayoutKey viewLayoutKey, OptionsPtr options = nullptr,
                                      const Handler& handler = {}) {
        return _uiService->template Open<TWidget>(std::move(viewLayoutKey), _reference, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<UIReference> Open(ViewModelPtr viewModel, LayoutKey viewLayoutKey, OptionsPtr options = nullptr,
                                      const Handler& handler = {}) {
        return _uiService->template Open<TWidget>(std::move(viewModel), std::move(viewLayoutKey), _reference,
                                                  std::move(options), handler);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<UIReference>> OpenAsync(LayoutKey viewLayoutKey, OptionsPtr options = nullptr,
                                                           Handler handler = {}) {
        // As in the embedded version, the handler lives in this coroutine's frame, so it stays
        // valid until the service's task has finished.
        auto open = _uiService->template OpenAsync<TWidget>(std::move(viewLayoutKey), _reference,
                                                                   std::move(options), handler);
        co_return co_await std::move(open);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<UIReference>> OpenAsync(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                           OptionsPtr options = nullptr, Handler handler = {}) {
        auto open = _uiService->template OpenAsync<TWidget>(std::move(viewModel), std::move(viewLayoutKey),
                                                                   _reference, std::move(options), handler);
        co_return co_await std::move(open);
    }

    // ---- hooks ----
    // A new options object with the kind's defaults (each call a fresh one).
    virtual std::shared_ptr<TOptions> GetDefaultOptions() = 0;
    // Built once per opening, after the show animation; started in list order.
    virtual ClosingConditions PrepareClosingConditions() { return {}; }
    // The returned task runs side by side with the layout's own animations of the same direction.
    // An empty task means there is nothing to wait for. Neither hook is called when the step is
    // run without animation.
    virtual ::Engine::Task<> ShowAnimation() { return {}; }
    virtual ::Engine::Task<> HideAnimation() { return {}; }
    // InitializeInternal runs once the layout has been told of its initialization and just before
    // HandleInitialized. On the way out, DeInitializeInternal runs before the disposables are
    // released and HandleDeInitialized after.
    virtual void InitializeInternal() {}
    virtual void DeInitializeInternal() {}
    virtual void OnAssembleChildWidgets() {}
    virtual void HandleInitialized() {}
    virtual void HandleDeInitialized() {}

private:
    // The key is a plain address taken from the widget's ViewModel() at registration. It is used
    // for comparison and is not owned; a child built on this base keeps its view model alive
    // through its own shared pointer.
    struct ChildEntry {
        const MVVM::IViewModel* key;
        std::shared_ptr<IUIWidget> widget;
    };
    // Keeps a condition together with the subscription to its event, so that stopping can cut the
    // subscription first and the condition second.
    struct ConditionEntry {
        std::shared_ptr<ClosingCondition> condition;
        ::Engine::Subscription subscription;
    };

    // ---- IUIWidget ----
    ::Engine::EventHandle<IUIWidget&, bool>& OnClosingRequested() final { return _onClosingRequested; }
    ::Engine::EventHandle<IUIWidget&, ::Engine::PointerEventData&>& OnPointerClickDetected() final {
        return _onPointerClickDetected;
    }
    ::Engine::EventHandle<ClosingCondition&>& OnClosingConditionFired() final { return _onClosingConditionFired; }
    ::Engine::Transform* MountPoint() const final { return _mountPoint.Get(); }
    // Null when there is no parent or when the parent has already been destroyed.
    std::shared_ptr<IUIWidget> Parent() const final { return _parent.lock(); }
    // Returns a snapshot, so a caller may register or unregister children while looping over the
    // result. The shared pointers in it also keep those children alive for as long as the caller
    // holds them.
    std::vector<std::shared_ptr<IUIWidget>> Children() const final {
        std::vector<std::shared_ptr<IUIWidget>> children;
        children.reserve(_children.Count());
        _children.ForEach([&children](const ChildEntry& entry) { children.push_back(entry.widget); });
        return children;
    }
    UIViewLayout* ViewLayout() const final { return _layout.Get(); }
    // Throws InvalidOperationException when the layout is gone, as do the other members that go
    // through RequireLayout.
    int SiblingIndex() const final { return RequireLayout().transform().GetSiblingIndex(); }

    // The layout goes first so that both hooks can count on an initialized layout.
    void Initialize() final {
        RequireLayout().HandleInitialized();
        InitializeInternal();
        HandleInitialized();
    }
    // The order matters. Conditions stop first, so none can fire into a widget that is being taken
    // apart; the derived hook runs while the disposables still work; state handlers are dropped
    // last, so they stay registered during the hooks. The view model, options and reference are
    // not reset, and HandleDeInitialized can still read them.
    void DeInitialize() final {
        DeInitializeClosingConditions();
        DeInitializeInternal();
        _disposables.Dispose();
        HandleDeInitialized();
        _states.ClearHandlers();
    }

    void SetCurrentState(UIWidgetState state) final { _states.Set(state, _reference); }
    ::Engine::Task<> AwaitCreated() final { return Await(UIWidgetState::Created); }
    ::Engine::Task<> AwaitShown() final { return Await(UIWidgetState::Shown); }
    ::Engine::Task<> AwaitHidden() final { return Await(UIWidgetState::Hidden); }
    ::Engine::Task<> AwaitClosed() final { return Await(UIWidgetState::Closed); }
    void FailStateWaits(std::exception_ptr failure) final { _states.Fail(std::move(failure)); }

    // The layout is told after the transform has moved, so HandleMounted already sees the new
    // parent.
    void Mount(::Engine::Transform* parent) final {
        auto& layout = RequireLayout();
        layout.transform().SetParent(parent, true);
        layout.HandleMounted();
    }
    // Visits a widget before its children. For a root A with children B and C, where B has a child
    // D, the order is A, B, D, C. An empty action still walks the tree but does nothing.
    void Traverse(const WidgetAction& action) final {
        if (action) {
            action(*this);
        }
        _children.ForEach([&action](const ChildEntry& entry) { entry.widget->Traverse(action); });
    }
    // Visits the children before the widget itself, which suits work that must finish below before
    // it happens above. The tree A with B (holding D) and C gives D, B, C, A: siblings keep their
    // registration order, so this is not the exact reverse of Traverse.
    void InverseTraverse(const WidgetAction& action) final {
        _children.ForEach([&action](const ChildEntry& entry) { entry.widget->InverseTraverse(action); });
        if (action) {
            action(*this);
        }
    }

    void AddStateChangedHandler(const StateChangedHandler& handler) final { _states.AddHandler(handler); }
    void RemoveStateChangedHandler(const StateChangedHandler& handler) final { _states.RemoveHandler(handler); }

    void AssembleChildWidgets() final {
        // A local copy of the list, so the loop does not depend on the layout's own list staying
        // unchanged while widgets are created.
        const auto facades = RequireLayout().Children();
        for (const auto& reference : facades) {
            UIViewLayout* facade = reference.Get();
            // A reference whose target is missing stops the whole assembly. Widgets already
            // created for earlier facades are not undone here, and OnAssembleChildWidgets does not
            // run.
            if (facade == nullptr) {
                throw InvalidLayoutArguments();
            }
            // The facade itself tells which widget class belongs to it. One that has no such
            // information cannot be built, and the error names its run-time class because typeid
            // is applied to the object.
            const auto* required = facade->GetRequiredImplementations();
            if (required == nullptr) {
                throw InvalidViewLayoutParams(typeid(*facade));
            }
            // The widget type is known only at run time, so the template argument is the plain
            // interface. No parent transform is given, which leaves the facade where it sits in
            // this layout.
            _uiService->template CreateEmbeddedWidget<IUIWidget>(required->RequiredWidget(), facade, _reference,
                                                                 nullptr, nullptr, {});
        }
        OnAssembleChildWidgets();
    }

    // Without animations these complete in the caller's frame and allocate nothing.
    ::Engine::Task<> Open(bool animated) final {
        // The layout has to be active before the show animation starts. Clicks and closing
        // conditions follow in AfterOpenAnimation, so neither can act on the widget while it is
        // still animating in; if the animation fails, they are not started at all.
        SetLayoutActive(true);
        return Then(animated ? PlayShowAnimation() : ::Engine::Task<>(), &UIWidget::AfterOpenAnimation);
    }
    ::Engine::Task<> Close(bool animated) final {
        // Clicks and conditions are cut before the hide animation, so a widget on its way out
        // cannot report a click or fire a condition again. The layout is not deactivated here when
        // the animation ends.
        _layoutClickSubscription.Dispose();
        DeInitializeClosingConditions();
        return Then(animated ? PlayHideAnimation() : ::Engine::Task<>(), nullptr);
    }
    ::Engine::Task<> Show(bool animated) final {
        // Does not subscribe or build conditions again, since Hide leaves those made at opening in
        // place. Passing AfterOpenAnimation here would append a second set of conditions.
        SetLayoutActive(true);
        return Then(animated ? PlayShowAnimation() : ::Engine::Task<>(), nullptr);
    }
    ::Engine::Task<> Hide(bool animated) final {
        // The layout stays active while the animation plays and is switched off after it. If the
        // animation fails, the switch is skipped and the layout stays active.
        return Then(animated ? PlayHideAnimation() : ::Engine::Task<>(), &UIWidget::AfterHideAnimation);
    }

    void RegisterChildren(const std::shared_ptr<IUIWidget>& widget) final {
        // A null widget and a widget without a view model end in the same exception, because
        // either way there is no key to store it under.
        const MVVM::IViewModel* key = widget ? widget->ViewModel() : nullptr;
        if (key == nullptr) {
            throw ::Engine::ArgumentException("Value cannot be null. (Parameter 'key')");
        }
        // Two children may not share one view model object, even if their classes differ, because
        // lookup and removal could not tell them apart. Two equal but separate view models are
        // accepted.
        if (_children.Find([key](const ChildEntry& entry) { return entry.key == key; }) != nullptr) {
            throw ::Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                              ::Engine::RuntimeTypeName(*key));
        }
        _children.Add({key, widget});
    }
    // Matches by view model and not by widget address, so the widget passed in must still report
    // the view model it was registered with.
    void UnregisterChildren(const IUIWidget& widget) final {
        const MVVM::IViewModel* key = widget.ViewModel();
        _children.Remove([key](const ChildEntry& entry) { return entry.key == key; });
    }

    // Fills the fields in sequence and may throw at a cast, which leaves the widget partly filled
    // and not fit for use. A null layout or view model is accepted here; a missing layout shows up
    // later, when RequireLayout throws.
    void Construct(const WidgetCreationContext& context) final {
        _uiService = context.UIService;
        _reference = context.Reference;
        _viewModel = Cast<TViewModel>(context.ViewModel);
        _layout = ::Engine::Ref<TLayout>(CastLayout(context.ViewLayout));
        _parent = context.Parent;
        _inputProvider = context.InputProvider;
        _mountPoint = ::Engine::Ref<::Engine::Transform>(context.MountPoint);
        // Null options mean the kind's defaults. Options of another kind are refused instead of
        // being replaced by defaults, so a caller's mistake is not hidden.
        if (!context.Options) {
            _options = GetDefaultOptions();
            return;
        }
        _options = std::dynamic_pointer_cast<TOptions>(context.Options);
        if (!_options) {
            // Naming the object first lets typeid report its run-time class, so the error shows
            // the class actually passed and not UIBehaviourOptions.
            const auto& provided = *context.Options;
            throw IncorrectOptionsType(typeid(provided), typeid(TOptions));
        }
    }
    std::shared_ptr<UIBehaviourOptions> DefaultOptions() final { return GetDefaultOptions(); }

    // ---- the base's own steps ----
    TLayout& RequireLayout() const {
        // The layout is held through a Ref and not owned, so it is checked on every use and the
        // result should not be kept across a suspension.
        TLayout* layout = _layout.Get();
        if (layout == nullptr) {
            throw ::Engine::InvalidOperationException(::Engine::RuntimeTypeName(*this) + " has no live layout.");
        }
        return *layout;
    }
    void SetLayoutActive(bool active) { RequireLayout().sceneObject().SetActive(active); }

    ::Engine::Task<> Await(UIWidgetState target) {
        // Builds an aliasing shared pointer: it points at _states but shares ownership of the
        // whole widget. Whoever holds it keeps the widget alive, so the state machine cannot
        // disappear under a pending wait.
        auto owner = shared_from_this();
        return WidgetStateMachine::Await(std::shared_ptr<WidgetStateMachine>(owner, &_states), target);
    }

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<MVVM::IViewModel>& viewModel) {
        // Null passes through as null, while a non-null object of the wrong class throws. Without
        // this split a wrong view model would look the same as a missing one.
        if (!viewModel) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(viewModel);
        if (!typed) {
            throw CastError(::Engine::RuntimeTypeName(*viewModel), ::Engine::TypeName<T>());
        }
        return typed;
    }
    static TLayout* CastLayout(UIViewLayout* layout) {
        if (layout == nullptr) {
            return nullptr;
        }
        auto* typed = dynamic_cast<TLayout*>(layout);
        if (typed == nullptr) {
            throw CastError(::Engine::RuntimeTypeName(*layout), ::Engine::TypeName<TLayout>());
        }
        return typed;
    }
    static ::Engine::InvalidOperationException CastError(const std::string& from, const std::string& to) {
        return ::Engine::InvalidOperationException("Unable to cast object of type '" + from + "' to type '" + to +
                                                   "'.");
    }

    template <class TWidget>
    static std::shared_ptr<TWidget> FoundChild(const ChildEntry* entry) {
        // A missing entry and a failed cast both give a null pointer here, so a single test covers
        // the two cases.
        auto typed = entry == nullptr ? nullptr : std::dynamic_pointer_cast<TWidget>(entry->widget);
        if (!typed) {
            throw ChildWidgetNotFound();
        }
        return typed;
    }

    ::Engine::Task<> PlayShowAnimation() { return PlayLayoutAnimations(IUIAnimation::AnimationCategory::Show, false); }
    ::Engine::Task<> PlayHideAnimation() { return PlayLayoutAnimations(IUIAnimation::AnimationCategory::Hide, true); }

    // The category's animations, then those of ShowForwardHideBackward (backwards when
    // hiding), then the widget's own hook, all side by side.
    ::Engine::Task<> PlayLayoutAnimations(IUIAnimation::AnimationCategory category, bool hiding) {
        auto& layout = RequireLayout();
        const auto own = layout.GetAnimations(category);
        const auto both = layout.GetAnimations(IUIAnimation::AnimationCategory::ShowForwardHideBackward);
        // With no layout animations the hook's task is returned as it is, without a list or
        // WhenAll. It may be an empty task, which Then treats as already completed.
        if (own.empty() && both.empty()) {
            return hiding ? HideAnimation() : ShowAnimation();
        }
        std::vector<::Engine::Task<>> plays;
        // The extra place is for the hook. Hiding with two Hide animations, one two-way animation
        // and a working hook gives 2 + 1 + 1 = 4 tasks, of which the two-way one plays backwards.
        plays.reserve(own.size() + both.size() + 1);
        for (const auto& animation : own) {
            plays.push_back(animation->Play());
        }
        for (const auto& animation : both) {
            plays.push_back(hiding ? animation->PlayBackwards() : animation->Play());
        }
        // An empty task (a hook without work) stays out: WhenAll waits on running tasks only.
        if (auto hook = hiding ? HideAnimation() : ShowAnimation(); hook.IsValid()) {
            plays.push_back(std::move(hook));
        }
        return ::Engine::Tasks::WhenAll(std::move(plays));
    }

    // Runs `after` once `play` has ended: at once when it already has, else when it ends.
    ::Engine::Task<> Then(::Engine::Task<> play, void (UIWidget::*after)()) {
        // This function is deliberately not a coroutine: a finished task is handled right here,
        // and a coroutine frame is needed only for one that is still running. Open(false) passes
        // an empty task, so AfterOpenAnimation runs before Open returns.
        if (!play.IsCompleted()) {
            return ThenLater(std::move(play), after);
        }
        // A play that has already failed or been cancelled is handed on as a failed task and the
        // follow-up is skipped, matching ThenLater, where the co_await throws before reaching it.
        if (play.IsFaulted() || play.IsCanceled()) {
            return ::Engine::Task<>::FromException(play.Exception());
        }
        if (after != nullptr) {
            (this->*after)();
        }
        return {};
    }
    ::Engine::Task<> ThenLater(::Engine::Task<> play, void (UIWidget::*after)()) {
        // Stored in the coroutine frame, so the widget outlives the animation even if every other
        // owner lets go meanwhile. Without it, the member call after the co_await could run on a
        // destroyed object.
        auto keepAlive = shared_from_this();
        co_await std::move(play);
        if (after != nullptr) {
            (this->*after)();
        }
    }
    void AfterOpenAnimation() {
        SubscribeLayoutClicks();
        // All conditions enter the list before the first one starts. If an early one closes the
        // widget, the whole list is emptied and the later ones are not started.
        for (auto& condition : PrepareClosingConditions()) {
            _closingConditions.push_back({std::move(condition), {}});
        }
        InitializeClosingConditions();
    }
    void AfterHideAnimation() { SetLayoutActive(false); }

    ::Engine::Task<> PlayAnimationById(std::string id, bool backwards) {
        // Keeps the widget alive until the animation ends. As this is a coroutine, a missing
        // layout or an unknown id surfaces through the returned task and not as a throw from the
        // call itself.
        auto keepAlive = shared_from_this();
        const auto& animations = RequireLayout().AnimationsWithId();
        auto it = animations.find(id);
        if (it == animations.end()) {
            throw AnimationNotFound(id);
        }
        // Copied out of the map, so the coroutine no longer depends on the map entry once it
        // suspends.
        auto animation = it->second;
        auto play = backwards ? animation->PlayBackwards() : animation->Play();
        co_await std::move(play);
    }

    void SubscribeLayoutClicks() {
        // Drops an earlier subscription first, so running this twice does not report each click
        // twice.
        _layoutClickSubscription.Dispose();
        // The handler holds a weak pointer, so the layout's event does not keep the widget alive.
        // The captured this is used only after lock() succeeds, and self then holds the widget for
        // the length of the call.
        std::weak_ptr<IUIWidget> weak = shared_from_this();
        _layoutClickSubscription =
            RequireLayout().OnPointerClickDetected().Add([weak, this](::Engine::PointerEventData& data) {
                if (auto self = weak.lock()) {
                    HandleOnPointerClickDetected(data);
                }
            });
    }
    void HandleOnPointerClickDetected(::Engine::PointerEventData& data) {
        auto keepAlive = shared_from_this();
        if (!_onPointerClickDetected.IsEmpty()) {
            _onPointerClickDetected.Invoke(*this, data);
        }
    }

    void InitializeClosingConditions() {
        std::weak_ptr<IUIWidget> weak = shared_from_this();
        // A condition may close the widget as it starts, which empties the list.
        for (std::size_t i = 0; i < _closingConditions.size(); ++i) {
            // A copy of the pointer keeps the condition alive through its own Initialize, even
            // when that call empties the list and destroys the entry. The loop uses an index and
            // reads the size again on each pass for the same reason: if the first of three
            // conditions closes the widget, i becomes 1, the size is 0 and the loop ends.
            auto condition = _closingConditions[i].condition;
            _closingConditions[i].subscription =
                condition->OnConditionFired().Add([weak, this](ClosingCondition& fired) {
                    if (auto self = weak.lock()) {
                        HandleClosingConditionFired(fired);
                    }
                });
            // Comes after the subscription, so a condition that fires while starting is heard.
            // Nothing may touch _closingConditions[i] after this call, since the entry may be
            // gone.
            condition->Initialize();
        }
    }
    // Stops every condition (it no longer watches nor fires) and forgets them.
    void DeInitializeClosingConditions() {
        // The list is taken into a local before anything is stopped, so a nested call finds it
        // empty and cannot disturb this loop. It also makes a repeat harmless: DeInitialize after
        // Close has nothing left to stop.
        auto conditions = std::move(_closingConditions);
        _closingConditions.clear();
        for (auto& entry : conditions) {
            // Unsubscribing before Stop means that a condition firing while it stops no longer
            // reaches this widget.
            entry.subscription.Dispose();
            entry.condition->Stop();
        }
    }
    void HandleClosingConditionFired(ClosingCondition& condition) {
        auto keepAlive = shared_from_this();
        if (!_onClosingConditionFired.IsEmpty()) {
            _onClosingConditionFired.Invoke(condition);
        }
    }

    // Holds the children by shared pointer, while a child refers back to its parent weakly, so the
    // two do not keep each other alive.
    SlotList<ChildEntry> _children;
    std::vector<ConditionEntry> _closingConditions;
    ::Engine::Subscription _layoutClickSubscription;
    MVVM::DisposablesAggregator _disposables;
    ::Engine::Ref<::Engine::Transform> _mountPoint;
    std::weak_ptr<IUIWidget> _parent;
    std::shared_ptr<TOptions> _options;
    // Borrowed from the creation context and used without a null check, so the service must
    // outlive any use of this widget.
    IUIService* _uiService = nullptr;
    std::shared_ptr<TViewModel> _viewModel;
    ::Engine::Ref<TLayout> _layout;
    // Passed to the service as the parent of everything this widget creates or opens, and to the
    // state machine with each new state.
    std::shared_ptr<UIReference> _reference;
    IInputProvider* _inputProvider = nullptr;
    ::Engine::Event<ClosingCondition&> _onClosingConditionFired;
    ::Engine::Event<IUIWidget&, bool> _onClosingRequested;
    ::Engine::Event<IUIWidget&, ::Engine::PointerEventData&> _onPointerClickDetected;
    // Await hands out pointers to this member that share ownership of the widget, so it must stay
    // a direct member and not be replaced while waits are pending.
    WidgetStateMachine _states;
};

}  // namespace KalvoraGames::UISystem
