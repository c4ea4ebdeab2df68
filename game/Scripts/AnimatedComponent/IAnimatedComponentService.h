#pragma once

#include <memory>

#include "game/Scripts/AnimatedComponent/AnimatedComponentConfig.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentController.h"
#include "game/Scripts/TransformReference/TransformData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// The race's code-driven obstacle animations, stepped in the fixed loop.
class IAnimatedComponentService {
public:
    virtual ~IAnimatedComponentService() = default;
    // An Inited controller; construction failures reach the caller and nothing is added.
    virtual std::shared_ptr<IAnimatedComponentController> CreateController(
        std::shared_ptr<const AnimatedComponentConfig> config, const TransformData& spawnTransformData,
        std::shared_ptr<TransformReference> transformReference) = 0;
    // Null is ignored; a disposed controller is only removed.
    virtual void DestroyController(const std::shared_ptr<IAnimatedComponentController>& controller) = 0;
    // Only controllers the service holds; others are ignored. Wrong states raise GameException.
    virtual void Play(const std::shared_ptr<IAnimatedComponentController>& controller) = 0;
    virtual void Pause(const std::shared_ptr<IAnimatedComponentController>& controller) = 0;
};

}  // namespace KalvoraGames::Zelvane
