/*
 * Builds obstacles from small scene files written as JSON and checks their animation, triggers and
 * removal. The helpers compose a scene with one LevelDesign object that refers to its obstacles by
 * id; Load turns it into live objects, and the builder turns the design into obstacle instances.
 * The builder registers what it makes with the services of the shared rig, so the tests watch
 * those services, and advance them with fixed steps. The last test feeds in faulty designs and
 * expects a build to leave nothing behind when it fails.
 */
#include "game/Scripts/LevelDesign/LevelObstaclesBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Serialization/SceneFile.h"
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilot.h"
#include "game/Scripts/GameException.h"
#include "tests/game/Obstacle/ObstacleTestRig.h"

namespace {

using namespace KalvoraGames::Zelvane;
using Engine::Json;

// Stands for the human player: IsUser is what a player-only trigger looks at. It gives no steering
// or acceleration, and tests place its plane by writing the travelled distance.
class UserPilot final : public AirplanePilot {
public:
    std::shared_ptr<IMovementModifiersAffector> MovementModifiersAffector() const override { return nullptr; }
    bool IsUser() const override { return true; }
    const std::string& DebugName() const override { return _name; }
    std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig() const override { return nullptr; }
    float GetYaw() override { return 0.0f; }
    float GetAcceleration() override { return 0.0f; }

protected:
    void OnDispose() override {}

private:
    std::string _name = "User";
};

// A scene file names a component by the id of its object plus the component type, so the id must
// belong to an object in the same scene.
Json Ref(const char* id) {
    return Json{{"ref", id}, {"component", "LevelObstacle"}};
}

// A placed obstacle with view and physics children (found by the obstacle itself).
Json Obstacle(const char* id, const char* name, float z, Json fields) {
    // The fields come by value, so the caller's JSON stays as it was. Every obstacle shares this
    // ObstacleId; the id and name arguments tell them apart in the scene.
    fields["ObstacleId"] = Json{{"Id", "rock"}};
    return Json{
        {"name", name},
        {"id", id},
        {"transform", {{"position", {0, 0, z}}}},
        {"components", Json::array({Json{{"type", "LevelObstacle"}, {"fields", fields}}})},
        {"children", Json::array({Json{{"name", "View"},
                                       {"components", Json::array({Json{{"type", "ObstacleViewLayout"}}})}},
                                  Json{{"name", "Physics"},
                                       {"components", Json::array({Json{{"type", "ObstaclePhysicsLayout"}},
                                                                   Json{{"type", "BoxCollider"}}})}}})}};
}

// One move of 10 units along z over the given duration, so a duration of 1 gives a speed of 10
// units a second. Zero is used to provoke a refusal.
Json SlideConfig(float duration) {
    return Json{{"Name", "Slide"},
                {"Actions",
                 Json::array({Json{{"type", "MoveAction"}, {"Duration", duration}, {"Move", {0, 0, 10}}}})}};
}

Json Scene(Json obstacles, Json triggers) {
    Json refs = Json::array();
    // References follow the order of the obstacles, and tests index the built instances in that
    // same order.
    for (const auto& obstacle : obstacles) {
        refs.push_back(Ref(obstacle["id"].get<std::string>().c_str()));
    }
    // The design comes ahead of the obstacles it refers to, so its references point forward in the
    // file.
    Json objects = Json::array({Json{
        {"name", "LevelDesign"},
        {"components",
         Json::array({Json{{"type", "LevelDesign"},
                           {"fields", {{"LevelObstacles", refs}, {"ObstacleTriggerPoints", triggers}}}}})}}});
    for (auto& obstacle : obstacles) {
        objects.push_back(obstacle);
    }
    return Json{{"objects", objects}};
}

class LevelObstaclesBuilderTest : public ::testing::Test {
protected:
    LevelObstaclesBuilderTest() {
        // The race track: a straight line of 100 units along z.
        _trackObject = Engine::SceneObject::Create("Track");
        // The scene object owns the spline and the track gets a plain pointer, so the fixture
        // holds the object for as long as the rig is in use.
        auto* spline = _trackObject->AddComponent<Engine::Spline>();
        spline->SetPoints({Engine::SplinePoint{{0, 0, 0}}, Engine::SplinePoint{{0, 0, 50}},
                           Engine::SplinePoint{{0, 0, 100}}});
        _rig.Track->Spline = spline;
    }

    // The design is looked up by type, so a scene left over from an earlier load must be gone
    // first. The reference is valid as long as the design's object lives.
    LevelDesign& Load(const Json& scene) {
        Engine::SceneFile::BuildScene(scene, "level-fixture.json");
        auto* design = Engine::FindObjectOfType<LevelDesign>();
        EXPECT_NE(design, nullptr);
        return *design;
    }

    Engine::Task<std::vector<LevelObstacleInstance>> Build(const LevelDesign& design) {
        return _builder.BuildAsync(design);
    }

    ObstacleTestRig::Rig _rig;
    std::shared_ptr<Engine::SceneObject> _trackObject;
    // Takes its services from the rig, which therefore has to be declared above it. They are the
    // same objects the tests inspect.
    LevelObstaclesBuilder _builder{_rig.Obstacles, _rig.Transforms,  _rig.Components,
                                   _rig.Followers, _rig.TrackPoints, _rig.Track};
};

TEST_F(LevelObstaclesBuilderTest, BuildsEachPlacedObstacleWithItsAnimationAndTrigger) {
    // One obstacle of three kinds: a static one, one that slides when triggered, and one that
    // follows the whole track (range 0 to 1) at 10 units a second.
    const Json scene = Scene(
        Json::array(
            {Obstacle("rock", "Rock", 10, Json::object()),
             Obstacle("slider", "Slider", 50,
                      {{"AnimationType", "Component"}, {"AnimatedComponentConfig", SlideConfig(1)}}),
             Obstacle("runner", "Runner", 0,
                      {{"AnimationType", "TrackFollower"}, {"_splineRange", {0, 1}}, {"_splineSpeed", 10}})}),
        // The slider's first entry counts: player only, at half the track.
        Json::array({Json{{"ReactiveObstacle", Ref("slider")}, {"TrackTriggerPositionNormalized", 0.5}},
                     Json{{"ReactiveObstacle", Ref("slider")},
                          {"TrackTriggerPositionNormalized", 0.9},
                          {"OnlyPlayer", false}}}));
    LevelDesign& design = Load(scene);
    ASSERT_EQ(design.LevelObstacles.size(), 3u);
    EXPECT_TRUE(design.ObstacleTriggerPoints[0].OnlyPlayer) << "a new trigger entry is player-only";

    auto task = Build(design);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto obstacles = task.GetResult();
    ASSERT_EQ(obstacles.size(), 3u);
    EXPECT_EQ(_rig.Obstacles->Logics().size(), 3u);
    // Both trigger entries name the slider, yet only one track point is registered.
    EXPECT_EQ(_rig.TrackPoints->TrackPoints().size(), 1u);

    const LevelObstacleInstance& rock = obstacles[0];
    const LevelObstacleInstance& slider = obstacles[1];
    const LevelObstacleInstance& runner = obstacles[2];
    EXPECT_FALSE(rock.AnimatedComponent || rock.AnimatedTransform || rock.TrackFollower);
    EXPECT_FLOAT_EQ(rock.TransformReference->Position().z, 10.0f);
    ASSERT_NE(slider.AnimatedComponent, nullptr);
    EXPECT_TRUE(slider.IsReactive);
    // A reactive obstacle waits for its trigger, while the follower, which has none, plays from
    // the start.
    EXPECT_EQ(slider.AnimatedComponent->State(), IAnimatedComponentController::EState::Paused);
    ASSERT_NE(runner.TrackFollower, nullptr);
    EXPECT_EQ(runner.TrackFollower->State(), ITrackFollowerController::EState::Playing);

    // A noise bot past both entries does not start it: only the first, player-only, entry counts.
    auto bot = _rig.AddPlane(std::make_shared<PerlinNoiseBotPilot>(nullptr, 1));
    // 95 of 100 units is 0.95 of the track, beyond 0.5 and 0.9 alike. Had the second entry
    // counted, this bot would have started the slider.
    bot->Physics->Traveled = 95.0f;
    _rig.Engine.RunFixedSteps(2);
    EXPECT_EQ(slider.AnimatedComponent->State(), IAnimatedComponentController::EState::Paused);
    EXPECT_FLOAT_EQ(slider.TransformReference->Position().z, 50.0f);
    // Two steps at 10 units a second make 0.4 units, which puts a fixed step at 0.02 seconds.
    EXPECT_NEAR(runner.TransformReference->Position().z, 0.4f, 1e-2f);

    auto user = _rig.AddPlane(std::make_shared<UserPilot>());
    // Exactly the trigger position: 0.5 of the 100 units.
    user->Physics->Traveled = 50.0f;
    // 26 steps last 0.52 seconds, but the slide covers 5 units, which is 25 steps of 0.2 units.
    // One step passes before the movement starts, and the tolerance of 0.01 is tight enough to
    // notice a step more or less.
    _rig.Engine.RunFixedSteps(26);
    EXPECT_EQ(slider.AnimatedComponent->State(), IAnimatedComponentController::EState::Playing);
    EXPECT_NEAR(slider.TransformReference->Position().z, 55.0f, 1e-2f) << "half a second of the slide";

    // Destroying the instances must also take their controllers out of the services, or they would
    // go on being updated.
    _builder.Destroy(obstacles);
    EXPECT_TRUE(_rig.Obstacles->Logics().empty());
    EXPECT_TRUE(_rig.Components->Controllers().empty());
    EXPECT_TRUE(_rig.Followers->Controllers().empty());
}

TEST_F(LevelObstaclesBuilderTest, ADefaultTrackFollowerFinishesInItsFirstStepAndIsDropped) {
    // Neither range nor speed is given, so the follower runs on its defaults.
    LevelDesign& design =
        Load(Scene(Json::array({Obstacle("runner", "Runner", 30, {{"AnimationType", "TrackFollower"}})}),
                   Json::array()));
    auto obstacles = Build(design).GetResult();
    _rig.Engine.RunFixedSteps(1);
    // The service has already dropped the controller; the instance still holds it, so its final
    // state can be read. The obstacle ends at the out-of-sight position, no longer at z = 30.
    EXPECT_EQ(obstacles[0].TrackFollower->State(), ITrackFollowerController::EState::Disposed);
    EXPECT_EQ(obstacles[0].TransformReference->Position(), TrackFollowerController::kOutOfSightPosition);
    EXPECT_TRUE(_rig.Followers->Controllers().empty());
}

TEST_F(LevelObstaclesBuilderTest, BrokenAuthoringStopsTheBuildNamingTheObstacleAndTakesDownWhatWasBuilt) {
    // The message is searched for inside the error text, so it may be just a part of it. The
    // reactive flag adds a trigger entry that points at the bad obstacle.
    struct Case {
        const char* name;
        Json fields;
        bool reactive;
        const char* message;
    };
    const Case cases[] = {
        {"static but reactive", Json::object(), true, "Obstacle Bad has no animation, but used as reactive!"},
        {"animator without rig",
         {{"AnimationType", "Animator"}},
         false,
         "AddAnimatedTransformAsync Not set animated transform!"},
        {"component without configuration",
         {{"AnimationType", "Component"}},
         false,
         "AddAnimatedComponent Not set animated component link!"},
        {"component with a zero duration",
         {{"AnimationType", "Component"}, {"AnimatedComponentConfig", SlideConfig(0)}},
         false,
         "Set valid duration! Can't be negative or zero!"},
        {"follower with its own spline",
         {{"AnimationType", "TrackFollower"}, {"_spline", {{"ref", "ownSpline"}, {"component", "Spline"}}}},
         false,
         "Don't set spline directly! It's not implemented yet. Leave it empty, and gameplay track would be "
         "used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json bad = Obstacle("bad", "Bad", 40, c.fields);
        // Added in every case, though only the last one refers to it. The reference needs a real
        // object, so that the builder and not the loader refuses the design.
        bad["children"].push_back(Json{{"name", "OwnSpline"},
                                       {"id", "ownSpline"},
                                       {"components", Json::array({Json{{"type", "Spline"}}})}});
        const Json triggers =
            c.reactive ? Json::array({Json{{"ReactiveObstacle", Ref("bad")}}}) : Json::array();
        // The good obstacle is listed first, so it has been built by the time the bad one fails.
        // Only then does an empty service show that the build was undone.
        LevelDesign& design =
            Load(Scene(Json::array({Obstacle("good", "Good", 10, Json::object()), bad}), triggers));

        auto task = Build(design);
        // Completed covers failure as well; the stored exception comes out of GetResult.
        ASSERT_TRUE(task.IsCompleted());
        try {
            task.GetResult();
            // Not fatal, so the remaining checks, the clean-up and the later cases still run.
            ADD_FAILURE() << "not refused";
        } catch (const GameException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(_rig.Obstacles->Logics().empty()) << "the good obstacle was taken down again";
        // Removed at once, because the next pass finds its design by type and could otherwise pick
        // up this one.
        Engine::DestroyImmediate(design.sceneObject().SharedFromThis());
    }
}

}  // namespace
