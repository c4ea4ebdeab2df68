#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Tasks/Task.h"

namespace Engine {
class Transform;
}

namespace KalvoraGames::MVVM {

class IViewBehaviourFactory;
class IViewLayoutFactory;
class IViewModel;
class ViewLayout;

// Binds one layout to one view model, with an asynchronous initialise / de-initialise
// lifecycle. Behaviours are made by an IViewBehaviourFactory and held by shared_ptr.
class IViewBehaviour : public std::enable_shared_from_this<IViewBehaviour> {
public:
    virtual ~IViewBehaviour() = default;

    // The factories are not owned and must outlive the behaviour; either may be null.
    virtual void Construct(IViewBehaviourFactory* viewBehaviourFactory, IViewLayoutFactory* viewLayoutFactory,
                           std::shared_ptr<IViewModel> viewModel, ViewLayout* layout) = 0;
    virtual void SetLayoutParent(::Engine::Transform* parent) = 0;
    virtual void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition) = 0;
    virtual void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition,
                                 const ::Engine::Vector3& localEulerAngles) = 0;
    virtual void SetLayoutParent(::Engine::Transform* parent, const ::Engine::Vector3& localPosition,
                                 const ::Engine::Vector3& localEulerAngles,
                                 const ::Engine::Vector3& localScale) = 0;
    virtual ::Engine::Task<> Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace KalvoraGames::MVVM
