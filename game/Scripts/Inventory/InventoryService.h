#pragma once

#include <memory>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/Events/Event.h"
#include "game/Scripts/Inventory/IInventoryService.h"
#include "game/Scripts/PlayerState/IPlayerStateService.h"

namespace KalvoraGames::Zelvane {

// The level's copy of the saved inventory: read when made, repaired once by Initialize, and
// written back whole after every change. Main thread only.
class InventoryService final : public IInventoryService {
public:
    using Inject = Engine::DI::Deps<IPlayerStateService>;

    explicit InventoryService(std::shared_ptr<IPlayerStateService> playerStateService);

    Engine::EventHandle<const AirplaneConfigId&>& OnCurrentAirplaneChanged() override {
        return _onCurrentAirplaneChanged;
    }
    const AirplaneConfigId& CurrentAirplaneConfigId() const override { return _currentAirplaneConfigId; }
    void SetCurrentAirplaneConfigId(const AirplaneConfigId& id) override;
    void AddAirplane(const AirplaneConfigId& id) override;
    bool ContainsAirplane(const AirplaneConfigId& id) const override;

    // The repair, at once: owned planes the plane configuration no longer has are dropped
    // (each logged); with none left the default plane is added; a current plane not owned
    // gives way to the default (saved, then announced). Saves only when something changed.
    Engine::Task<> Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) override;

    const std::vector<AirplaneConfigId>& UnlockedAirplanesIds() const { return _airplaneIds; }

private:
    // True when a plane was dropped. Without a loaded plane table nothing is dropped.
    bool DropPlanesMissingFromConfig();
    void Save();

    std::shared_ptr<IPlayerStateService> _playerStateService;
    std::vector<AirplaneConfigId> _airplaneIds;
    AirplaneConfigId _currentAirplaneConfigId;
    Engine::Event<const AirplaneConfigId&> _onCurrentAirplaneChanged;
};

}  // namespace KalvoraGames::Zelvane
