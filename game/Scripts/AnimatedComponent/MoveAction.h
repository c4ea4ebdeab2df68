#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Motion/AnimationCurve.h"
#include "game/Scripts/AnimatedComponent/AnimatedComponentAction.h"

namespace KalvoraGames::Zelvane {

// A straight displacement by Move, shaped by Curve over the action's run (0..1 in, a share
// of Move out). Touches only the position.
class MoveAction final : public AnimatedComponentAction {
public:
    MoveAction();

    // Defaults to a straight line from (0, 0) to (1, 1).
    Engine::AnimationCurve Curve;
    // World units.
    Engine::Vector3 Move;

    EActionType ActionType() const override { return EActionType::MoveAction; }
    TransformData OnEvaluateRequest(float percent) const override;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
