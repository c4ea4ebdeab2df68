/*
 * Shows one pooled model of the inventory's current plane under a parent object created in the
 * constructor. Spawning looks up the plane's view row, waits for the pool, and keeps the model
 * only if the service is still undisposed when the wait ends. Despawning and disposal hand the
 * model back through the same pool.
 */
#include "game/Scripts/LevelDecorations/LevelDecorationsService.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

LevelDecorationsService::LevelDecorationsService(
    std::shared_ptr<IInventoryService> inventoryService,
    std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService)
    : _inventoryService(std::move(inventoryService)),
      _sceneObjectPoolService(std::move(sceneObjectPoolService)),
      _layoutParent(Engine::SceneObject::Create(LayoutParentName)) {}

Engine::Task<> LevelDecorationsService::SpawnPlayerAirplane(Engine::Vector3 position,
                                                            Engine::Quaternion rotation) {
    // Alive until the pool has answered, even when the level scope lets go meanwhile.
    const auto keepAlive = weak_from_this().lock();
    const AirplaneConfigId& current = _inventoryService->CurrentAirplaneConfigId();
    const ConfigTables::AirplaneViewConfig* view = AirplaneConfigs::GetAirplaneViewId(current.ViewId);
    if (view == nullptr) {
        throw GameException(
            fmt::format("Player airplane decor model with key {0} not found!", current.ToString()));
    }
    // A copy of the key, because it is used again after the wait to name the model.
    const std::string key = view->ModelAssetKey();
    auto layout = co_await _sceneObjectPoolService->GetAsync(key, &_layoutParent->transform());
    // Dispose may have run during the wait and destroyed the parent, so the late model is returned
    // without being stored or posed.
    if (_disposed) {
        _sceneObjectPoolService->TryReturnToPool(layout);
        co_return;
    }
    _playerAirplaneLayout = std::move(layout);
    _playerAirplaneLayout->SetName(key + PlayerAirplaneNameSuffix);
    _playerAirplaneLayout->transform().SetPositionAndRotation(position, rotation);
}

void LevelDecorationsService::DespawnPlayerAirplane() {
    // The member is emptied before the pool is called, so a repeated despawn finds null and does
    // nothing.
    auto layout = std::move(_playerAirplaneLayout);
    _playerAirplaneLayout = nullptr;
    if (layout != nullptr && !layout->IsDestroyed()) {
        _sceneObjectPoolService->TryReturnToPool(layout);
    }
}

void LevelDecorationsService::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first so that a spawn still waiting sees it; the model then leaves before its parent is
    // destroyed.
    _disposed = true;
    DespawnPlayerAirplane();
    Engine::Destroy(_layoutParent);
}

}  // namespace KalvoraGames::Zelvane
