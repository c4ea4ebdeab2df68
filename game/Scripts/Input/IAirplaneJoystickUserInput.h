#pragma once

namespace KalvoraGames::Zelvane {

// Joystick-style input: yaw from how far the finger was dragged since the drag began.
class IAirplaneJoystickUserInput {
public:
    virtual ~IAirplaneJoystickUserInput() = default;
    // -1..1, positive for a drag to the right.
    virtual float GetYaw() = 0;
    // 0 or 1.
    virtual float GetAcceleration() = 0;
    virtual bool HasInput() const = 0;
    // Clears HasInput only; the values stay.
    virtual void ResetInput() = 0;
};

}  // namespace KalvoraGames::Zelvane
