#pragma once

#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"

namespace KalvoraGames::Zelvane {

// One authored bot: the plane it flies and the ranges of its inputs (x = the value at
// noise 0, y = at noise 1).
class BotConfig {
public:
    virtual ~BotConfig() = default;

    KalvoraGames::Zelvane::AirplaneConfigId AirplaneConfigId;
    Engine::Vector2 YawMinMax{-1.0f, 1.0f};
    Engine::Vector2 AccelerationMinMax{0.0f, 1.0f};

    // The kind's name as written in content ("BotConfig", "SimpleAiBotConfig").
    virtual const char* KindName() const { return "BotConfig"; }
    virtual void Visit(Engine::FieldVisitor& v);
};

}  // namespace KalvoraGames::Zelvane
