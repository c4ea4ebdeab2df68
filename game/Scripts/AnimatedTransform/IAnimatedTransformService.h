#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformController.h"
#include "game/Scripts/Config/AnimatedTransformConfig.h"
#include "game/Scripts/TransformReference/TransformData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// The race's keyframe-animated obstacles, stepped in the fixed loop.
class IAnimatedTransformService {
public:
    virtual ~IAnimatedTransformService() = default;
    // Caches the row's rig template, then makes an Inited controller over a rig at the
    // spawn pose that writes the given pose.
    virtual Engine::Task<std::shared_ptr<IAnimatedTransformController>> CreateController(
        const ConfigTables::AnimatedTransformConfig& config, TransformData spawnTransformData,
        std::shared_ptr<TransformReference> transformReference) = 0;
    // Null is ignored; a disposed controller is only removed.
    virtual void DestroyController(const std::shared_ptr<IAnimatedTransformController>& controller) = 0;
    // Only controllers the service holds; others are ignored. Wrong states raise GameException.
    virtual void Pause(const std::shared_ptr<IAnimatedTransformController>& controller) = 0;
    virtual void Play(const std::shared_ptr<IAnimatedTransformController>& controller) = 0;
};

}  // namespace KalvoraGames::Zelvane
