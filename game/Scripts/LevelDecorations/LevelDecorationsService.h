#pragma once

#include <memory>

#include "engine/DI/Deps.h"
#include "engine/DI/IDisposable.h"
#include "engine/Scene/SceneObject.h"
#include "game/Scripts/Inventory/IInventoryService.h"
#include "game/Scripts/LevelDecorations/ILevelDecorationsService.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"

namespace KalvoraGames::Zelvane {

// Places the model of the player's current plane in the level while the lobby shows, under
// its own "LevelDecorationsService" object. One displayed model is tracked at a time; a
// model whose spawn completes after disposal goes straight back to the pool.
class LevelDecorationsService final : public ILevelDecorationsService,
                                      public virtual Engine::IDisposable,
                                      public std::enable_shared_from_this<LevelDecorationsService> {
public:
    using Inject = Engine::DI::Deps<IInventoryService, ISceneObjectPoolService>;

    static constexpr const char* LayoutParentName = "LevelDecorationsService";
    static constexpr const char* PlayerAirplaneNameSuffix = "  Player Airplane Decoration";

    LevelDecorationsService(std::shared_ptr<IInventoryService> inventoryService,
                            std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService);

    // The current plane's model at the world pose, named after its model key. Fails with a
    // GameException when the plane has no view row.
    Engine::Task<> SpawnPlayerAirplane(Engine::Vector3 position, Engine::Quaternion rotation) override;
    // Returns the displayed model to the pool, if any.
    void DespawnPlayerAirplane() override;
    // Despawns, then destroys the parent object. A second call does nothing.
    void Dispose() override;

    const std::shared_ptr<Engine::SceneObject>& PlayerAirplaneLayout() const { return _playerAirplaneLayout; }
    Engine::SceneObject& LayoutParent() const { return *_layoutParent; }

private:
    std::shared_ptr<IInventoryService> _inventoryService;
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    std::shared_ptr<Engine::SceneObject> _layoutParent;
    std::shared_ptr<Engine::SceneObject> _playerAirplaneLayout;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
