/*
 * Checks spline queries against world positions worked out by hand. The tests give a spline its
 * points in the object's local space, move the object or its parent through Transform, and query
 * again. They never notify the spline of a pose change, so a right answer shows that the query
 * itself noticed it. Places along the curve are fractions, 0 at the first point and 1 at the last
 * of an open spline. The loading test fills a spline from JSON instead and queries it without
 * posing an object.
 */
#include "engine/Motion/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/JsonReader.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Spline;
using Engine::SplineSample;
using Engine::Vector3;

// Compares axis by axis so that a failure names the axis that is off, while the message prints
// both whole vectors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

class SplineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this engine exists before the body creates
    // its scene objects and is not shared between tests.
    TestEngine engine;
};

TEST_F(SplineTest, PointsAreAuthoredInLocalSpaceAndEvaluatedInWorldSpace) {
    auto object = SceneObject::Create("Track");
    auto* spline = object->AddComponent<Spline>();
    spline->SetPoints({{{0, 0, 0}, 4.0f, Vector3::up()}, {{0, 0, 10}, 4.0f, Vector3::up()}});
    object->transform().SetPosition({100, 0, 0});
    object->transform().SetRotation(Quaternion::Euler(0, 90, 0));

    SplineSample sample;
    // Half of the 10 unit track is local (0, 0, 5). The 90 degree yaw turns local +z into world
    // +x, and the object's position adds 100, giving x = 105. The same yaw turns local +x into
    // world -z, which is the expected right vector.
    spline->Evaluate(0.5, sample);
    ExpectNear(sample.position, {105, 0, 0});
    ExpectNear(sample.forward, Vector3::right());
    ExpectNear(sample.right, {0, 0, -1});
    EXPECT_NEAR(spline->Length(), 10.0, 1e-4);
    EXPECT_NEAR(sample.size, 4.0f, 1e-6f);

    // Moving or scaling the object is picked up by the next query.
    object->transform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(spline->Length(), 20.0, 1e-4);
    ExpectNear(spline->EvaluatePosition(1.0), {120, 0, 0});
    // The track now runs from x = 100 to x = 120. The offsets of 5 in y and 3 in z are
    // perpendicular to it, so the nearest point is x = 110, a fraction of 10 / 20.
    EXPECT_NEAR(spline->Project({110, 5, 3}), 0.5, 1e-4);
}

// Queries skip the pose check while the transform's change stamp stands still: every change
// of the object or an ancestor must still reach the next query, however many came before.
TEST_F(SplineTest, EveryMoveOfTheObjectOrAnAncestorReachesTheNextQuery) {
    auto parent = SceneObject::Create("Level");
    auto object = SceneObject::Create("Track", &parent->transform());
    auto* spline = object->AddComponent<Spline>();
    spline->SetPoints({{{0, 0, 0}, 4.0f, Vector3::up()}, {{0, 0, 10}, 4.0f, Vector3::up()}});
    ExpectNear(spline->EvaluatePosition(1.0), {0, 0, 10});
    // The repeat matters: it queries once more with nothing changed, so the moves below are tested
    // against a spline that has already settled on a pose.
    ExpectNear(spline->EvaluatePosition(1.0), {0, 0, 10});

    parent->transform().SetPosition({0, 5, 0});
    ExpectNear(spline->EvaluatePosition(1.0), {0, 5, 10});
    object->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(spline->EvaluatePosition(0.0), {1, 5, 0});
    parent->transform().SetLocalScale({1, 1, 2});
    EXPECT_NEAR(spline->Length(), 20.0, 1e-4);
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    SplineSample sample;
    spline->Evaluate(0.0, sample);
    ExpectNear(sample.forward, Vector3::right());

    auto other = SceneObject::Create("Other");
    other->transform().SetPosition({0, -5, 0});
    // Passing false keeps the local position (1, 0, 0), so the start lands at (1, -5, 0) under the
    // new parent. Keeping the world pose would have left it at (0, 5, -1).
    object->transform().SetParent(&other->transform(), false);
    ExpectNear(spline->EvaluatePosition(0.0), {1, -5, 0});
}

TEST_F(SplineTest, LoadsItsAuthoredFieldsFromContent) {
    auto component = Engine::ComponentRegistry::Create("Engine.Spline");
    ASSERT_NE(component, nullptr);
    auto& spline = dynamic_cast<Spline&>(*component);
    const auto json = Engine::Json::parse(R"({
        "points": [{"position": [0, 0, 0], "size": 8, "up": [0, 1, 0]},
                   {"position": [0, 0, 30], "size": 8, "up": [0, 1, 0]},
                   {"position": [10, 0, 40]}],
        "closed": false,
        "samplesPerSegment": 4
    })");
    Engine::JsonReader reader(json, "Level.json", "Track");
    reader.Read(spline);

    ASSERT_EQ(spline.points().size(), 3u);
    EXPECT_EQ(spline.points()[2].size, 1.0f);
    // Three points on an open spline make two segments of 4 samples each, plus one closing sample:
    // 9. The third point leaves out its size, which is why 1 is expected for it above.
    EXPECT_EQ(spline.SampleCount(), 2 * 4 + 1);
    ExpectNear(spline.EvaluatePosition(1.0), {10, 0, 40});
    EXPECT_NEAR(spline.Evaluate(0.0).size, 8.0f, 1e-6f);
}

}  // namespace
}  // namespace Testing
