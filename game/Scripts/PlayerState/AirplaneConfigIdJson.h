#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplanePhysConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"
#include "game/Scripts/PlayerState/RecordJson.h"

// How a plane id is saved: {"ViewId":{"Id":"default_001"},"PhysId":{"Id":"default_001"}}.
// An absent id is written as null; a missing or null member reads as an absent id.
namespace KalvoraGames::Zelvane {

namespace AirplaneConfigIdJson {

template <class BasicJsonType>
BasicJsonType IdToJson(const std::optional<std::string>& id) {
    BasicJsonType json = BasicJsonType::object();
    if (id) {
        json["Id"] = *id;
    } else {
        json["Id"] = nullptr;
    }
    return json;
}

template <class BasicJsonType>
std::optional<std::string> IdFromJson(const BasicJsonType& json, const char* member) {
    const BasicJsonType* half = RecordJson::Member(json, member);
    if (half == nullptr || half->is_null()) {
        return std::nullopt;
    }
    const BasicJsonType* id = RecordJson::Member(*half, "Id");
    if (id == nullptr || id->is_null()) {
        return std::nullopt;
    }
    return id->template get<std::string>();
}

}  // namespace AirplaneConfigIdJson

template <class BasicJsonType>
void to_json(BasicJsonType& json, const AirplaneConfigId& id) {
    json = BasicJsonType::object();
    json["ViewId"] = AirplaneConfigIdJson::IdToJson<BasicJsonType>(id.ViewId.Id);
    json["PhysId"] = AirplaneConfigIdJson::IdToJson<BasicJsonType>(id.PhysId.Id);
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, AirplaneConfigId& id) {
    // The members, not the asserting constructors: a saved blank id is kept as it was.
    id = AirplaneConfigId();
    id.ViewId.Id = AirplaneConfigIdJson::IdFromJson(json, "ViewId");
    id.PhysId.Id = AirplaneConfigIdJson::IdFromJson(json, "PhysId");
}

}  // namespace KalvoraGames::Zelvane
