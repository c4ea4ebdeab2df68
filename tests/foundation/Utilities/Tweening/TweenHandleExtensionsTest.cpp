/*
 * Checks the disposable that ends a running tween when it is disposed. Its flag chooses how: true
 * takes the tween to its end value, false kills it where it stands. Once the tween has completed,
 * the disposable gives up its handle, so a later Dispose has nothing to act on.
 */
#include "foundation/Utilities/Tweening/TweenHandleExtensions.h"

#include <gtest/gtest.h>

#include "engine/Motion/Tweening/TweenManager.h"
#include "engine/Motion/Tweening/Tweens.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Tweening {
namespace {

TEST(TweenHandleExtensionsTest, DisposeCompletesOrKillsARunningTween) {
    Testing::TestEngine engine;
    float value = 0.0f;
    auto make = [&] {
        return ::Engine::Tweening::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f,
                                              1.0f);
    };
    auto completing = TweenHandleExtensions::ToDisposable(make(), true);
    engine.RunFrames(10);
    completing->Dispose();
    EXPECT_FLOAT_EQ(value, 10.0f);

    // Both tweens read and write the same variable, so it goes back to 0 first. Otherwise the
    // second tween would run from 10 to 10 and could not show that it stopped partway.
    value = 0.0f;
    auto stopping = TweenHandleExtensions::ToDisposable(make(), false);
    auto tween = stopping->tween();
    engine.RunFrames(10);
    const float before = value;
    stopping->Dispose();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    EXPECT_FLOAT_EQ(value, before);
}

TEST(TweenHandleExtensionsTest, DisposeAfterCompletionTouchesNothing) {
    Testing::TestEngine engine;
    int kills = 0;
    auto tween = ::Engine::Tweening::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.1f);
    // Without this the tween would be killed on completion, after about 6 frames, and a kill by
    // Dispose could not be told apart from that one.
    tween->SetAutoKill(false)->OnKill([&] { ++kills; });
    auto disposable = TweenHandleExtensions::ToDisposable(tween, true);
    engine.RunFrames(10);
    ASSERT_TRUE(tween->IsComplete());
    EXPECT_EQ(disposable->tween(), nullptr);
    disposable->Dispose();
    EXPECT_TRUE(tween->IsActive()) << "a completed tween kept alive is not killed by the disposable";
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace Utilities::Tweening
