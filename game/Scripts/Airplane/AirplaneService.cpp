/*
 * Creates, tracks and disposes the planes of a race. CreateLogic looks up the config rows, has the
 * physics and sound services build their controllers, joins them in an AirplaneLogic, and then
 * starts the pilot and the view; _logics lists the finished planes. Two fixed-update handlers work
 * on that list: one registers touched colliders, the other emits a crash event for planes with
 * registered collisions. Crash handlers may dispose planes, so loops that can reach DisposeLogic
 * run over a copy of the list.
 */
#include "game/Scripts/Airplane/AirplaneService.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Extensions/ArrayExtension.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Airplane/Ids/MovementModifiersClampConfigs.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

namespace {

// The class is final, so the exact type test is the cast, without a walk of the hierarchy or
// a copy of the pointer (asked of every plane in every step).
const AirplaneLogic* AsAirplaneLogic(const IAirplaneLogic* logic) {
    // The null test has to come first: typeid of a dereferenced null pointer throws
    // std::bad_typeid.
    return logic != nullptr && typeid(*logic) == typeid(AirplaneLogic)
               ? static_cast<const AirplaneLogic*>(logic)
               : nullptr;
}

}  // namespace

AirplaneService::AirplaneService(
    const PhysicsServiceFactory& airplanePhysicsServiceFactory,
    const ViewServiceFactory& airplaneViewServiceFactory,
    const SoundServiceFactory& airplaneSoundServiceFactory, std::shared_ptr<ITrackService> trackService,
    std::shared_ptr<IGameLoopService> gameLoopService,
    std::shared_ptr<CollisionRegistry::ICollisionRegistryService> collisionRegistryService,
    std::shared_ptr<IInterpolationService> interpolationService,
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService, std::shared_ptr<IGameEvents> gameEvents)
    : _gameLoopService(std::move(gameLoopService)),
      _trackService(std::move(trackService)),
      _collisionRegistryService(std::move(collisionRegistryService)),
      _interpolationService(std::move(interpolationService)),
      _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _gameEvents(std::move(gameEvents)) {
    // The root object comes before the factories, as the physics and view services are built with
    // its transform.
    auto root = Engine::SceneObject::Create("AirplaneService", nullptr);
    _layoutParent = root;
    _airplanePhysicsService = airplanePhysicsServiceFactory(&root->transform());
    _airplaneViewService = airplaneViewServiceFactory(&root->transform());
    _airplaneSoundService = airplaneSoundServiceFactory();
    // Checked before the handlers below are added, so a refused construction leaves no callback
    // holding this.
    if (_airplanePhysicsService == nullptr || _airplaneViewService == nullptr ||
        _airplaneSoundService == nullptr) {
        throw Engine::ArgumentException("AirplaneService: a service factory gave no service");
    }
    // Both callbacks capture a bare this, so Dispose must remove them before the service goes
    // away. The returned handles are kept for that purpose.
    _registerCollisionsHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AirplaneRegisterCollisions,
                                         [this](float deltaTime) { HandleRegisterCollisions(deltaTime); });
    _resolveCollisionsHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AirplaneResolveCollisions,
                                         [this](float deltaTime) { HandleResolveCollisions(deltaTime); });
}

AirplaneService::~AirplaneService() {
    Dispose();
}

// A missing row is logged and returned as null, so callers must test the result; both callers here
// turn it into a GameException.
const ConfigTables::AirplaneViewConfig* AirplaneService::GetAirplaneViewConfig(
    const AirplaneConfigId& id) const {
    const auto* row = AirplaneConfigs::GetAirplaneViewId(id.ViewId);
    if (row == nullptr) {
        Log::Error(fmt::format("{0} for '{1}' wasn't found!", "AirplaneViewConfig", id.ToString()));
    }
    return row;
}

const ConfigTables::AirplanePhysConfig* AirplaneService::GetAirplanePhysicsConfig(
    const AirplaneConfigId& id) const {
    const auto* row = AirplaneConfigs::GetAirplanePhysIds(id.PhysId);
    if (row == nullptr) {
        Log::Error(fmt::format("{0} for '{1}' wasn't found!", "AirplanePhysConfig", id.ToString()));
    }
    return row;
}

// The id is taken by value, so the coroutine frame owns its copy while the caching is awaited. If
// both rows are missing, the exception names only the physics one, though each lookup has logged
// its own error.
Engine::Task<> AirplaneService::CacheTemplatesAsync(AirplaneConfigId id) {
    const auto* physicsConfig = GetAirplanePhysicsConfig(id);
    const auto* viewConfig = GetAirplaneViewConfig(id);
    if (physicsConfig == nullptr || viewConfig == nullptr) {
        throw GameException("Can't cache the templates of airplane '" + id.ToString() + "': its " +
                            (physicsConfig == nullptr ? "AirplanePhysConfig" : "AirplaneViewConfig") +
                            " row is missing");
    }
    // A plane needs four assets: the movement and obstacle bodies from the physics row, the view
    // and its model from the view row. The list is a local of the coroutine, so it stays alive
    // across the await.
    const std::vector<std::string> keys{physicsConfig->MovementAssetKey(), physicsConfig->ObstaclesAssetKey(),
                                        viewConfig->AssetKey(), viewConfig->ModelAssetKey()};
    co_await _sceneObjectPoolService->CacheAssetPrototypesAsync(keys, nullptr);
}

std::shared_ptr<IAirplaneLogic> AirplaneService::CreateLogic(
    PlayerUniqueId playerId, AirplaneConfigId airplaneConfigId, std::shared_ptr<IAirplanePilot> airplanePilot,
    std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator) {
    if (airplanePilot == nullptr) {
        throw Engine::ArgumentException("CreateLogic: airplanePilot is null (player " + playerId.ToString() +
                                        ")");
    }
    // Every row first: a plane that can't be finished must leave no physics pair behind
    // for the pipeline to keep stepping.
    const auto* physicsConfig = GetAirplanePhysicsConfig(airplaneConfigId);
    const auto* clampConfig = MovementModifiersClampConfigs::GetConfig();
    const auto* viewConfig = GetAirplaneViewConfig(airplaneConfigId);
    if (physicsConfig == nullptr || clampConfig == nullptr || viewConfig == nullptr) {
        // Names the first missing row in the order physics, clamp, view; with clamp and view both
        // missing, the message says MovementModifiersClampConfig.
        const char* missing = physicsConfig == nullptr ? "AirplanePhysConfig"
                              : clampConfig == nullptr ? "MovementModifiersClampConfig"
                                                       : "AirplaneViewConfig";
        throw GameException(fmt::format("Can't create airplane '{0}' for player {1}: its {2} row is missing",
                                        airplaneConfigId.ToString(), playerId.Id, missing));
    }

    // One pose and one speed record are shared by the physics, the sound and the logic, so what
    // one of them writes the others read without copying.
    auto transformReference = std::make_shared<KalvoraGames::Zelvane::TransformReference>(
        Engine::Vector3::zero(), Engine::Quaternion::identity(), Engine::Vector3::one());
    auto speedReference = std::make_shared<SpeedReference>();
    // Made outside the try block, since nothing built earlier needs undoing if this call throws.
    auto physicsController = _airplanePhysicsService->CreateController(
        airplanePilot, *physicsConfig, *clampConfig, speedReference, transformReference,
        std::move(movementPhysicsConfigModificator), airplanePilot->MovementModifiersAffector());
    std::shared_ptr<IAirplaneSoundController> soundController;
    std::shared_ptr<AirplaneLogic> logic;
    try {
        soundController = _airplaneSoundService->CreateController(airplaneConfigId, airplanePilot,
                                                                  speedReference, transformReference);
        logic = std::make_shared<AirplaneLogic>(playerId, airplaneConfigId, _collisionRegistryService,
                                                _interpolationService, airplanePilot, physicsController,
                                                soundController, speedReference, transformReference);
    } catch (...) {
        // No half-made plane stays in the pipeline's step.
        _airplaneSoundService->DisposeController(soundController);
        // The sound controller is still null here when its own creation threw, while the physics
        // controller has been made by then.
        _airplanePhysicsService->DisposeController(physicsController);
        throw;
    }
    // shared_from_this needs the service itself to be owned by a shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    airplanePilot->InitializeFlight(logic, _trackService, shared_from_this());
    _airplaneViewService->CreateView(*viewConfig, logic, airplanePilot->DebugName());
    // Added last, so UserPlayer and the fixed-update handlers meet the plane only after its pilot
    // and view are set up.
    _logics.push_back(logic);
    return logic;
}

// Gives the earliest created plane whose pilot is the user, or null when there is none.
std::shared_ptr<IAirplaneLogic> AirplaneService::UserPlayer() const {
    for (const auto& logic : _logics) {
        const auto pilot = logic->AirplanePilot();
        if (pilot != nullptr && pilot->IsUser()) {
            return logic;
        }
    }
    return nullptr;
}

void AirplaneService::DisposeLogic(const std::shared_ptr<IAirplaneLogic>& airplaneLogic) {
    if (airplaneLogic == nullptr) {
        return;
    }
    // The argument may refer to an element of _logics itself, which the erase below would destroy
    // or overwrite. This copy keeps the plane alive to the end of the method.
    const auto keep = airplaneLogic;
    // The plane leaves the list before its parts are disposed, so code called from there no longer
    // finds it. One that isn't listed is still disposed.
    if (const auto found = std::find(_logics.begin(), _logics.end(), keep); found != _logics.end()) {
        _logics.erase(found);
    }
    _airplanePhysicsService->DisposeController(keep->PhysicsController());
    _airplaneSoundService->DisposeController(keep->SoundController());
    _airplaneViewService->LogicDisposed(keep);
    // Disposing isn't called through IAirplaneLogic, so the cast finds it; AirplaneLogic then
    // leaves the interpolation and the collision registry.
    if (auto* disposable = dynamic_cast<KalvoraGames::IDisposable*>(keep.get())) {
        disposable->Dispose();
    }
}

void AirplaneService::DisposeAllAirplanes() {
    // Copied because DisposeLogic erases from _logics, which would invalidate a loop over the list
    // itself.
    const auto logics = _logics;
    for (const auto& logic : logics) {
        DisposeLogic(logic);
    }
}

bool AirplaneService::IsFinishReached(const IAirplaneLogic& airplaneLogic) const {
    const auto physics = airplaneLogic.PhysicsController();
    // Reaching the exact length counts: on a track of 1000, a distance of 1000 is a finish and
    // 999.5 is not. A plane without physics has not finished.
    return physics != nullptr &&
           _trackService->TrackLength() <= static_cast<double>(physics->TraveledDistance());
}

void AirplaneService::ResetAirplanesToStartTrackPositions() {
    auto points = _trackService->GetMovementStartPoints();
    // Shuffling makes the start order random, while the IsUser match below still keeps user points
    // for the user and the rest for bots.
    Base::ArrayExtension::Shuffle(points);
    Log::Assert(points.size() >= _logics.size(), "");
    std::vector<bool> used(points.size(), false);
    const auto logics = _logics;
    for (const auto& logic : logics) {
        const auto pilot = logic->AirplanePilot();
        const bool isUser = pilot != nullptr && pilot->IsUser();
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Takes the first free point of the plane's own kind. With points bot, user, bot and
            // planes user, bot, the user gets index 1 and the bot index 0. A plane that finds no
            // such point keeps its position.
            if (used[i] || points[i].IsUser != isUser) {
                continue;
            }
            used[i] = true;
            // The absent velocity lets the plane start at its calculated base speed.
            SetSimulationBySaveData(logic, AirplaneLogicSaveData(logic->ConfigId(), logic->PlayerId(),
                                                                 points[i].Pos, std::nullopt));
            break;
        }
    }
}

void AirplaneService::SetSimulationBySaveData(const std::shared_ptr<IAirplaneLogic>& logic,
                                              const AirplaneLogicSaveData& saveData) {
    // The data must belong to this plane. Only position and velocity are applied; the saved config
    // id is not compared or used.
    Log::Assert(saveData.PlayerId == logic->PlayerId(), "");
    logic->ResetSimulation(saveData.MovementPosition, saveData.MovementVelocity);
}

void AirplaneService::SetSimulationBySaveData(const std::vector<CheckPointSaveDataItem>& saveDataCollection) {
    const auto logics = _logics;
    for (const auto& item : saveDataCollection) {
        const auto found = std::find_if(logics.begin(), logics.end(), [&](const auto& logic) {
            return logic->PlayerId() == item.LogicSaveData.PlayerId;
        });
        if (found == logics.end()) {
            // Thrown at the first unknown player, when the items before it have already been
            // applied. Planes without an item are left as they are.
            throw GameException(fmt::format("not found PlayerId: {0}", item.LogicSaveData.PlayerId.Id));
        }
        SetSimulationBySaveData(*found, item.LogicSaveData);
    }
}

void AirplaneService::StartGame() {
    _airplanePhysicsService->CreateWalls();
}

// Ends one race but not the service: walls and planes go, while the sub-services and fixed-update
// handlers stay for the next StartGame.
void AirplaneService::FinishGame() {
    _airplanePhysicsService->DestroyWalls();
    DisposeAllAirplanes();
}

void AirplaneService::HandleRegisterCollisions(float deltaTime) {
    static_cast<void>(deltaTime);
    // Registering touches no plane list.
    for (const auto& logic : _logics) {
        logic->RegisterCollisions();
    }
}

void AirplaneService::HandleResolveCollisions(float deltaTime) {
    static_cast<void>(deltaTime);
    // A crash handler may dispose planes.
    _logicsSnapshot.ForEach(_logics, [&](const std::shared_ptr<IAirplaneLogic>& logic) {
        // A plane disposed by an earlier crash in this same pass can still turn up here. Its state
        // is then no longer Inited, so it gets no event.
        const AirplaneLogic* airplane = AsAirplaneLogic(logic.get());
        if (airplane != nullptr && airplane->State() == EAirplaneLogicState::Inited &&
            airplane->PhysicsObstacleControllerCollidable()->RegisteredCollisionsCount() > 0) {
            // Emitted once for the plane in this pass, whether one collision is registered or
            // five.
            _gameEvents->AirplaneCrashed().Emit(logic);
        }
    });
}

void AirplaneService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The planes go first, because DisposeLogic still calls the physics, sound and view services
    // that are disposed below.
    DisposeAllAirplanes();
    Log::Assert(_logics.empty(), "");
    _airplaneViewService->Dispose();
    _airplanePhysicsService->Dispose();
    _airplaneSoundService->Dispose();
    _gameLoopService->RemoveFixedUpdate(_registerCollisionsHandler);
    _gameLoopService->RemoveFixedUpdate(_resolveCollisionsHandler);
    _registerCollisionsHandler = nullptr;
    _resolveCollisionsHandler = nullptr;
    // The root goes after the services that were built on its transform, and only if the handle
    // still gives an object.
    if (auto* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
}

}  // namespace KalvoraGames::Zelvane
