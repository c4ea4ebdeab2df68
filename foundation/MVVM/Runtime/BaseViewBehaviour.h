/*
 * Gives derived behaviours typed access to a model and layout that arrive through the untyped
 * IViewBehaviour interface. Construct checks and converts both once, so later code needs no casts.
 * The SetLayoutParent forms share one helper that moves the layout and returns its transform, or
 * null when there is nothing to move.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Transform.h"
#include "foundation/MVVM/Runtime/IViewBehaviour.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"

namespace KalvoraGames::MVVM {

// Holds the typed model and layout of a behaviour and places its layout in the scene.
template <class TViewLayout, class TViewModel>
class BaseViewBehaviour : public IViewBehaviour {
    // Qualified with MVVM:: because the member function ViewLayout() below has the same name as
    // the type and would hide it.
    static_assert(std::is_base_of_v<MVVM::ViewLayout, TViewLayout>, "TViewLayout must be a ViewLayout");
    static_assert(std::is_base_of_v<IViewModel, TViewModel>, "TViewModel must be an IViewModel");

public:
    // Stores the factories, then the model as a TViewModel, then the layout as a
    // TViewLayout. Absent ones stay absent; one of another type throws
    // InvalidOperationException ("Unable to cast ...").
    void Construct(IViewBehaviourFactory* viewBehaviourFactory, IViewLayoutFactory* viewLayoutFactory,
                   std::shared_ptr<IViewModel> viewModel, MVVM::ViewLayout* layout) final {
        // Set before the casts, so the factories are already replaced if one of the casts throws.
        _viewBehaviourFactory = viewBehaviourFactory;
        _viewLayoutFactory = viewLayoutFactory;
        std::shared_ptr<TViewModel> typedModel;
        if (viewModel) {
            // The typed pointer shares ownership with the one passed in; a null result here means
            // a wrong type, as an absent model was ruled out above.
            typedModel = std::dynamic_pointer_cast<TViewModel>(viewModel);
            if (!typedModel) {
                throw CastError(::Engine::RuntimeTypeName(*viewModel), ::Engine::TypeName<TViewModel>());
            }
        }
        // The model is stored before the layout is checked: if the layout has the wrong type, the
        // new model stays while the old layout is kept.
        _viewModel = std::move(typedModel);
        TViewLayout* typedLayout = nullptr;
        if (layout != nullptr) {
            typedLayout = dynamic_cast<TViewLayout*>(layout);
            if (typedLayout == nullptr) {
                throw CastError(::Engine::RuntimeTypeName(*layout), ::Engine::TypeName<TViewLayout>());
            }
        }
        _viewLayout = ::Engine::Ref<TViewLayout>(typedLayout);
    }

    // Re-parents the layout keeping its world pose, then sets what is given, in order: local
    // position, local Euler angles (degrees), local scale. Nothing without a layout.
    void SetLayoutParent(::Engine::Transform* parent) final { Reparent(parent); }
    // Only the position is replaced; rotation and scale keep what the world-preserving move worked
    // out.
    void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition) final {
        if (auto* t = Reparent(parent)) {
            t->SetLocalPosition(localPosition);
        }
    }
    void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition,
                         const ::Engine::Vector3& localEulerAngles) final {
        // The move comes first because local values are relative to the parent; set earlier, they
        // would be recomputed by the move.
        if (auto* t = Reparent(parent)) {
            t->SetLocalPosition(localPosition);
            t->SetLocalEulerAngles(localEulerAngles);
        }
    }
    void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition,
                         const ::Engine::Vector3& localEulerAngles,
                         const ::Engine::Vector3& localScale) final {
        if (auto* t = Reparent(parent)) {
            t->SetLocalPosition(localPosition);
            t->SetLocalEulerAngles(localEulerAngles);
            t->SetLocalScale(localScale);
        }
    }

protected:
    // A reference to the member itself: it shows a later SetViewModel, so copy the pointer to keep
    // the present model.
    const std::shared_ptr<TViewModel>& ViewModel() const { return _viewModel; }
    void SetViewModel(std::shared_ptr<TViewModel> viewModel) { _viewModel = std::move(viewModel); }
    // The layout, or null when absent or destroyed.
    TViewLayout* ViewLayout() const { return _viewLayout.Get(); }
    // Only replaces the reference; the former layout is not handed back to the layout factory.
    void SetViewLayout(TViewLayout* layout) { _viewLayout = ::Engine::Ref<TViewLayout>(layout); }
    IViewBehaviourFactory* ViewBehaviourFactory() const { return _viewBehaviourFactory; }
    IViewLayoutFactory* ViewLayoutFactory() const { return _viewLayoutFactory; }

private:
    // Returns the exception rather than throwing it, so the throw stays visible in Construct.
    static ::Engine::InvalidOperationException CastError(const std::string& from, const std::string& to) {
        return ::Engine::InvalidOperationException("Unable to cast object of type '" + from + "' to type '" +
                                                   to + "'.");
    }

    ::Engine::Transform* Reparent(::Engine::Transform* parent) {
        // One null check covers both a layout that was never given and one that the scene has
        // since destroyed.
        auto* layout = _viewLayout.Get();
        if (layout == nullptr) {
            return nullptr;
        }
        auto& t = layout->transform();
        t.SetParent(parent, true);
        return &t;
    }

    // The model is kept alive by this shared pointer, whereas the layout is only referred to.
    std::shared_ptr<TViewModel> _viewModel;
    ::Engine::Ref<TViewLayout> _viewLayout;
    IViewBehaviourFactory* _viewBehaviourFactory = nullptr;
    IViewLayoutFactory* _viewLayoutFactory = nullptr;
};

}  // namespace KalvoraGames::MVVM
