#pragma once

#include <memory>

#include "game/Scripts/AnimatedComponent/AnimatedComponentData.h"
#include "game/Scripts/AnimatedComponent/IAnimatedComponentController.h"

namespace KalvoraGames::Zelvane {

// Inited -> Playing <-> Paused -> Disposed (the obstacle's pose goes back to the spawn pose).
// Time advances only while Playing; there is no cheat pause for these animations.
class AnimatedComponentController final : public IAnimatedComponentController {
public:
    // Construction failures of the animation (see AnimatedComponentData) reach the caller.
    AnimatedComponentController(std::shared_ptr<const AnimatedComponentConfig> config,
                                const TransformData& spawnTransformData,
                                std::shared_ptr<TransformReference> transformReference);
    ~AnimatedComponentController() override = default;

    EState State() const override { return _state; }
    void Simulate(float deltaTime) override;
    // From Inited or Playing; GameException otherwise (state unchanged).
    void Pause();
    // From Inited or Paused; GameException otherwise (state unchanged).
    void Play();
    void Dispose() override;

    const AnimatedComponentData& Data() const { return *_data; }

private:
    std::unique_ptr<AnimatedComponentData> _data;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
