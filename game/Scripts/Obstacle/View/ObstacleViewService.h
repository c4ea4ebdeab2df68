#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/MVVM/Runtime/IViewBehaviourFactory.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"
#include "game/Scripts/Obstacle/View/IObstacleViewService.h"
#include "game/Scripts/Obstacle/View/ObstacleViewBehaviour.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// The obstacles' views under a root object "ObstacleViewService" attached to the given
// parent; every view follows its obstacle's drawn pose in the frame loop under the
// ObstacleViewService slot.
class ObstacleViewService final : public IObstacleViewService {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    using Factory = Engine::DI::Factory<ObstacleViewService, Engine::Transform*>;
    using Inject = Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ISceneObjectPoolService,
                                    MVVM::IViewBehaviourFactory, IGameLoopService>;

    ObstacleViewService(Engine::Transform* parent,
                        std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                        std::shared_ptr<MVVM::IViewBehaviourFactory> viewBehaviourFactory,
                        std::shared_ptr<IGameLoopService> gameLoopService);
    ~ObstacleViewService() override;

    // The layout comes from the pool at the pose's world position and rotation, under the
    // root, named after its template and scaled by the pose.
    void LogicCreated(const std::shared_ptr<ObstacleLogic>& logic,
                      const ConfigTables::ObstacleViewConfig& config,
                      std::shared_ptr<const ITransformReference> transformReference) override;
    // The placed layout keeps its parent, name and scale.
    void LogicCreated(const std::shared_ptr<ObstacleLogic>& logic, ObstacleViewLayout& layout,
                      std::shared_ptr<const ITransformReference> transformReference) override;
    // De-initialises the logic's view (its layout goes back through the layout factory).
    void LogicDisposed(const std::shared_ptr<ObstacleLogic>& logic) override;
    // De-initialises every view, leaves the loop and destroys the root; once.
    void Dispose() override;

    EState State() const { return _state; }
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }
    std::size_t ViewCount() const { return _viewBehaviours.size(); }

private:
    std::shared_ptr<ObstacleViewBehaviour> CreateBehaviour(const std::shared_ptr<ObstacleLogic>& logic,
                                                           std::shared_ptr<MVVM::IViewModel> viewModel,
                                                           ObstacleViewLayout& layout);
    void HandleOnUpdate(float deltaTime);

    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<MVVM::IViewBehaviourFactory> _viewBehaviourFactory;
    std::shared_ptr<IGameLoopService> _gameLoopService;
    // Keyed by logic; kept in creation order so views move in a fixed order.
    std::vector<std::pair<std::shared_ptr<ObstacleLogic>, std::shared_ptr<ObstacleViewBehaviour>>>
        _viewBehaviours;
    IGameLoopService::Handler _updateHandler;
    Engine::Ref<Engine::SceneObject> _layoutParent;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
