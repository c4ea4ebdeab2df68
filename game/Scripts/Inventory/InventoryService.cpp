/*
 * Holds the owned planes and the current one in memory and writes both back as a whole after a
 * change. The constructor takes the saved data as it is; Initialize then checks it against the
 * plane configuration, so it should run before the inventory is relied on.
 */
#include "game/Scripts/Inventory/InventoryService.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigs.h"
#include "game/Scripts/Misc/SharedConstants.h"

namespace KalvoraGames::Zelvane {

InventoryService::InventoryService(std::shared_ptr<IPlayerStateService> playerStateService)
    : _playerStateService(std::move(playerStateService)) {
    const InventoryData data = _playerStateService->LoadInventoryData();
    _airplaneIds.assign(data.UnlockedAirplanesIds().begin(), data.UnlockedAirplanesIds().end());
    _currentAirplaneConfigId = data.CurrentAirplaneConfigId();
}

void InventoryService::SetCurrentAirplaneConfigId(const AirplaneConfigId& id) {
    if (id == _currentAirplaneConfigId || !ContainsAirplane(id)) {
        return;
    }
    // State is changed and saved before the event, so a listener that reads the inventory already
    // sees the new plane.
    _currentAirplaneConfigId = id;
    Save();
    _onCurrentAirplaneChanged.Invoke(_currentAirplaneConfigId);
}

void InventoryService::AddAirplane(const AirplaneConfigId& id) {
    if (ContainsAirplane(id)) {
        return;
    }
    _airplaneIds.push_back(id);
    Save();
}

bool InventoryService::ContainsAirplane(const AirplaneConfigId& id) const {
    return std::find(_airplaneIds.begin(), _airplaneIds.end(), id) != _airplaneIds.end();
}

Engine::Task<> InventoryService::Initialize(std::shared_ptr<Base::IProgressReceiver> progressReceiver) {
    static_cast<void>(progressReceiver);
    const AirplaneConfigId& defaultPlane = SharedConstants::Player::DefaultInventoryAirplaneConfig;
    // Runs before the checks below because dropping planes can empty the list or remove the
    // current plane.
    bool changed = DropPlanesMissingFromConfig();
    // An empty inventory, whether new or emptied by the drop, receives the default plane.
    if (_airplaneIds.empty()) {
        _airplaneIds.push_back(defaultPlane);
        changed = true;
    }
    if (!ContainsAirplane(_currentAirplaneConfigId)) {
        _currentAirplaneConfigId = defaultPlane;
        // This one save also covers changes to the list, so the other branch saves only when the
        // current plane stayed.
        Save();
        _onCurrentAirplaneChanged.Invoke(_currentAirplaneConfigId);
    } else if (changed) {
        Save();
    }
    // All work is done by now, so the caller gets a finished task.
    return Engine::Task<>::CompletedTask();
}

bool InventoryService::DropPlanesMissingFromConfig() {
    if (ConfigTables::AirplaneConfig::CountEntities() == 0) {
        // No table to judge by: dropping would lose the player's planes.
        return false;
    }
    std::vector<AirplaneConfigId> known;
    known.reserve(_airplaneIds.size());
    for (AirplaneConfigId& id : _airplaneIds) {
        if (AirplaneConfigs::ContainsAirplaneId(id)) {
            // Moving the id out is fine because the old list is replaced below. Kept planes stay
            // in their order.
            known.push_back(std::move(id));
        } else {
            Base::Log::Warning(fmt::format(
                "Owned plane '{0}' is not in the plane configuration any more: dropped from the inventory.",
                id.ToString()));
        }
    }
    // Compared before the assignment below, which would make the sizes equal. Three owned and two
    // known planes give true.
    const bool dropped = known.size() != _airplaneIds.size();
    _airplaneIds = std::move(known);
    return dropped;
}

void InventoryService::Save() {
    _playerStateService->SaveInventoryData(InventoryData(_airplaneIds, _currentAirplaneConfigId));
}

}  // namespace KalvoraGames::Zelvane
