/*
 * Pairs a group label with its load type, both set by the constructor or left at their defaults,
 * and names them to a field visitor.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/Serialization/FieldVisitor.h"
#include "framework/asset-service/Runtime/Assets/IGroupLoadData.h"

namespace KalvoraGames::AssetService {

// An authored label of a group preload.
class GroupLoadData : public IGroupLoadData {
public:
    GroupLoadData() = default;
    // Takes any name, even an empty one, without a check.
    GroupLoadData(std::string groupName, GroupLoadType groupLoadType)
        : _groupLoadType(groupLoadType), _group(std::move(groupName)) {}

    GroupLoadType LoadType() const override { return _groupLoadType; }
    const std::string& Group() const override { return _group; }

    // The field names and enum labels are plain strings, so renaming a C++ member does not change
    // them, and a new GroupLoadType value needs its own entry here.
    void Visit(Engine::FieldVisitor& v) {
        v("_groupLoadType", _groupLoadType,
          {{GroupLoadType::Local, "Local"},
           {GroupLoadType::Remote, "Remote"},
           {GroupLoadType::RemoteScene, "RemoteScene"}});
        v("_group", _group);
    }

private:
    GroupLoadType _groupLoadType = GroupLoadType::Local;
    std::string _group;
};

}  // namespace KalvoraGames::AssetService
