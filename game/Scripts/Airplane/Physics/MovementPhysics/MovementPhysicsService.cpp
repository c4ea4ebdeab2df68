/*
 * Keeps the list of movement bodies, steps them together and builds the two side walls of the
 * track. Bodies and walls hang under one root object created in the constructor. CreateController
 * adds to the list that Simulate walks, and DisposeController takes a body out and has its layout
 * returned to the pool. Dispose releases the controllers and walls before it destroys the root.
 */
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsService.h"

#include <algorithm>

#include "engine/Scene/ObjectOperations.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

MovementPhysicsService::Wall::Wall(Engine::Transform& parent, const Engine::Vector3& center,
                                   const Engine::Vector3& size) {
    auto object = Engine::SceneObject::Create(SharedConstants::SceneObjectNames::MovementWall, &parent);
    object->SetLayer(SharedConstants::Layers::AirplaneMovement);
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    _box = Engine::Ref<Engine::BoxCollider>(box);
}

void MovementPhysicsService::Wall::Destroy() {
    // The wall reaches its object through the collider; if that is already gone, only the
    // reference is cleared.
    if (Engine::BoxCollider* box = _box.Get()) {
        Engine::Destroy(&box->sceneObject());
    }
    _box = nullptr;
}

MovementPhysicsService::MovementPhysicsService(Engine::Transform* parent,
                                               std::shared_ptr<ITrackService> trackService,
                                               std::shared_ptr<ISceneObjectPoolService> poolService)
    : _layoutParent(Engine::SceneObject::Create("MovementPhysicsService", parent)),
      _trackService(std::move(trackService)),
      _poolService(std::move(poolService)) {}

MovementPhysicsService::~MovementPhysicsService() = default;

std::shared_ptr<MovementPhysicsController> MovementPhysicsService::CreateController(
    const ConfigTables::AirplanePhysConfig& config,
    const ConfigTables::MovementModifiersClampConfig& modifiersClampConfig,
    std::shared_ptr<ICheatConfig> cheatConfig, std::shared_ptr<SpeedReference> speedReference,
    const std::string& pilotName,
    std::shared_ptr<IMovementPhysicsConfigModificator> movementPhysicsConfigModificator,
    std::shared_ptr<IMovementModifiersAffector> externalModifiersAffector) {
    Engine::SceneObject* root = _layoutParent.Get();
    auto controller = std::make_shared<MovementPhysicsController>(
        config, modifiersClampConfig, std::move(cheatConfig), _poolService, std::move(speedReference),
        _trackService, root == nullptr ? nullptr : &root->transform(), pilotName,
        std::move(movementPhysicsConfigModificator), std::move(externalModifiersAffector));
    // Added only after construction succeeds, so a controller that throws never enters the list.
    _controllers.push_back(controller);
    return controller;
}

void MovementPhysicsService::Simulate(float deltaTime) {
    // Runs in creation order. Nothing called from here may create or dispose a controller, since
    // that would invalidate the iteration.
    for (const auto& controller : _controllers) {
        controller->Simulate(deltaTime);
    }
}

void MovementPhysicsService::DisposeController(const std::shared_ptr<MovementPhysicsController>& controller) {
    if (controller == nullptr) {
        return;
    }
    std::erase(_controllers, controller);
    controller->Dispose();
}

void MovementPhysicsService::CreateWalls() {
    Engine::SceneObject* root = _layoutParent.Get();
    if (root == nullptr) {
        return;
    }
    const float width = _trackService->TrackWidth();
    const auto length = static_cast<float>(_trackService->TrackLength());
    // For width 40 and length 1000 each box is 40 wide and centred at x = -40 or 40, so the inner
    // faces lie on the track edges at -20 and 20. Its depth of 1200 around z = 500 covers -100 to
    // 1100, a tenth of the length beyond both ends.
    const Engine::Vector3 size{width, width, 1.2f * length};
    _walls.emplace_back(root->transform(), Engine::Vector3{-width, 0.0f, 0.5f * length}, size);
    _walls.emplace_back(root->transform(), Engine::Vector3{width, 0.0f, 0.5f * length}, size);
}

void MovementPhysicsService::DestroyWalls() {
    for (auto& wall : _walls) {
        wall.Destroy();
    }
    // Emptying the list makes a repeated call harmless and lets CreateWalls start afresh.
    _walls.clear();
}

void MovementPhysicsService::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // The copy is required: DisposeController erases from _controllers, which would break a loop
    // over it, and its reference parameter would point into the vector being changed.
    const auto controllers = _controllers;
    for (const auto& controller : controllers) {
        DisposeController(controller);
    }
    Log::Assert(_controllers.empty());
    DestroyWalls();
    if (Engine::SceneObject* root = _layoutParent.Get()) {
        Engine::Destroy(root);
    }
    _layoutParent = nullptr;
}

}  // namespace KalvoraGames::Zelvane
