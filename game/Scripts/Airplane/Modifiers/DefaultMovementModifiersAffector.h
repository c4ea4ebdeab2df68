#pragma once

#include "game/Scripts/Airplane/Modifiers/IMovementModifiersAffector.h"

namespace KalvoraGames::Zelvane {

// The affector of pilots that add nothing to the multipliers.
class DefaultMovementModifiersAffector final : public IMovementModifiersAffector {
public:
    void AffectModifiers(MovementPhysicsModifiers& modifiers) override { static_cast<void>(modifiers); }
};

}  // namespace KalvoraGames::Zelvane
