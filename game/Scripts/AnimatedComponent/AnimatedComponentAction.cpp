/*
 * Turns a time in seconds into a share of the action's run and leaves the change of pose to the
 * derived class.
 */
#include "game/Scripts/AnimatedComponent/AnimatedComponentAction.h"

#include <algorithm>

#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

void AnimatedComponentAction::Delete() {
    // shared_from_this needs an action owned by a shared_ptr, so it is asked for only when someone
    // listens.
    if (_deleted.Count() > 0) {
        _deleted.Invoke(shared_from_this());
    }
}

TransformData AnimatedComponentAction::EvaluateTransformData(float time) const {
    // Written as a negation so that a NaN duration is refused too.
    if (!(Duration > 0.0f)) {
        throw GameException("Set valid duration! Can't be negative or zero!");
    }
    return OnEvaluateRequest(std::clamp(time / Duration, 0.0f, 1.0f));
}

}  // namespace KalvoraGames::Zelvane
