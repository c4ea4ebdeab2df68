#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <utility>
#include <vector>

#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/PlayerState/AirplaneConfigIdJson.h"
#include "game/Scripts/PlayerState/RecordJson.h"

namespace KalvoraGames::Zelvane {

// The saved inventory: the planes the player owns, in the order they were gained, and the
// plane chosen for racing. JSON {"_unlockedAirplanesIds":[...],"_currentAirplaneConfigId":{...}};
// a missing member reads as an empty list or an absent plane id.
class InventoryData {
public:
    InventoryData() = default;
    // Copies the ids.
    InventoryData(std::span<const AirplaneConfigId> unlockedAirplanesIds,
                  AirplaneConfigId currentAirplaneConfigId)
        : _unlockedAirplanesIds(unlockedAirplanesIds.begin(), unlockedAirplanesIds.end()),
          _currentAirplaneConfigId(std::move(currentAirplaneConfigId)) {}

    std::span<const AirplaneConfigId> UnlockedAirplanesIds() const { return _unlockedAirplanesIds; }
    const AirplaneConfigId& CurrentAirplaneConfigId() const { return _currentAirplaneConfigId; }

    bool operator==(const InventoryData& other) const = default;

    template <class BasicJsonType>
    friend void to_json(BasicJsonType& json, const InventoryData& data) {
        json = BasicJsonType::object();
        json["_unlockedAirplanesIds"] = data._unlockedAirplanesIds;
        json["_currentAirplaneConfigId"] = data._currentAirplaneConfigId;
    }
    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& json, InventoryData& data) {
        data = InventoryData();
        // null, as a missing member, leaves the default: the record's constructor takes none as empty.
        const BasicJsonType* ids = RecordJson::Member(json, "_unlockedAirplanesIds");
        if (ids != nullptr && !ids->is_null()) {
            ids->get_to(data._unlockedAirplanesIds);
        }
        const BasicJsonType* current = RecordJson::Member(json, "_currentAirplaneConfigId");
        if (current != nullptr && !current->is_null()) {
            current->get_to(data._currentAirplaneConfigId);
        }
    }

private:
    std::vector<AirplaneConfigId> _unlockedAirplanesIds;
    AirplaneConfigId _currentAirplaneConfigId;
};

}  // namespace KalvoraGames::Zelvane
