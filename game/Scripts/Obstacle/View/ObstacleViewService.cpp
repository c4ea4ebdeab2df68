/*
 * Keeps one view per obstacle logic and updates them all from the frame loop. LogicCreated builds
 * a view model over the transform reference, and CreateBehaviour joins it to a layout through the
 * factory and stores the result under its logic. HandleOnUpdate then drives the stored behaviours,
 * and LogicDisposed removes and de-initialises one of them. Dispose ends all remaining views
 * before it leaves the loop and destroys the root object that pooled layouts hang under.
 */
#include "game/Scripts/Obstacle/View/ObstacleViewService.h"

#include <algorithm>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Obstacle/View/ObstacleViewModel.h"

namespace KalvoraGames::Zelvane {

ObstacleViewService::ObstacleViewService(Engine::Transform* parent,
                                         std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                                         std::shared_ptr<MVVM::IViewBehaviourFactory> viewBehaviourFactory,
                                         std::shared_ptr<IGameLoopService> gameLoopService)
    : _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _viewBehaviourFactory(std::move(viewBehaviourFactory)),
      _gameLoopService(std::move(gameLoopService)) {
    auto root = Engine::SceneObject::Create("ObstacleViewService");
    root->transform().SetParent(parent, true);
    _layoutParent = Engine::Ref<Engine::SceneObject>(root);
    // The loop is used without a null check, so this service needs a real one. The handler
    // captures this, which is why Dispose must remove it before the service goes away.
    _updateHandler = _gameLoopService->AddUpdate(IGameLoopService::EOrderName::ObstacleViewService,
                                                 [this](float deltaTime) { HandleOnUpdate(deltaTime); });
    _state = EState::Inited;
}

ObstacleViewService::~ObstacleViewService() {
    Dispose();
}

void ObstacleViewService::LogicCreated(const std::shared_ptr<ObstacleLogic>& logic,
                                       const ConfigTables::ObstacleViewConfig& config,
                                       std::shared_ptr<const ITransformReference> transformReference) {
    // The model is made first because the pool request below takes its starting pose from it. The
    // reference is copied, not moved, since its scale is still read at the end of this method.
    auto viewModel = std::make_shared<ObstacleViewModel>(transformReference);
    Engine::SceneObject* root = _layoutParent.Get();
    // If the root object is gone, the layout is requested and later attached with a null parent.
    Engine::Transform* parent = root == nullptr ? nullptr : &root->transform();
    auto* layout = _sceneObjectPoolService->Get<ObstacleViewLayout>(config.AssetKey(), viewModel->Position(),
                                                                    viewModel->Rotation(), parent);
    if (layout == nullptr) {
        throw Engine::InvalidOperationException("Obstacle view template '" + config.AssetKey() +
                                                "' has no ObstacleViewLayout");
    }
    auto behaviour = CreateBehaviour(logic, viewModel, *layout);
    // Comes after CreateBehaviour because InitLayout works on the layout that the factory has
    // given to the behaviour. Placed layouts skip this call, which is how they keep their own
    // name, scale and parent.
    behaviour->InitLayout(parent, transformReference->Scale());
}

void ObstacleViewService::LogicCreated(const std::shared_ptr<ObstacleLogic>& logic,
                                       ObstacleViewLayout& layout,
                                       std::shared_ptr<const ITransformReference> transformReference) {
    CreateBehaviour(logic, std::make_shared<ObstacleViewModel>(std::move(transformReference)), layout);
}

std::shared_ptr<ObstacleViewBehaviour> ObstacleViewService::CreateBehaviour(
    const std::shared_ptr<ObstacleLogic>& logic, std::shared_ptr<MVVM::IViewModel> viewModel,
    ObstacleViewLayout& layout) {
    auto behaviour = _viewBehaviourFactory->Create<ObstacleViewBehaviour>(std::move(viewModel), &layout);
    if (behaviour == nullptr) {
        throw Engine::InvalidOperationException("The view behaviour factory made no ObstacleViewBehaviour");
    }
    // Completes at once: the behaviour has nothing to wait for.
    behaviour->Initialize().Forget();
    // Logics are matched by pointer identity, not by content, with a linear search that leaves the
    // creation order of the list intact.
    const auto it = std::find_if(_viewBehaviours.begin(), _viewBehaviours.end(),
                                 [&logic](const auto& entry) { return entry.first == logic; });
    if (it != _viewBehaviours.end()) {
        it->second = behaviour;
    } else {
        _viewBehaviours.emplace_back(logic, behaviour);
    }
    return behaviour;
}

void ObstacleViewService::LogicDisposed(const std::shared_ptr<ObstacleLogic>& logic) {
    const auto it = std::find_if(_viewBehaviours.begin(), _viewBehaviours.end(),
                                 [&logic](const auto& entry) { return entry.first == logic; });
    // An unknown logic is ignored. This covers a second call for the same logic and calls that
    // arrive after Dispose has emptied the list.
    if (it == _viewBehaviours.end()) {
        return;
    }
    // The copy keeps the behaviour alive once its entry is erased. Erasing first means the view is
    // already out of the update list when it is de-initialised.
    auto behaviour = it->second;
    _viewBehaviours.erase(it);
    behaviour->DeInitialize();
}

void ObstacleViewService::HandleOnUpdate(float deltaTime) {
    for (const auto& entry : _viewBehaviours) {
        entry.second->OnUpdate(deltaTime);
    }
}

void ObstacleViewService::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Set before any work, so a nested call, or the destructor's call after an explicit Dispose,
    // returns at once.
    _state = EState::Disposed;
    // The list is moved out before the loop, so a LogicDisposed call made during de-initialisation
    // finds no entry and cannot disturb the iteration.
    const auto behaviours = std::move(_viewBehaviours);
    _viewBehaviours.clear();
    for (const auto& entry : behaviours) {
        entry.second->DeInitialize();
    }
    if (_updateHandler != nullptr) {
        _gameLoopService->RemoveUpdate(_updateHandler);
        _updateHandler = nullptr;
    }
    // Destroyed only after the views have been de-initialised, while the parent of their pooled
    // layouts still existed.
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
}

}  // namespace KalvoraGames::Zelvane
