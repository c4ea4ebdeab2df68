#pragma once

#include <string>
#include <vector>

#include "framework/audio-service/Identifiers/AudioEventID.h"
#include "framework/core/Runtime/SerializedDictionary.h"
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"

namespace KalvoraGames::Zelvane {

// The engine sound event of each plane view. Authored as two parallel lists: `_keyData`, the
// view ids as plain texts, and `_valueData`, the events ({"Id": "event:/..."}).
class AirplaneSamplesDictionary final
    : public Core::SerializedDictionary<AirplaneViewConfigId, Audio::AudioEventID> {
public:
    AirplaneSamplesDictionary() = default;

    void Visit(Engine::FieldVisitor& v) {
        OnBeforeSerialize();
        std::vector<std::string> keys;
        keys.reserve(_keyData.size());
        for (const auto& key : _keyData) {
            keys.push_back(key.ToString());
        }
        v("_keyData", keys);
        v("_valueData", _valueData);
        _keyData.clear();
        for (auto& key : keys) {
            _keyData.emplace_back(std::move(key));
        }
        OnAfterDeserialize();
    }
};

}  // namespace KalvoraGames::Zelvane
