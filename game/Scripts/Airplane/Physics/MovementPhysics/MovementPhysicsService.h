#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/DI/Factory.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"

namespace KalvoraGames::Zelvane {

// Creates, steps and disposes the movement bodies of a race, and owns the invisible
// walls that stop them just outside the track's edges. Everything it makes lives under
// its root object "MovementPhysicsService".
class MovementPhysicsService final : public virtual KalvoraGames::IDisposable {
public:
    // A box collider on its own "MovementWall" object, layer 6.
    class Wall final {
    public:
        Wall(Engine::Transform& parent, const Engine::Vector3& center, const Engine::Vector3& size);
        Engine::BoxCollider* Box() const { return _box.Get(); }
        void Destroy();

    private:
        Engine::Ref<Engine::BoxCollider> _box;
    };

    using Factory = Engine::DI::Factory<MovementPhysicsService, Engine::Transform*>;
    using Inject =
        Engine::DI::Deps<Engine::DI::Arg<Engine::Transform*>, ITrackService, ISceneObjectPoolService>;

    MovementPhysicsService(Engine::Transform* parent, std::shared_ptr<ITrackService> trackService,
                           std::shared_ptr<ISceneObjectPoolService> poolService);
    ~MovementPhysicsService() override;

    std::shared_ptr<MovementPhysicsController> CreateController(
        const ConfigTables::AirplanePhysConfig& config,
        const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
        std::shared_ptr<ICheatConfig> cheatConfig, std::shared_ptr<SpeedReference> speedReference,
        const std::string& pilotName,
        std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
        std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector);
    void Simulate(float deltaTime);
    // Removes it from the list (when there) and disposes it.
    void DisposeController(const std::shared_ptr<MovementPhysicsController>& controller);
    // Two walls of size (W, W, 1.2 L) centred at (-W, 0, L/2) and (W, 0, L/2); each call
    // adds two more.
    void CreateWalls();
    void DestroyWalls();
    const std::vector<std::shared_ptr<MovementPhysicsController>>& Controllers() const {
        return _controllers;
    }
    const std::vector<Wall>& Walls() const { return _walls; }
    Engine::SceneObject* Root() const { return _layoutParent.Get(); }

    // Disposes every controller, destroys the walls and the root; a second call does nothing.
    void Dispose() override;

private:
    Engine::Ref<Engine::SceneObject> _layoutParent;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ISceneObjectPoolService> _poolService;
    std::vector<Wall> _walls;
    std::vector<std::shared_ptr<MovementPhysicsController>> _controllers;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
