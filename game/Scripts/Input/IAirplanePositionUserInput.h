#pragma once

namespace KalvoraGames::Zelvane {

// Touch input that chooses a place across the track.
class IAirplanePositionUserInput {
public:
    virtual ~IAirplanePositionUserInput() = default;
    // 0 = the track's left edge, 1 = its right edge.
    virtual float GetPosition() = 0;
    // 0 or 1.
    virtual float GetAcceleration() = 0;
    // Some input has been given since the last ResetInput.
    virtual bool HasInput() const = 0;
    // Clears HasInput only; the values stay.
    virtual void ResetInput() = 0;
};

}  // namespace KalvoraGames::Zelvane
