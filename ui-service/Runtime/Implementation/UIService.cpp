/*
 * Creates, opens, shows, hides and closes widgets for the UI service. A request first makes and
 * registers a widget, then AssembleWidget obtains its layout, parent and view model, constructs it
 * and waits for its children. The open, show, hide and close flows each work on a widget's whole
 * tree: they set the states, start the widgets' own steps together, wait for them, then finish in
 * InverseTraverse's order. _widgets, _rootWidgets and _trackedViewModels are shared by these
 * flows, so creation, undo and closing must keep them in step. Code after a co_await must allow
 * for changes made meanwhile.
 */
#include "ui-service/Runtime/Implementation/UIService.h"

#include <algorithm>
#include <typeindex>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/SceneObject.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "engine/Tasks/Waits.h"
#include "engine/Tasks/WhenAll.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/IEmbeddedWidget.h"
#include "ui-service/Runtime/ClosingConditions/ClosingCondition.h"
#include "ui-service/Runtime/Core/UIReference.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"
#include "ui-service/Runtime/Core/WidgetCreationContext.h"
#include "ui-service/Runtime/Exceptions/EmbeddedWidgetCreationException.h"
#include "ui-service/Runtime/Exceptions/InvalidLayoutArguments.h"
#include "ui-service/Runtime/Exceptions/InvalidOpening.h"
#include "ui-service/Runtime/Exceptions/InvalidViewLayoutParams.h"
#include "ui-service/Runtime/Exceptions/UITransitionException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetClosingException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetCreationException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetDeInitializationException.h"
#include "ui-service/Runtime/Exceptions/UIWidgetOpeningException.h"
#include "ui-service/Runtime/Exceptions/WidgetCreationException.h"

namespace KalvoraGames::UISystem {

using State = IUIWidget::UIWidgetState;

namespace {

template <class T>
T& RequirePart(T* part, const char* name) {
    // Turns an unassigned reference on the canvas holder into an error that names the part, at
    // construction time.
    if (part == nullptr) {
        throw ::Engine::InvalidOperationException(std::string("UICanvasHolder has no ") + name + ".");
    }
    return *part;
}

}  // namespace

UIService::UIService(std::shared_ptr<MVVM::IViewLayoutFactory> viewLayoutFactory,
                     std::shared_ptr<MVVM::IViewModelFactory> viewModelFactory,
                     std::shared_ptr<Pooling::IPoolWarmer> poolWarmer, UICanvasHolder& canvasHolder,
                     std::shared_ptr<IUIWidgetFactory> uiWidgetFactory)
    : _canvasHolder(canvasHolder),
      _uiWidgetFactory(std::move(uiWidgetFactory)),
      _viewLayoutFactory(std::move(viewLayoutFactory)),
      _viewModelFactory(std::move(viewModelFactory)),
      _poolWarmer(std::move(poolWarmer)) {
    // The background fader and both click panels are required. Clicks on either panel go to the
    // same handler, since both count as clicks on no widget.
    auto& fader = RequirePart(canvasHolder.BackgroundFader(), "BackgroundFader");
    _panelSubscriptions.push_back(RequirePart(canvasHolder.ClickPanel(), "ClickPanel")
                                      .OnPointerClickDetected()
                                      .Add<&UIService::HandleRootClickDetected>(*this));
    _panelSubscriptions.push_back(RequirePart(fader.ClickPanel(), "BackgroundFader.ClickPanel")
                                      .OnPointerClickDetected()
                                      .Add<&UIService::HandleRootClickDetected>(*this));
    // Nothing is open yet, so the fader must not catch pointer input meant for what lies behind
    // it.
    fader.SetBlockRayCaster(false);
    _assistant = std::make_unique<RootAssistant>(canvasHolder);
}

UIService::~UIService() {
    // The panels belong to the scene and may outlive the service, so its handlers have to be
    // detached from them here.
    for (auto& subscription : _panelSubscriptions) {
        subscription.Dispose();
    }
    // The release of closed widgets waits on the frame loop; it must not resume into a freed service.
    _lifetime.Cancel();
}

// ---------------------------------------------------------------- the generic operations

std::shared_ptr<IUIWidget> UIService::CreateEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) {
    // Argument, creation and kind errors are thrown to the caller from here; later assembly
    // failures end up in the forgotten task. The widget is returned possibly before its layout has
    // arrived.
    auto reference = CreateChecked(type, arguments, Kinds::EmbeddedOnly);
    // Taken before the reference is moved into the assembly below.
    auto widget = reference->Widget();
    // Passing true lets the widget open by itself if its parent is already shown or showing when
    // assembly ends. The opening methods pass false because they run OpenInternalAsync themselves,
    // and a second opening must not start.
    AssembleWidget(std::move(reference), std::move(arguments), true).Forget();
    return widget;
}

std::shared_ptr<IUIWidget> UIService::OpenEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) {
    auto reference = CreateChecked(type, arguments, Kinds::EmbeddedOnly);
    auto widget = reference->Widget();
    auto assembly = AssembleWidget(std::move(reference), std::move(arguments), false);
    OpenInternalAsync(widget, std::move(assembly)).Forget();
    return widget;
}

::Engine::Task<std::shared_ptr<IUIWidget>> UIService::OpenEmbeddedWidgetAsyncCore(WidgetType type,
                                                                                  WidgetArguments arguments) {
    // The type and arguments are taken by value because this coroutine may outlive the caller's
    // own objects.
    auto reference = CreateChecked(type, arguments, Kinds::EmbeddedOnly);
    auto widget = reference->Widget();
    // Each awaited task is made first: g++ 12 mishandles temporaries inside a co_await operand.
    auto assembly = AssembleWidget(std::move(reference), std::move(arguments), false);
    auto open = OpenInternalAsync(widget, std::move(assembly));
    co_await std::move(open);
    co_return widget;
}

IUIService::ReferencePtr UIService::OpenCore(const WidgetType& type, WidgetArguments arguments) {
    auto reference = CreateChecked(type, arguments, Kinds::AllButEmbedded);
    // A mount point is honoured for embedded widgets only; the others are constructed with none.
    arguments.mountPoint = nullptr;
    auto assembly = AssembleWidget(reference, std::move(arguments), false);
    OpenInternalAsync(reference->Widget(), std::move(assembly)).Forget();
    return reference;
}

::Engine::Task<IUIService::ReferencePtr> UIService::OpenAsyncCore(WidgetType type, WidgetArguments arguments) {
    auto reference = CreateChecked(type, arguments, Kinds::AllButEmbedded);
    arguments.mountPoint = nullptr;
    auto assembly = AssembleWidget(reference, std::move(arguments), false);
    auto open = OpenInternalAsync(reference->Widget(), std::move(assembly));
    co_await std::move(open);
    co_return reference;
}

// ---------------------------------------------------------------- creation

IUIService::ReferencePtr UIService::CreateChecked(const WidgetType& type, const WidgetArguments& arguments,
                                                  Kinds kinds) {
    return CreateInternal(type, arguments.viewLayoutKey, arguments.viewLayout, arguments.handler, kinds);
}

IUIService::ReferencePtr UIService::CreateInternal(const WidgetType& type, const LayoutKey& viewLayoutKey,
                                                   UIViewLayout* viewLayout, const Handler& handler, Kinds kinds) {
    // Either source is enough. A destroyed layout counts as missing, so a key with a destroyed
    // layout is accepted here and AssembleWidget then loads by the key.
    if (!viewLayoutKey && (viewLayout == nullptr || viewLayout->IsDestroyed())) {
        throw InvalidLayoutArguments();
    }
    WidgetPtr widget;
    try {
        widget = MakeWidget(type);
    } catch (...) {
        // Covers factory errors as well as a widget of the wrong type; the cause stays available
        // as the inner exception.
        throw UIWidgetCreationException(*type.requestedType, std::current_exception());
    }
    // Refused before it is registered: a refused widget leaves nothing behind.
    TestKind(*widget, kinds);
    auto reference = std::make_shared<UIReference>(widget);
    // The reference's address is the key. The false flag means the layout was not loaded by the
    // service, so it is not released on closing unless AssembleWidget sets it.
    _widgets.emplace(reference.get(), Registration{widget, false});
    // Added before assembly starts, so the caller's handler also sees the change to Created.
    widget->AddStateChangedHandler(handler);
    return reference;
}

std::shared_ptr<IUIWidget> UIService::MakeWidget(const WidgetType& type) const {
    WidgetPtr widget;
    // A supplied factory is the only source when present. Without one, a registered maker is
    // preferred over the one carried by the type, and having neither is an error.
    if (_uiWidgetFactory) {
        widget = _uiWidgetFactory->Create(std::type_index(*type.widgetType));
    } else if (auto make = UIWidgetRegistry::Find(*type.widgetType); make != nullptr || type.make != nullptr) {
        widget = make != nullptr ? make() : type.make();
    } else {
        throw ::Engine::ArgumentException("The widget type " + ::Engine::DottedTypeName(*type.widgetType) +
                                          " can't be made: it is not registered (ZELVANE_UI_REGISTER_WIDGET).");
    }
    // Callers go on to use the widget as the requested type, so a null result or a mismatched one
    // is stopped here.
    if (!widget || !type.isRequested(*widget)) {
        throw ::Engine::InvalidOperationException(
            "Unable to cast object of type '" +
            (widget ? ::Engine::RuntimeTypeName(*widget) : ::Engine::DottedTypeName(*type.widgetType)) +
            "' to type '" + ::Engine::DottedTypeName(*type.requestedType) + "'.");
    }
    return widget;
}

void UIService::TestKind(const IUIWidget& widget, Kinds kinds) {
    const bool embedded = dynamic_cast<const IEmbeddedWidget*>(&widget) != nullptr;
    if (kinds == Kinds::EmbeddedOnly && !embedded) {
        throw WidgetCreationException();
    }
    if (kinds == Kinds::AllButEmbedded && embedded) {
        throw EmbeddedWidgetCreationException();
    }
}

// ---------------------------------------------------------------- assembly

::Engine::Task<> UIService::AssembleWidget(ReferencePtr reference, WidgetArguments arguments, bool openWhenLate) {
    // Held for the whole coroutine, so the widget stays alive across the waits below.
    const WidgetPtr widget = Find(reference);
    // Records how far assembly got, so UndoAssembly reverts only what was actually done.
    AssemblyProgress progress;
    progress.layout = arguments.viewLayout;
    std::exception_ptr failure;
    try {
        // A live layout passed in is used as it is and stays the caller's to release. Otherwise
        // the key is used, which CreateInternal has checked is present in that case.
        if (progress.layout == nullptr || progress.layout->IsDestroyed()) {
            progress.layout = nullptr;
            auto load = _viewLayoutFactory->Get(*arguments.viewLayoutKey);
            auto* loaded = co_await std::move(load);
            progress.layoutLoaded = loaded != nullptr;
            // If this throws, progress.layout is still null. TakeLayout has then released the
            // object already, and the undo does not release it again.
            progress.layout = TakeLayout(loaded);
            // Looked up again after the wait instead of keeping an iterator, as the map may have
            // changed while the layout loaded.
            if (auto it = _widgets.find(reference.get()); it != _widgets.end()) {
                it->second.layoutLoaded = true;
            }
        }
        // Tested after loading rather than at the request, because the parent may have closed
        // during the wait.
        progress.parent = LiveParent(arguments.parent);
        auto viewModel = arguments.viewModel;
        // A view model given by the caller is not tracked, so this service does not dispose it;
        // one made here is.
        if (!viewModel) {
            viewModel = MakeViewModel(*progress.layout);
            progress.viewModelMade = true;
        }
        auto options = arguments.options ? arguments.options : widget->DefaultOptions();
        widget->Construct(WidgetCreationContext(reference, this, this, std::move(options), progress.layout,
                                                std::move(viewModel), arguments.mountPoint, progress.parent));
        // A widget is held either by its parent's child list or by the root list, not both.
        // CloseAll, HideActiveWidgets and ShowActiveWidgets start from the roots and reach
        // children through their trees.
        if (progress.parent) {
            progress.parent->RegisterChildren(widget);
        } else {
            _rootWidgets.Add({reference, widget});
        }
        progress.registered = true;
        widget->AssembleChildWidgets();
        // Children registered by the call above are awaited first, so a widget reports Created
        // only after those children have. A child that fails to assemble fails this widget too.
        const auto registered = widget->Children();
        std::vector<::Engine::Task<>> children;
        children.reserve(registered.size());
        for (const auto& child : registered) {
            children.push_back(child->AwaitCreated());
        }
        auto together = AwaitTogether(std::move(children));
        co_await std::move(together);
        // Inside the try, so a state handler that throws here also undoes the assembly.
        widget->SetCurrentState(State::Created);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        UndoAssembly(widget, progress, failure);
        std::rethrow_exception(failure);
    }
    if (openWhenLate && progress.parent) {
        OpenIfLate(widget, progress.parent);
    }
}

// Narrows the loaded layout to the type widgets need. One of another type goes straight back to
// the factory, since nobody else would release it; null raises the same error with the name
// "null".
UIViewLayout* UIService::TakeLayout(MVVM::ViewLayout* loaded) {
    auto* layout = dynamic_cast<UIViewLayout*>(loaded);
    if (layout == nullptr) {
        const std::string name = loaded == nullptr ? std::string("null") : ::Engine::RuntimeTypeName(*loaded);
        if (loaded != nullptr) {
            _viewLayoutFactory->Release(loaded);
        }
        throw ::Engine::InvalidOperationException("Unable to cast object of type '" + name + "' to type '" +
                                                  ::Engine::TypeName<UIViewLayout>() + "'.");
    }
    return layout;
}

// A parent that is gone or closing when a child's layout arrives fails the child's assembly.
std::shared_ptr<IUIWidget> UIService::LiveParent(const ReferencePtr& parent) const {
    // No parent reference means a root widget, which is not an error.
    if (!parent) {
        return nullptr;
    }
    auto widget = Find(parent);
    if (!widget || widget->State() == State::Closing || widget->State() == State::Closed) {
        throw ::Engine::InvalidOperationException("The parent widget is gone or closing; the child is not assembled.");
    }
    return widget;
}

// The layout itself declares which view model type it needs. The result is tracked under the
// layout's address, which is how closing or undoing finds it for disposal.
std::shared_ptr<MVVM::IViewModel> UIService::MakeViewModel(UIViewLayout& layout) {
    const auto* required = layout.GetRequiredImplementations();
    if (required == nullptr) {
        throw InvalidViewLayoutParams(typeid(layout));
    }
    // One tracked view model per layout. Checked before the factory is asked, so a repeated layout
    // doesn't leave a new view model without an owner.
    if (_trackedViewModels.contains(&layout)) {
        throw ::Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                          layout.sceneObject().name());
    }
    auto viewModel = _viewModelFactory->Get(std::type_index(required->RequiredViewModel()));
    _trackedViewModels.emplace(&layout, viewModel);
    return viewModel;
}

void UIService::UndoAssembly(const WidgetPtr& widget, const AssemblyProgress& progress,
                             const std::exception_ptr& failure) {
    // Covers children that were already registered under the widget as well as the widget itself.
    // The tree is collected into a vector first, so the loop does not walk child lists while it
    // changes the service's records.
    for (const auto& member : AssembleChildWidgets(*widget)) {
        const bool isRoot = member == widget;
        const UIViewLayout* layout = isRoot ? progress.layout : member->ViewLayout();
        // Must be read before the erase below: LayoutLoaded looks in _widgets and would answer
        // false afterwards. For the failing widget the progress record is used, as it may not have
        // been constructed.
        const bool loaded = isRoot ? progress.layoutLoaded : LayoutLoaded(*member);
        _widgets.erase(member->Reference() ? member->Reference().get() : nullptr);
        _rootWidgets.Remove([&member](const RootEntry& entry) { return entry.widget == member; });
        // When MakeViewModel refused a layout that is already tracked, the entry belongs to
        // another widget; viewModelMade is false then, and that entry stays.
        if (!isRoot || progress.viewModelMade) {
            TryDisposeViewModel(layout);
        }
        if (loaded && layout != nullptr && !layout->IsDestroyed()) {
            _viewLayoutFactory->Release(const_cast<UIViewLayout*>(layout));
        }
        // Ends pending waits on the widget, such as a parent's AwaitCreated, with the real cause.
        member->FailStateWaits(failure);
        KeepUntilNextFrame(member);
    }
    // Erased by its reference above only once constructed; a widget not yet constructed is
    // found by identity.
    std::erase_if(_widgets, [&widget](const auto& entry) { return entry.second.widget == widget; });
    // Detached only if it had been registered, so that the parent's later flows no longer include
    // the failed child.
    if (progress.registered && progress.parent) {
        progress.parent->UnregisterChildren(*widget);
    }
}

void UIService::OpenIfLate(const WidgetPtr& widget, const WidgetPtr& parent) {
    // A parent still in Created needs nothing here, as its own opening collects the children it
    // has by then. Shown means that opening is past, so the child opens now; Showing means it must
    // wait, because OpenInternalAsync refuses a child of a Showing parent.
    const auto state = parent->State();
    if (state == State::Shown) {
        OpenInternalAsync(widget, {}).Forget();
    } else if (state == State::Showing) {
        OpenAfterParent(widget, parent).Forget();
    }
}

::Engine::Task<> UIService::OpenAfterParent(WidgetPtr widget, WidgetPtr parent) {
    // If the parent closes or fails before it is shown, this wait throws and the child is not
    // opened.
    co_await parent->AwaitShown();
    // The state may have changed during the wait, for instance through another call that opened
    // the widget.
    if (widget->State() == State::Created) {
        auto open = OpenInternalAsync(widget, {});
        co_await std::move(open);
    }
}

// ---------------------------------------------------------------- the flows

::Engine::Task<> UIService::AwaitTogether(std::vector<::Engine::Task<>> tasks) {
    // Empty tasks (work already done without a task) stay out of WhenAll.
    std::erase_if(tasks, [](const ::Engine::Task<>& task) { return !task.IsValid(); });
    // WhenAll is used only when something is unfinished. Example: of three tasks one is empty, one
    // completed and one running; the empty one is dropped and WhenAll gets two. If both had
    // completed, an empty or failed task would be returned directly.
    const bool pending =
        std::any_of(tasks.begin(), tasks.end(), [](const ::Engine::Task<>& task) { return !task.IsCompleted(); });
    if (pending) {
        return ::Engine::Tasks::WhenAll(std::move(tasks));
    }
    // All ended already: the first failure, else nothing to wait for.
    for (auto& task : tasks) {
        if (task.IsFaulted() || task.IsCanceled()) {
            return ::Engine::Task<>::FromException(task.Exception());
        }
    }
    return {};
}

::Engine::Task<> UIService::OpenInternalAsync(WidgetPtr widget, ::Engine::Task<> assembly) {
    // The late-opening paths pass an empty task here because their assembly has ended already.
    co_await std::move(assembly);
    // Assembly failures surface above; this makes sure the widget has reached Created before it
    // moves to Showing.
    co_await widget->AwaitCreated();
    widget->SetCurrentState(State::Showing);
    if (auto parent = widget->Parent()) {
        // Only a parent in the middle of opening is refused. With a parent in another state the
        // child waits until it is shown, which is immediate if it already is.
        if (parent->State() == State::Showing) {
            throw InvalidOpening();
        }
        co_await parent->AwaitShown();
    }
    std::exception_ptr failure;
    try {
        // Taken once: a child that joins the tree meanwhile is opened on its own, after this one.
        const auto tree = AssembleChildWidgets(*widget);
        // Taken together with the tree, before any wait, so both vectors describe the same set of
        // widgets.
        const auto postOrder = PostOrder(*widget);
        // The whole tree is mounted and prepared before any widget is initialized, so Initialize
        // can count on mounted relatives.
        for (const auto& w : tree) {
            _assistant->Mount(*w);
            _assistant->AssistPreOpening(*w);
            _assistant->AssistPreShowing(*w);
        }
        for (const auto& w : postOrder) {
            w->Initialize();
        }
        std::vector<::Engine::Task<>> opens;
        opens.reserve(tree.size());
        // Open is called on each widget before any result is awaited, so the tree's opening steps
        // overlap instead of running one after another.
        for (const auto& w : tree) {
            w->SetCurrentState(State::Showing);
            opens.push_back(w->Open(true));
        }
        auto together = AwaitTogether(std::move(opens));
        co_await std::move(together);
        // Reached only when each opening step succeeded; from here on the widgets accept close
        // requests and clicks.
        for (const auto& w : postOrder) {
            CompleteOpening(*w);
        }
    } catch (...) {
        // Stored rather than rethrown in the catch, so that the waits on the widget and the caller
        // get the same wrapped exception.
        failure = std::make_exception_ptr(UIWidgetOpeningException(std::current_exception()));
    }
    if (failure) {
        widget->FailStateWaits(failure);
        std::rethrow_exception(failure);
    }
}

::Engine::Task<> UIService::ShowInternal(WidgetPtr widget, bool animated) {
    const auto state = widget->State();
    // A repeated request joins the show in progress, or returns at once when the widget is already
    // shown, without starting the animation again.
    if (state == State::Showing || state == State::Shown) {
        co_await widget->AwaitShown();
        co_return;
    }
    if (state != State::Hidden && state != State::Created) {
        throw UITransitionException(state, State::Showing);
    }
    const auto tree = AssembleChildWidgets(*widget);
    // The whole tree is in Showing before the first Show call, so no widget runs its step next to
    // a relative still marked Hidden.
    for (const auto& w : tree) {
        w->SetCurrentState(State::Showing);
        _assistant->AssistPreShowing(*w);
    }
    std::vector<::Engine::Task<>> shows;
    shows.reserve(tree.size());
    for (const auto& w : tree) {
        shows.push_back(w->Show(animated));
    }
    auto together = AwaitTogether(std::move(shows));
        co_await std::move(together);
    for (const auto& w : PostOrder(*widget)) {
        _assistant->AssistAfterShowing(*w);
        w->SetCurrentState(State::Shown);
    }
}

::Engine::Task<> UIService::HideInternal(WidgetPtr widget, bool animated) {
    const auto state = widget->State();
    // Mirrors ShowInternal: a second hide waits for the first. Apart from that only Shown may be
    // hidden, so hiding during Showing fails with UITransitionException.
    if (state == State::Hidden || state == State::Hiding) {
        co_await widget->AwaitHidden();
        co_return;
    }
    if (state != State::Shown) {
        throw UITransitionException(state, State::Hiding);
    }
    const auto tree = AssembleChildWidgets(*widget);
    // States and assistant preparation cover the whole tree before any Hide call, and the Hide
    // calls then overlap.
    for (const auto& w : tree) {
        w->SetCurrentState(State::Hiding);
        _assistant->AssistPreHiding(*w);
    }
    std::vector<::Engine::Task<>> hides;
    hides.reserve(tree.size());
    for (const auto& w : tree) {
        hides.push_back(w->Hide(animated));
    }
    auto together = AwaitTogether(std::move(hides));
        co_await std::move(together);
    for (const auto& w : PostOrder(*widget)) {
        _assistant->AssistAfterHiding(*w);
        w->SetCurrentState(State::Hidden);
    }
}

::Engine::Task<> UIService::CloseInternal(WidgetPtr widget, bool animated) {
    const auto state = widget->State();
    // A second close waits for the one in progress, so the teardown below runs once per widget
    // even when a click and a closing condition both ask for it.
    if (state == State::Closing || state == State::Closed) {
        co_await widget->AwaitClosed();
        co_return;
    }
    if (state != State::Hidden && state != State::Shown) {
        throw UITransitionException(state, State::Closing);
    }
    // A hidden widget closes without animation even if the caller asked for one: with Hidden,
    // animated = true still gives Close(false).
    const bool isShown = state == State::Shown;
    const auto tree = AssembleChildWidgets(*widget);
    const auto postOrder = PostOrder(*widget);
    // Saved by tree index up front, because CompleteClose erases the registrations that
    // LayoutLoaded reads.
    std::vector<bool> loaded;
    loaded.reserve(tree.size());
    for (const auto& w : tree) {
        loaded.push_back(LayoutLoaded(*w));
    }

    std::exception_ptr failure;
    try {
        for (const auto& w : tree) {
            _assistant->AssistPreHiding(*w);
            _assistant->AssistPreClosing(*w);
        }
        std::vector<::Engine::Task<>> closes;
        closes.reserve(tree.size());
        for (const auto& w : tree) {
            w->SetCurrentState(State::Closing);
            closes.push_back(w->Close(animated && isShown));
        }
        auto together = AwaitTogether(std::move(closes));
        co_await std::move(together);
    } catch (...) {
        // Names the widget that was asked to close, even if one of its descendants raised the
        // failure.
        failure = std::make_exception_ptr(UIWidgetClosingException(typeid(*widget), std::current_exception()));
    }
    if (failure) {
        for (const auto& w : tree) {
            TryDisposeViewModel(w->ViewLayout());
        }
        widget->FailStateWaits(failure);
        std::rethrow_exception(failure);
    }

    // Every widget is de-initialised and released even when one fails; the first failure is
    // raised at the end.
    std::exception_ptr first;
    // Runs one teardown step and keeps only the first exception, so later steps still run.
    auto attempt = [&first](auto&& step) {
        try {
            step();
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    };
    // Announces Closed for the tree before any widget is de-initialized, so Closed handlers still
    // run against initialized widgets.
    for (const auto& w : postOrder) {
        attempt([&] { CompleteClose(*w); });
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto& w = tree[i];
        attempt([&] { w->DeInitialize(); });
        // Layouts handed in by the caller are left alone; only those the service loaded go back to
        // the factory.
        if (loaded[i]) {
            attempt([&] {
                if (auto* layout = w->ViewLayout()) {
                    _viewLayoutFactory->Release(layout);
                }
            });
        }
    }
    // Only the top of the closed tree is detached; its descendants go away together with it.
    if (auto parent = widget->Parent()) {
        attempt([&] { parent->UnregisterChildren(*widget); });
    }
    // Runs after the layouts are released, which is fine because the layout pointer serves only as
    // a lookup key here and is not dereferenced.
    for (const auto& w : tree) {
        attempt([&] { TryDisposeViewModel(w->ViewLayout()); });
        KeepUntilNextFrame(w);
    }
    if (first) {
        std::rethrow_exception(
            std::make_exception_ptr(UIWidgetDeInitializationException(typeid(*widget), first)));
    }
}

// The service's handlers are attached before Shown is announced, so a state handler that requests
// a close as soon as the widget is shown is already heard. CompleteClose must remove the same
// three.
void UIService::CompleteOpening(IUIWidget& widget) {
    _assistant->AssistAfterOpening(widget);
    _assistant->AssistAfterShowing(widget);
    widget.OnClosingConditionFired().Add<&UIService::HandleClosingCondition>(*this);
    widget.OnClosingRequested().Add<&UIService::HandleClosingRequest>(*this);
    widget.OnPointerClickDetected().Add<&UIService::HandleWidgetClickDetected>(*this);
    widget.SetCurrentState(State::Shown);
}

void UIService::CompleteClose(IUIWidget& widget) {
    _assistant->AssistAfterHiding(widget);
    _assistant->AssistAfterClosing(widget);
    // A raw pointer is enough: the caller's vector holds the widget while its root and registry
    // entries are dropped.
    const IUIWidget* closing = &widget;
    _rootWidgets.Remove([closing](const RootEntry& entry) { return entry.widget.get() == closing; });
    // Erased before Closed is announced, so a Closed handler that looks up this reference through
    // the service finds nothing.
    _widgets.erase(widget.Reference().get());
    widget.OnClosingConditionFired().Remove(
        ::Engine::Delegate<void(ClosingCondition&)>::From<&UIService::HandleClosingCondition>(*this));
    widget.OnClosingRequested().Remove(
        ::Engine::Delegate<void(IUIWidget&, bool)>::From<&UIService::HandleClosingRequest>(*this));
    widget.OnPointerClickDetected().Remove(
        ::Engine::Delegate<void(IUIWidget&, ::Engine::PointerEventData&)>::From<&UIService::HandleWidgetClickDetected>(
            *this));
    // Comes last because it wakes the waits for Closed and calls outside handlers, which should
    // see the bookkeeping finished.
    widget.SetCurrentState(State::Closed);
}

void UIService::TryDisposeViewModel(const UIViewLayout* layout) {
    // Not finding an entry is normal: the caller supplied the view model, or it has been disposed
    // already.
    auto it = _trackedViewModels.find(layout);
    if (it == _trackedViewModels.end()) {
        return;
    }
    // Moved out and erased before Dispose, so a nested call can't dispose it twice and the layout
    // is free for a new view model even if Dispose throws.
    auto viewModel = std::move(it->second);
    _trackedViewModels.erase(it);
    viewModel->Dispose();
}

bool UIService::LayoutLoaded(const IUIWidget& widget) const {
    auto it = _widgets.find(widget.Reference().get());
    // An unregistered widget answers false, so ask before CompleteClose or UndoAssembly erases it.
    return it != _widgets.end() && it->second.layoutLoaded;
}

// Gathers the widget and its descendants in Traverse's order as owning pointers, so flows can wait
// without the widgets being freed or the walk being disturbed. Not to be confused with the widget
// method of the same name, which AssembleWidget calls to create children.
std::vector<std::shared_ptr<IUIWidget>> UIService::AssembleChildWidgets(IUIWidget& root) {
    std::vector<WidgetPtr> tree;
    root.Traverse([&tree](IUIWidget& w) { tree.push_back(w.shared_from_this()); });
    return tree;
}

std::vector<std::shared_ptr<IUIWidget>> UIService::PostOrder(IUIWidget& root) {
    std::vector<WidgetPtr> tree;
    root.InverseTraverse([&tree](IUIWidget& w) { tree.push_back(w.shared_from_this()); });
    return tree;
}

// ---------------------------------------------------------------- the public flows

std::shared_ptr<IUIWidget> UIService::Find(const ReferencePtr& reference) const {
    if (!reference) {
        return nullptr;
    }
    // Knows only registered widgets, so a closed one gives null even while something still holds
    // it.
    auto it = _widgets.find(reference.get());
    return it == _widgets.end() ? nullptr : it->second.widget;
}

std::shared_ptr<IUIWidget> UIService::Require(const ReferencePtr& reference, State wanted) {
    // Asks the reference itself, not _widgets, so a closed widget that is still alive reaches the
    // flow and is judged there by its state.
    auto widget = reference ? reference->Widget() : nullptr;
    if (!widget) {
        throw UITransitionException(State::None, wanted);
    }
    return widget;
}

void UIService::Show(const ReferencePtr& reference, bool animated) {
    ShowAsync(reference, animated).Forget();
}

void UIService::Hide(const ReferencePtr& reference, bool animated) {
    HideAsync(reference, animated).Forget();
}

::Engine::Task<> UIService::ShowAsync(ReferencePtr reference, bool animated) {
    // The flow owns the widget pointer it is given, so the reference may go away while the flow is
    // running.
    auto show = ShowInternal(Require(reference, State::Showing), animated);
    co_await std::move(show);
}

::Engine::Task<> UIService::HideAsync(ReferencePtr reference, bool animated) {
    auto hide = HideInternal(Require(reference, State::Hiding), animated);
    co_await std::move(hide);
}

void UIService::Close(const ReferencePtr& reference, bool animated) {
    CloseAsync(reference, animated).Forget();
}

::Engine::Task<> UIService::CloseAsync(ReferencePtr reference, bool animated) {
    // A null reference is an error, unlike a reference whose widget is gone, which succeeds
    // quietly below.
    if (!reference) {
        throw UITransitionException(State::None, State::Closing);
    }
    // A widget disappears only after its close: closing it again is done already.
    if (auto widget = reference->Widget()) {
        auto close = CloseInternal(std::move(widget), animated);
        co_await std::move(close);
    }
}

void UIService::CloseAll() {
    // Walks RootSnapshot's result because closing removes entries from _rootWidgets during the
    // loop. Each close is forgotten, so a root that can't be closed yet doesn't stop the others.
    for (const auto& root : RootSnapshot()) {
        CloseInternal(root.widget, false).Forget();
    }
}

::Engine::Task<> UIService::CloseAllAsync() {
    // Closes one root at a time and, unlike CloseAll, ends at the first failure, leaving the
    // remaining roots open.
    for (const auto& root : RootSnapshot()) {
        auto close = CloseInternal(root.widget, false);
        co_await std::move(close);
    }
}

void UIService::HideActiveWidgets() {
    // Roots that are neither shown nor hiding nor hidden fail in their own forgotten task and
    // don't affect the rest.
    for (const auto& root : RootSnapshot()) {
        HideInternal(root.widget, false).Forget();
    }
}

void UIService::ShowActiveWidgets() {
    for (const auto& root : RootSnapshot()) {
        ShowInternal(root.widget, false).Forget();
    }
}

void UIService::AddEventHandler(const ReferencePtr& reference, const Handler& handler) {
    // A reference that is null or no longer registered is ignored, so callers may add or remove
    // handlers late.
    if (auto widget = Find(reference)) {
        widget->AddStateChangedHandler(handler);
    }
}

void UIService::RemoveEventHandler(const ReferencePtr& reference, const Handler& handler) {
    if (auto widget = Find(reference)) {
        widget->RemoveStateChangedHandler(handler);
    }
}

void UIService::KeepUntilNextFrame(WidgetPtr widget) {
    // The delay lets code still running inside the widget finish, and lets state waits, which poll
    // once per frame through a weak pointer, see Closed instead of a freed widget.
    _closedWidgets.push_back(std::move(widget));
    // One pending release serves all widgets closed before it runs: three closes in a frame add
    // three entries but start one wait.
    if (!_releaseScheduled) {
        _releaseScheduled = true;
        ReleaseClosedWidgets(_lifetime.Token()).Forget();
    }
}

::Engine::Task<> UIService::ReleaseClosedWidgets(::Engine::CancellationToken token) {
    // The token is cancelled by the destructor, so the code below does not touch members of a
    // destroyed service.
    auto next = ::Engine::Tasks::NextFrame(::Engine::Tasks::PlayerLoopTiming::Update, token);
    co_await std::move(next);
    // Reset before the list is cleared, so a close triggered by a widget's destruction can
    // schedule the next round.
    _releaseScheduled = false;
    // Swapped, so both lists keep their room; widgets closed meanwhile wait for the next round.
    _releasing.swap(_closedWidgets);
    _releasing.clear();
}

// ---------------------------------------------------------------- handlers

void UIService::HandleClosingCondition(ClosingCondition& condition) {
    // Goes through the reference, so a condition that fires after its widget has gone does
    // nothing.
    Close(condition.Reference(), condition.Animated());
}

void UIService::HandleClosingRequest(IUIWidget& widget, bool animated) {
    // shared_from_this gives the flow its own hold on the widget, which must last beyond this
    // event call.
    CloseInternal(widget.shared_from_this(), animated).Forget();
}

void UIService::HandleWidgetClickDetected(IUIWidget& container, ::Engine::PointerEventData& data) {
    if (!_onClickDetected.IsEmpty()) {
        // Passes the reference rather than the widget, the same handle that callers of Open
        // received.
        _onClickDetected.Invoke(container.Reference(), data);
    }
}

void UIService::HandleRootClickDetected(::Engine::PointerEventData& data) {
    if (!_onRootClickDetected.IsEmpty()) {
        _onRootClickDetected.Invoke(data);
    }
}

}  // namespace KalvoraGames::UISystem
