#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/AnimatedTransform/AnimatedTransformLayout.h"
#include "game/Scripts/AnimatedTransform/IAnimatedTransformController.h"
#include "game/Scripts/Cheats/ICheatConfig.h"
#include "game/Scripts/Config/AnimatedTransformConfig.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/TransformReference/TransformData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

// One animated obstacle: a rig from the pool whose animator is stepped by hand while playing,
// the rig's target pose copied into the obstacle's pose after every step.
//
// Inited (rig at the spawn pose, rewound, not animating) -> Playing <-> Paused -> Disposed.
// The obstacle's pose is not written until the first step while playing.
class AnimatedTransformController final : public IAnimatedTransformController {
public:
    // Takes the row's rig from the pool (its template must be cached), names it after its
    // template, attaches it to root keeping its world pose, rewinds its animator and puts
    // the rig at the spawn pose, which must have position, rotation and scale (GameException
    // otherwise; the rig goes back to the pool). A null cheat configuration never pauses.
    AnimatedTransformController(Engine::Transform* root, const ConfigTables::AnimatedTransformConfig& config,
                                std::shared_ptr<ISceneObjectPoolService> sceneObjectPoolService,
                                const TransformData& spawnTransformData,
                                std::shared_ptr<TransformReference> transformReference,
                                std::shared_ptr<ICheatConfig> cheatConfig);
    ~AnimatedTransformController() override = default;

    EState State() const override { return _state; }
    // Only while Playing and the cheat pause is off; otherwise time stands still.
    void Simulate(float deltaTime) override;
    // From Inited or Playing; GameException otherwise (state unchanged).
    void Pause();
    // From Inited or Paused; GameException otherwise (state unchanged).
    void Play();
    // Offers the rig back to the pool; once.
    void Dispose() override;

    // Null once disposed or destroyed.
    AnimatedTransformLayout* Layout() const { return _layout.Get(); }

private:
    std::shared_ptr<ISceneObjectPoolService> _sceneObjectPoolService;
    Engine::Ref<AnimatedTransformLayout> _layout;
    std::shared_ptr<TransformReference> _transformReference;
    std::shared_ptr<ICheatConfig> _cheatConfig;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
