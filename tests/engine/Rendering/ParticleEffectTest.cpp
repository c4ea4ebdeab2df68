/*
 * Steps a particle effect component through fixed 0.1 s frames and checks its state, its clock and
 * what happens to its object on stopping. MakeEffect builds the object and wakes it; each test
 * then advances the engine and reads the effect back.
 */
#include "engine/Rendering/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using Engine::EffectStopAction;
using Engine::ParticleEffect;
using Engine::SceneObject;

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect& MakeEffect(float duration, bool looping = false) {
        object = SceneObject::Create("Explosion");
        // Built inactive, as a prefab is, so the authored values are in place when it wakes.
        object->SetActive(false);
        auto* effect = object->AddComponent<ParticleEffect>();
        effect->SetDuration(duration);
        effect->SetLooping(looping);
        object->SetActive(true);
        return *effect;
    }

    Testing::TestEngine engine{0.1};  // 0.1 s frames
    std::shared_ptr<SceneObject> object;
};

TEST_F(ParticleEffectTest, PlaysWhenEnabledAndStopsAfterItsDuration) {
    ParticleEffect& effect = MakeEffect(0.25f);
    int stops = 0;
    auto subscription = effect.OnStopped().Add([&] { ++stops; });
    EXPECT_TRUE(effect.isPlaying());
    // Two frames reach 0.2 s, short of 0.25 s; the third passes the duration and raises the stop
    // event once.
    engine.RunFrames(2);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.2f, 1e-5f);
    engine.Step();
    EXPECT_TRUE(effect.isStopped());
    EXPECT_EQ(stops, 1);

    // Re-enabled (taken from a pool again): plays from the start.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);
}

TEST_F(ParticleEffectTest, LoopingKeepsPlayingAndPauseHoldsTheTime) {
    ParticleEffect& effect = MakeEffect(0.25f, true);
    // Three frames make 0.3 s, which wraps past the 0.25 s duration to 0.05 s.
    engine.RunFrames(3);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.05f, 1e-5f);

    effect.Pause();
    engine.RunFrames(5);
    EXPECT_TRUE(effect.isPaused());
    EXPECT_NEAR(effect.time(), 0.05f, 1e-5f);
    // Play after a pause goes on from 0.05 s instead of starting again from zero.
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.05f, 1e-5f);
    effect.Stop();
    EXPECT_TRUE(effect.isStopped());
}

TEST_F(ParticleEffectTest, StopActionDestroyRemovesTheObjectAtTheEndOfTheFrame) {
    ParticleEffect& effect = MakeEffect(0.1f);
    effect.SetStopAction(EffectStopAction::Destroy);
    Engine::Ref<SceneObject> handle(object);
    // The test gives up its own shared pointer, so the handle can show whether the object is gone.
    object.reset();
    engine.Step();
    EXPECT_FALSE(handle);
}

TEST_F(ParticleEffectTest, StopActionDisableDeactivatesTheObject) {
    // With a duration of zero the first frame is enough to stop the effect.
    ParticleEffect& effect = MakeEffect(0.0f);
    effect.SetStopAction(EffectStopAction::Disable);
    engine.Step();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(effect.isStopped());
}

}  // namespace
