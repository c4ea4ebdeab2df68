#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "game/Scripts/Airplane/IAirplaneLogic.h"

namespace KalvoraGames::Zelvane::Death {

// The death effects of a crashed plane.
class IAirplaneDeathFeature : public virtual KalvoraGames::Base::IInitializable {
public:
    // Explosions, then a pause; completes when the player's death sequence is over.
    virtual Engine::Task<> UserDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) = 0;
    // Explosions only.
    virtual Engine::Task<> BotDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) = 0;
};

}  // namespace KalvoraGames::Zelvane::Death
