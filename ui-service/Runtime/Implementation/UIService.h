#pragma once

#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"
#include "foundation/MVVM/Runtime/IViewModelFactory.h"
#include "ui-service/Runtime/Assistants/RootAssistant.h"
#include "ui-service/Runtime/Core/IInputProvider.h"
#include "ui-service/Runtime/Core/IUIService.h"
#include "ui-service/Runtime/Core/IUIWidgetFactory.h"
#include "ui-service/Runtime/Helpers/SlotList.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::UISystem {

// The UI service: creates widgets, assembles each with its layout and view model into trees,
// drives whole trees through their flows, places them on the layers through its assistants,
// turns clicks into the input events closing conditions listen to, and passes pool warming
// through to the layouts' pool.
//
// Registries: every widget from its creation until its close completes (`_widgets`), the roots
// of the trees (`_rootWidgets`, in the order of a hashed collection), and the view models the
// service made itself (`_trackedViewModels`, disposed when their tree closes). A closed widget
// is kept until a later frame, so a widget closed from its own callback outlives the callback.
//
// Beyond the plain flows: a failed assembly is undone (registrations, service-made view model,
// loaded layout) before its failure passes on; a keyed child whose layout arrives after its
// parent opened is opened then; closing de-initialises and releases every widget of the tree
// even when one fails; waits on a widget whose flow failed end with that failure. Layouts
// given as facades belong to their parent's layout and are never handed to the layout factory.
class UIService : public virtual IUIService, public IInputProvider {
public:
    UIService(std::shared_ptr<MVVM::IViewLayoutFactory> viewLayoutFactory,
              std::shared_ptr<MVVM::IViewModelFactory> viewModelFactory,
              std::shared_ptr<Pooling::IPoolWarmer> poolWarmer, UICanvasHolder& canvasHolder,
              std::shared_ptr<IUIWidgetFactory> uiWidgetFactory = nullptr);
    ~UIService() override;
    UIService(const UIService&) = delete;
    UIService& operator=(const UIService&) = delete;

    // ---- IInputProvider ----
    ::Engine::EventHandle<const ReferencePtr&, ::Engine::PointerEventData&>& OnClickDetected() override {
        return _onClickDetected;
    }
    ::Engine::EventHandle<::Engine::PointerEventData&>& OnRootClickDetected() override {
        return _onRootClickDetected;
    }

    // ---- IPoolWarmer, passed through ----
    Pooling::PoolInfo PoolInfo() const override { return _poolWarmer->PoolInfo(); }
    ::Engine::Task<> PreWarmPoolAsync(const Pooling::PoolWarmingParameters& parameters,
                                      Pooling::PoolProgressSink progress = nullptr) override {
        return _poolWarmer->PreWarmPoolAsync(parameters, std::move(progress));
    }
    ::Engine::Task<> CacheAssetPrototypesAsync(std::vector<std::string> assetKeys,
                                               Pooling::PoolProgressSink progress = nullptr) override {
        return _poolWarmer->CacheAssetPrototypesAsync(std::move(assetKeys), std::move(progress));
    }
    void ReleasePool(const Pooling::PoolWarmingParameters& keyCapacityPairs) override {
        _poolWarmer->ReleasePool(keyCapacityPairs);
    }
    void ReleasePool(std::optional<std::vector<std::string>> keys) override {
        _poolWarmer->ReleasePool(std::move(keys));
    }

    // ---- the public flows ----
    void Show(const ReferencePtr& reference, bool animated) override;
    void Hide(const ReferencePtr& reference, bool animated) override;
    ::Engine::Task<> ShowAsync(ReferencePtr reference, bool animated) override;
    ::Engine::Task<> HideAsync(ReferencePtr reference, bool animated) override;
    void CloseAll() override;
    ::Engine::Task<> CloseAllAsync() override;
    void Close(const ReferencePtr& reference, bool animated) override;
    ::Engine::Task<> CloseAsync(ReferencePtr reference, bool animated) override;
    void AddEventHandler(const ReferencePtr& reference, const Handler& handler) override;
    void RemoveEventHandler(const ReferencePtr& reference, const Handler& handler) override;
    void HideActiveWidgets() override;
    void ShowActiveWidgets() override;

    // For tests and diagnostics: how many widgets, roots and service-made view models are held.
    std::size_t WidgetCount() const noexcept { return _widgets.size(); }
    std::size_t RootWidgetCount() const noexcept { return _rootWidgets.Count(); }
    std::size_t TrackedViewModelCount() const noexcept { return _trackedViewModels.size(); }

private:
    using WidgetPtr = std::shared_ptr<IUIWidget>;
    struct Registration {
        WidgetPtr widget;
        // The layout came from the layout factory (by key), so it goes back to it.
        bool layoutLoaded = false;
    };
    struct RootEntry {
        ReferencePtr reference;
        WidgetPtr widget;
    };
    enum class Kinds { EmbeddedOnly, AllButEmbedded };

    // ---- the cores of the generic operations ----
    WidgetPtr CreateEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) override;
    WidgetPtr OpenEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) override;
    ::Engine::Task<WidgetPtr> OpenEmbeddedWidgetAsyncCore(WidgetType type, WidgetArguments arguments) override;
    ReferencePtr OpenCore(const WidgetType& type, WidgetArguments arguments) override;
    ::Engine::Task<ReferencePtr> OpenAsyncCore(WidgetType type, WidgetArguments arguments) override;

    // Creation with the kind test made before the widget is registered.
    ReferencePtr CreateChecked(const WidgetType& type, const WidgetArguments& arguments, Kinds kinds);
    ReferencePtr CreateInternal(const WidgetType& type, const LayoutKey& viewLayoutKey, UIViewLayout* viewLayout,
                                const Handler& handler, Kinds kinds);
    WidgetPtr MakeWidget(const WidgetType& type) const;
    static void TestKind(const IUIWidget& widget, Kinds kinds);

    // What an assembly has done so far, for its undo.
    struct AssemblyProgress {
        UIViewLayout* layout = nullptr;
        bool layoutLoaded = false;
        bool viewModelMade = false;
        bool registered = false;
        WidgetPtr parent;
    };
    ::Engine::Task<> AssembleWidget(ReferencePtr reference, WidgetArguments arguments, bool openWhenLate);
    UIViewLayout* TakeLayout(MVVM::ViewLayout* loaded);
    WidgetPtr LiveParent(const ReferencePtr& parent) const;
    std::shared_ptr<MVVM::IViewModel> MakeViewModel(UIViewLayout& layout);
    void UndoAssembly(const WidgetPtr& widget, const AssemblyProgress& progress, const std::exception_ptr& failure);
    void OpenIfLate(const WidgetPtr& widget, const WidgetPtr& parent);
    ::Engine::Task<> OpenAfterParent(WidgetPtr widget, WidgetPtr parent);

    // ---- the flows ----
    ::Engine::Task<> OpenInternalAsync(WidgetPtr widget, ::Engine::Task<> assembly);
    ::Engine::Task<> ShowInternal(WidgetPtr widget, bool animated);
    ::Engine::Task<> HideInternal(WidgetPtr widget, bool animated);
    ::Engine::Task<> CloseInternal(WidgetPtr widget, bool animated);
    static ::Engine::Task<> AwaitTogether(std::vector<::Engine::Task<>> tasks);
    void CompleteOpening(IUIWidget& widget);
    void CompleteClose(IUIWidget& widget);
    void TryDisposeViewModel(const UIViewLayout* layout);
    bool LayoutLoaded(const IUIWidget& widget) const;

    // The subtree in pre-order (the tree list) and in post-order.
    static std::vector<WidgetPtr> AssembleChildWidgets(IUIWidget& root);
    static std::vector<WidgetPtr> PostOrder(IUIWidget& root);
    WidgetPtr Find(const ReferencePtr& reference) const;
    // The widget of a live reference; UITransitionException(None, wanted) otherwise.
    static WidgetPtr Require(const ReferencePtr& reference, IUIWidget::UIWidgetState wanted);
    std::vector<RootEntry> RootSnapshot() const { return _rootWidgets.Snapshot(); }
    void KeepUntilNextFrame(WidgetPtr widget);
    ::Engine::Task<> ReleaseClosedWidgets(::Engine::CancellationToken token);

    // ---- the handlers the open flow subscribes on every widget it opens ----
    void HandleClosingCondition(ClosingCondition& condition);
    void HandleClosingRequest(IUIWidget& widget, bool animated);
    void HandleWidgetClickDetected(IUIWidget& container, ::Engine::PointerEventData& data);
    void HandleRootClickDetected(::Engine::PointerEventData& data);

    std::unique_ptr<Assistant> _assistant;
    UICanvasHolder& _canvasHolder;
    SlotList<RootEntry> _rootWidgets;
    std::unordered_map<const UIViewLayout*, std::shared_ptr<MVVM::IViewModel>> _trackedViewModels;
    std::shared_ptr<IUIWidgetFactory> _uiWidgetFactory;
    std::shared_ptr<MVVM::IViewLayoutFactory> _viewLayoutFactory;
    std::shared_ptr<MVVM::IViewModelFactory> _viewModelFactory;
    std::unordered_map<const UIReference*, Registration> _widgets;
    ::Engine::Event<const ReferencePtr&, ::Engine::PointerEventData&> _onClickDetected;
    ::Engine::Event<::Engine::PointerEventData&> _onRootClickDetected;
    std::shared_ptr<Pooling::IPoolWarmer> _poolWarmer;

    std::vector<::Engine::Subscription> _panelSubscriptions;
    std::vector<WidgetPtr> _closedWidgets;
    std::vector<WidgetPtr> _releasing;
    bool _releaseScheduled = false;
    ::Engine::CancellationTokenSource _lifetime;
};

}  // namespace KalvoraGames::UISystem
