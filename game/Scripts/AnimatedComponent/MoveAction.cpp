/*
 * Evaluates the curve at the given share of the run and scales Move by the result: with the
 * default curve, a Move of (0, 0, 10) at 0.25 gives (0, 0, 2.5).
 */
#include "game/Scripts/AnimatedComponent/MoveAction.h"

#include <optional>

namespace KalvoraGames::Zelvane {

MoveAction::MoveAction()
    : Curve(std::vector<Engine::Keyframe>{Engine::Keyframe(0.0f, 0.0f, 1.0f, 1.0f),
                                          Engine::Keyframe(1.0f, 1.0f, 1.0f, 1.0f)}),
      Move(Engine::Vector3::zero()) {}

TransformData MoveAction::OnEvaluateRequest(float percent) const {
    // The curve's value is not clamped here, so a curve that rises above 1 carries the obstacle
    // past Move.
    return TransformData(Move * Curve.Evaluate(percent), std::nullopt, std::nullopt);
}

void MoveAction::Visit(Engine::FieldVisitor& v) {
    // The base call adds Duration, which would otherwise be left out when reading and writing.
    AnimatedComponentAction::Visit(v);
    v("Curve", Curve);
    v("Move", Move);
}

}  // namespace KalvoraGames::Zelvane
