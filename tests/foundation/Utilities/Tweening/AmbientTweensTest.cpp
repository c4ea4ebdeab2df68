/*
 * Runs the looping tween components on real scene objects and compares the resulting scale,
 * position and rotation with values worked out from elapsed frames. Place puts the component on an
 * inactive object, fills in its fields and activates it, which is when the tweens are built from
 * those fields. The test engine then advances at 60 frames per simulated second, so a frame count
 * is also a time. Several tests end by destroying the object and checking that tween handles taken
 * beforehand have become inactive.
 */
#include "foundation/Utilities/Tweening/AmbientTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/RectTransform.h"
#include "foundation/Utilities/Tweening/Floater.h"
#include "foundation/Utilities/Tweening/FloaterUI.h"
#include "foundation/Utilities/Tweening/Pulsar.h"
#include "foundation/Utilities/Tweening/Shaker.h"
#include "foundation/Utilities/Tweening/Spinner.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Tweening {
namespace {

using ::Engine::Quaternion;
using ::Engine::SceneObject;
using ::Engine::Vector3;

// Adds a component to an inactive object, lets `configure` set its fields, then activates
// the object (Awake and OnEnable run as for an authored object).
template <class T, class Configure>
T* Place(std::shared_ptr<SceneObject>& object, Configure configure) {
    // The caller's shared pointer holds the object and the returned component pointer is borrowed
    // from it, so `object` has to stay in scope for as long as the component is used.
    object = SceneObject::Create(::Engine::TypeName<T>());
    object->SetActive(false);
    auto* component = object->AddComponent<T>();
    configure(*component);
    object->SetActive(true);
    return component;
}

float AngleBetween(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

TEST(AmbientTweensTest, PulsarDoublesInHalfAPeriodAndResumesAfterADisable) {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object;
    auto* pulsar = Place<Pulsar>(object, [](Pulsar& p) {
        p.scale = 2.0f;
        p.period = 1.0f;
    });
    // With a period of 1 s, 30 frames reach the peak of 2 and 15 more bring the pulse halfway back
    // down. The 20 disabled frames must not count: the last 15 then complete exactly 60 active
    // frames and the scale is 1 again. If the pause counted, 80 frames would leave it well into
    // the next pulse.
    engine.RunFrames(30);
    EXPECT_NEAR(object->transform().localScale().x, 2.0f, 1e-3f);
    engine.RunFrames(15);
    const float paused = object->transform().localScale().x;
    pulsar->SetEnabled(false);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, paused);
    pulsar->SetEnabled(true);
    engine.RunFrames(15);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 1e-3f);
    // Fetched before the object is destroyed, because the component goes with it and can't be
    // asked for its tween afterwards.
    auto tween = pulsar->tween();
    ::Engine::DestroyImmediate(object.get());
    EXPECT_FALSE(tween->IsActive());
}

TEST(AmbientTweensTest, SpinnerTurnsAtItsSpeedAndStaysStillAtZero) {
    struct Case {
        float speed;
        int frames;
        float expectedAngle;  // about the axis
    };
    // A positive speed turns the negative way about the axis: 90 degrees per second for 60 frames
    // ends at -90. At 240 frames the turn is 360 degrees, so the pose matches the start even
    // though the spinner has been moving.
    const Case cases[] = {{90.0f, 60, -90.0f}, {-90.0f, 60, 90.0f}, {90.0f, 240, 0.0f}, {0.0f, 60, 0.0f}};
    for (const auto& c : cases) {
        Testing::TestEngine engine;
        std::shared_ptr<SceneObject> object;
        auto* spinner = Place<Spinner>(object, [&](Spinner& s) {
            s.axis = Vector3::up();
            s.speed = c.speed;
        });
        engine.RunFrames(c.frames);
        const auto expected = Quaternion::AngleAxis(c.expectedAngle, Vector3::up());
        EXPECT_LT(AngleBetween(object->transform().localRotation(), expected), 0.01f) << "speed " << c.speed;
        // Speed 0 must create no tween at all, and the other speeds must create one. Comparing the
        // two conditions checks both directions.
        EXPECT_EQ(spinner->tween() == nullptr, c.speed == 0.0f);
    }
}

TEST(AmbientTweensTest, FloaterWithZeroStrengthKeepsItsPose) {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object;
    auto* floater = Place<Floater>(object, [](Floater& f) {
        f.positionStrength = {{0, 0}, {0, 0}, {0, 0}};
        f.rotationStrength = {{0, 0}, {0, 0}, {0, 0}};
        f.transform().SetLocalPosition({1, 2, 3});
    });
    engine.RunFrames(45);
    // Three position axes and three rotation axes give six tweens. They exist and play even at
    // zero strength, so the unchanged pose below comes from running tweens and not from absent
    // ones.
    EXPECT_EQ(floater->tweens().tweens.size(), 6u);
    EXPECT_TRUE(floater->tweens().tweens.front()->IsPlaying());
    EXPECT_LT((object->transform().localPosition() - Vector3{1, 2, 3}).magnitude(), 1e-4f);
    EXPECT_LT(AngleBetween(object->transform().localRotation(), Quaternion::identity()), 0.01f);
}

TEST(AmbientTweensTest, FloaterSwingsEachAxisAroundItsStart) {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object;
    Place<Floater>(object, [](Floater& f) {
        f.rotationStrength = {{0, 0}, {0, 0}, {0, 0}};
        f.positionStrength = {{2, 2}, {0, 0}, {0, 0}};
    });
    // Moved to start - offset / 2 at once, then swings by the whole offset in one second.
    EXPECT_NEAR(std::abs(object->transform().localPosition().x), 1.0f, 1e-5f);
    // Either side is accepted as the starting point, so the sign is taken from the object. With an
    // offset of 2 a start of -1 swings to 1 after 60 frames and is back at -1 after 120.
    const float start = object->transform().localPosition().x;
    engine.RunFrames(60);
    EXPECT_NEAR(object->transform().localPosition().x, -start, 1e-3f);
    engine.RunFrames(60);
    EXPECT_NEAR(object->transform().localPosition().x, start, 1e-3f);
}

TEST(AmbientTweensTest, ShakersLinkTheirTweensToTheObject) {
    Testing::TestEngine engine;
    std::shared_ptr<SceneObject> object;
    auto* shaker = Place<Shaker>(object, [](Shaker&) {});
    // The list is copied because the shaker goes away with its object, while the loop below still
    // needs the handles.
    const auto tweens = shaker->tweens().tweens;
    ASSERT_EQ(tweens.size(), 3u);
    engine.RunFrames(10);
    ::Engine::Destroy(object.get());
    // Frames run between Destroy and the checks so that a destruction put off until later in the
    // frame has taken effect.
    engine.RunFrames(2);
    for (const auto& tween : tweens) {
        EXPECT_FALSE(tween->IsActive());
    }

    std::shared_ptr<SceneObject> ui = SceneObject::Create("UI");
    ui->SetActive(false);
    ui->AddComponent<::Engine::RectTransform>();
    auto* floaterUi = ui->AddComponent<FloaterUI>();
    ui->SetActive(true);
    // FloaterUI has three tweens where Floater has six. No frame runs before this check, so
    // activation alone must have built them, with the RectTransform already on the object.
    EXPECT_EQ(floaterUi->tweens().tweens.size(), 3u);
}

}  // namespace
}  // namespace Utilities::Tweening
