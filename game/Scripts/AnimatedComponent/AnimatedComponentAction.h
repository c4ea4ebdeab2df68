#pragma once

#include <memory>

#include "engine/Events/Event.h"
#include "engine/Serialization/FieldVisitor.h"
#include "game/Scripts/TransformReference/TransformData.h"

namespace KalvoraGames::Zelvane {

// One step of a code-driven obstacle animation: a change of the pose over Duration seconds.
class AnimatedComponentAction : public std::enable_shared_from_this<AnimatedComponentAction> {
public:
    // The kinds of action a configuration can hold, by the name content files use.
    enum class EActionType { MoveAction = 0 };

    virtual ~AnimatedComponentAction() = default;

    virtual EActionType ActionType() const = 0;

    // Seconds; must be greater than zero.
    float Duration = 1.0f;

    // An authoring hook: raised by Delete when someone listens. Nothing in the race uses it.
    Engine::EventHandle<std::shared_ptr<AnimatedComponentAction>>& Deleted() { return _deleted; }
    void Delete();

    // The change at a time (seconds since the action started), time / Duration clamped to
    // 0..1. GameException "Set valid duration! Can't be negative or zero!" when Duration is
    // not greater than zero.
    TransformData EvaluateTransformData(float time) const;
    // The full change (the action's end).
    TransformData EvaluateResultTransformData() const { return OnEvaluateRequest(1.0f); }

    // The change at a point (0..1) of the run: a displacement to add, a rotation to apply
    // after the pose's rotation, scale factors to multiply; an absent part is untouched.
    virtual TransformData OnEvaluateRequest(float percent) const = 0;

    virtual void Visit(Engine::FieldVisitor& v) { v("Duration", Duration); }

private:
    Engine::Event<std::shared_ptr<AnimatedComponentAction>> _deleted;
};

}  // namespace KalvoraGames::Zelvane
