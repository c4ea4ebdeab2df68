#pragma once

namespace KalvoraGames::Zelvane {

class MovementPhysicsModifiers;

// Adds its share to a plane's movement multipliers once per fixed step, after they were
// reset to 1 (acceleration zones, the rubber-band bot pilot).
class IMovementModifiersAffector {
public:
    virtual ~IMovementModifiersAffector() = default;
    virtual void AffectModifiers(MovementPhysicsModifiers& modifiers) = 0;
};

}  // namespace KalvoraGames::Zelvane
