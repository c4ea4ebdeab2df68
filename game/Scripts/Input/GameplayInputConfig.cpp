#include "game/Scripts/Input/GameplayInputConfig.h"

#include "engine/Math/Mathf.h"

namespace KalvoraGames::Zelvane {

float GameplayInputConfig::ScreenFractionToPosition(float screenFraction) const {
    const float deadBand = (1.0f - YawSensorWidth) / 2.0f;
    // A sensor of width 0 maps everything to the left edge.
    if (deadBand == 1.0f - deadBand) {
        return 0.0f;
    }
    return Engine::Mathf::Clamp01((screenFraction - deadBand) / (1.0f - 2.0f * deadBand));
}

}  // namespace KalvoraGames::Zelvane
