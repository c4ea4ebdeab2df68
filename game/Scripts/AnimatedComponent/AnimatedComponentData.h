#pragma once

#include <cstdint>
#include <memory>

#include "game/Scripts/AnimatedComponent/AnimatedComponentConfig.h"
#include "game/Scripts/TransformReference/TransformData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// One running code-driven animation: the actions of a configuration in an endless loop,
// each starting where the earlier ones of this pass ended, the pose snapping back to the
// spawn pose whenever the loop starts over.
class AnimatedComponentData {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    // GameException when the spawn pose lacks a part, the configuration is null or has no
    // actions, or an action's duration is not greater than zero. The pose is not written yet.
    AnimatedComponentData(std::shared_ptr<const AnimatedComponentConfig> config,
                          const TransformData& spawnTransformData,
                          std::shared_ptr<TransformReference> transformReference);

    // Advances by the time step (seconds), crossing at most one action boundary, and writes
    // the pose from the current action.
    void Simulate(float deltaTime);
    // Puts the pose back to the spawn pose; once.
    void Dispose();

    EState State() const { return _state; }
    int CurrentActionIndex() const { return _currentActionIndex; }
    // Seconds into the current action.
    float Time() const { return _time; }

private:
    void GotoNextAction();
    void SetMetaActionsTransformData(const AnimatedComponentAction& action);
    void ResetToOriginal();

    TransformData _originalTransformData;
    TransformData _metaTransformData;
    std::shared_ptr<const AnimatedComponentConfig> _config;
    float _time = 0.0f;
    std::shared_ptr<AnimatedComponentAction> _currentAction;
    std::int32_t _currentActionIndex = -1;
    std::shared_ptr<TransformReference> _transformReference;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
