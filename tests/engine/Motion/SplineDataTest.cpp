#include "engine/Motion/SplineData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Testing {
namespace {

using Engine::SplineData;
using Engine::SplinePoint;
using Engine::SplineSample;
using Engine::Vector3;

constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

std::vector<SplinePoint> Points(std::initializer_list<Vector3> positions) {
    std::vector<SplinePoint> points;
    for (const auto& position : positions) {
        points.push_back({position, 1.0f, Vector3::up()});
    }
    return points;
}

// A quarter circle of radius 10 starting at the origin heading +z and turning right (toward +x),
// through points at the given angles (degrees).
constexpr float kRadius = 10.0f;
Vector3 OnCircle(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {kRadius - kRadius * std::cos(radians), 0.0f, kRadius * std::sin(radians)};
}

TEST(SplineDataTest, StraightRunOfUnevenPointsIsALineEvaluatedByLength) {
    SplineData spline;
    spline.Build(Points({{0, 0, 0}, {0, 0, 5}, {0, 0, 20}}), false);

    EXPECT_NEAR(spline.Length(), 20.0, 1e-3);
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        SplineSample sample;
        spline.Evaluate(t, sample);
        SCOPED_TRACE(t);
        // Within the chord table's error: 16 samples per segment.
        ExpectNear(sample.position, {0, 0, static_cast<float>(20.0 * t)}, 0.05f);
        ExpectNear(sample.forward, Vector3::forward());
        ExpectNear(sample.up, Vector3::up());
        ExpectNear(sample.right, Vector3::right());
        EXPECT_NEAR(sample.percent, t, 1e-9);
    }
}

TEST(SplineDataTest, QuarterCircleMatchesTheHandComputedCatmullRomPoints) {
    // Evenly spaced points make every knot interval equal, so the curve is the uniform
    // Catmull-Rom spline: the middle segment's midpoint is (-P0 + 9 P1 + 9 P2 - P3) / 16 and, by
    // symmetry, lies half way along the whole curve.
    const Vector3 p0 = OnCircle(0), p1 = OnCircle(30), p2 = OnCircle(60), p3 = OnCircle(90);
    SplineData spline;
    spline.Build(Points({p0, p1, p2, p3}), false);

    const Vector3 middle = (p0 * -1.0f + p1 * 9.0f + p2 * 9.0f - p3) / 16.0f;
    SplineSample sample;
    spline.Evaluate(0.5, sample);
    ExpectNear(sample.position, middle, 0.02f);
    // The tangent there is the circle's at 45 degrees; right points into the turn.
    const float half = std::sqrt(0.5f);
    ExpectNear(sample.forward, {half, 0, half});
    ExpectNear(sample.right, {half, 0, -half});
    ExpectNear(sample.right, Vector3::Cross(sample.up, sample.forward));
    ExpectNear(sample.rotation * Vector3::forward(), sample.forward);
    ExpectNear(sample.rotation * Vector3::up(), sample.up);

    spline.Evaluate(0.0, sample);
    ExpectNear(sample.position, p0);
    spline.Evaluate(1.0, sample);
    ExpectNear(sample.position, p3);
    // Within 1 % of the circle's quarter length (pi * r / 2): the mirrored end neighbours
    // flatten the end segments a little.
    EXPECT_NEAR(spline.Length(), std::numbers::pi * kRadius / 2.0, 0.01 * std::numbers::pi * kRadius / 2.0);
}

TEST(SplineDataTest, EqualStepsOfTheNormalisedPositionCoverEqualLengths) {
    // Uneven control points on a curve: equal steps of t must still be equal steps along it.
    SplineData spline;
    spline.Build(Points({OnCircle(0), OnCircle(10), OnCircle(60), OnCircle(90), {30, 0, 10}}), false);
    constexpr int kSteps = 50;
    const double expected = spline.Length() / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        const double chord = Vector3::Distance(spline.EvaluatePosition(static_cast<double>(i) / kSteps),
                                               spline.EvaluatePosition(static_cast<double>(i + 1) / kSteps));
        EXPECT_NEAR(chord, expected, expected * 0.02) << "step " << i;
    }
}

TEST(SplineDataTest, ProjectionFindsTheNearestPointOfTheCurve) {
    SplineData line;
    line.Build(Points({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}), false);
    SplineSample sample;
    EXPECT_NEAR(line.Project({3, 1, 7}, sample), 0.35, 1e-4);
    ExpectNear(sample.position, {0, 0, 7});
    // Beyond the ends: the ends.
    EXPECT_NEAR(line.Project({0, 0, -4}, sample), 0.0, 1e-6);
    EXPECT_NEAR(line.Project({2, 0, 25}, sample), 1.0, 1e-6);

    SplineData arc;
    arc.Build(Points({OnCircle(0), OnCircle(30), OnCircle(60), OnCircle(90)}), false);
    // Outside the arc, on the ray through its middle.
    const Vector3 centre{kRadius, 0, 0};
    const Vector3 outward = (OnCircle(45) - centre).normalized();
    const double t = arc.Project(centre + outward * 14.0f, sample);
    EXPECT_NEAR(t, 0.5, 0.005);
    ExpectNear(sample.position, arc.EvaluatePosition(t));
}

// A long track that doubles back past itself, far from the origin: points near it, between
// its legs and far off are each projected onto the nearest of its points, as a dense walk
// along the curve finds it.
TEST(SplineDataTest, ProjectionOfALongWindingTrackFindsTheNearestPointAnywhere) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < 40; ++i) {
        const float z = 3000.0f + 150.0f * static_cast<float>(i % 20);
        const float x = 2000.0f + (i < 20 ? 0.0f : 60.0f) + 40.0f * std::sin(static_cast<float>(i));
        points.push_back(
            {{x, 5.0f * std::cos(static_cast<float>(i)), i < 20 ? z : 3000.0f + 150.0f * (39 - i)},
             1.0f,
             Vector3::up()});
    }
    SplineData track;
    track.Build(points, false);
    constexpr int kWalk = 60000;
    SplineSample sample;
    for (int k = 0; k < 60; ++k) {
        const Vector3 point{1900.0f + 7.0f * static_cast<float>(k % 30),
                            30.0f * std::sin(static_cast<float>(k)), 2900.0f + 53.0f * static_cast<float>(k)};
        double nearest = std::numeric_limits<double>::infinity();
        for (int i = 0; i <= kWalk; ++i) {
            nearest = std::min(nearest, static_cast<double>(Vector3::Distance(
                                            track.EvaluatePosition(static_cast<double>(i) / kWalk), point)));
        }
        track.Project(point, sample);
        EXPECT_NEAR(Vector3::Distance(sample.position, point), nearest, 0.1) << "point " << point;
    }
}

TEST(SplineDataTest, TravelMovesByLengthAndStopsAtTheEndsOfAnOpenSpline) {
    SplineData line;
    line.Build(Points({{0, 0, 0}, {0, 0, 20}}), false);
    double moved = 0.0;
    EXPECT_NEAR(line.Travel(0.25, 5.0, &moved), 0.5, 1e-9);
    EXPECT_NEAR(moved, 5.0, 1e-9);
    EXPECT_NEAR(line.Travel(0.9, 5.0, &moved), 1.0, 1e-9);
    EXPECT_NEAR(moved, 2.0, 1e-6);
    EXPECT_NEAR(line.Travel(0.1, -5.0, &moved), 0.0, 1e-9);
    EXPECT_NEAR(moved, -2.0, 1e-6);
}

TEST(SplineDataTest, ClosedSplineJoinsItsEndsAndWrapsPositions) {
    SplineData loop;
    loop.Build(Points({{0, 0, 0}, {10, 0, 10}, {20, 0, 0}, {10, 0, -10}}), true);
    ExpectNear(loop.EvaluatePosition(0.0), {0, 0, 0});
    ExpectNear(loop.EvaluatePosition(1.0), {0, 0, 0});
    ExpectNear(loop.EvaluatePosition(1.25), loop.EvaluatePosition(0.25));
    ExpectNear(loop.EvaluatePosition(-0.25), loop.EvaluatePosition(0.75));
    double moved = 0.0;
    EXPECT_NEAR(loop.Travel(0.9, loop.Length() * 0.2, &moved), 0.1, 1e-6);
    EXPECT_NEAR(moved, loop.Length() * 0.2, 1e-6);
    EXPECT_EQ(loop.SampleCount(), 4 * SplineData::kDefaultSamplesPerSegment + 1);
}

TEST(SplineDataTest, SizeAndUpAreInterpolatedAlongTheSegment) {
    std::vector<SplinePoint> points{{{0, 0, 0}, 2.0f, Vector3::up()}, {{0, 0, 10}, 4.0f, Vector3::right()}};
    SplineData spline;
    spline.Build(points, false, 8);
    SplineSample sample;
    spline.Evaluate(0.5, sample);
    EXPECT_NEAR(sample.size, 3.0f, 1e-4f);
    const float half = std::sqrt(0.5f);
    ExpectNear(sample.up, {half, half, 0});
    ExpectNear(sample.right, Vector3::Cross(sample.up, sample.forward));
    EXPECT_EQ(spline.SampleCount(), 9);
}

// To the bit (the vectors' own == allows for rounding).
void ExpectSameSample(const SplineSample& actual, const SplineSample& expected, double percent) {
    const auto values = [](const SplineSample& s) {
        return std::vector<float>{s.position.x, s.position.y, s.position.z, s.rotation.x,
                                  s.rotation.y, s.rotation.z, s.rotation.w, s.size};
    };
    EXPECT_EQ(actual.percent, expected.percent) << "at " << percent;
    EXPECT_EQ(values(actual), values(expected)) << "at " << percent;
}

// The entry kept from call to call only starts the lookup: forward, backward, past the ends,
// onto repeated points and after a rebuild the sample is the one a lookup from nothing gives.
TEST(SplineDataTest, EvaluationFromAKeptEntryGivesTheSameSamples) {
    SplineData spline;
    spline.Build(Points({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {5, 0, 20}, {0, 3, 30}}), false, 4);
    std::size_t near = 0;
    SplineSample kept;
    SplineSample fresh;
    for (const double percent : {0.0, 0.1, 0.1, 0.35, 0.34, 0.9, 0.2, 1.0, 1.5, -0.5, 0.5, 0.999}) {
        spline.Evaluate(percent, kept, near);
        spline.Evaluate(percent, fresh);
        ExpectSameSample(kept, fresh, percent);
    }
    spline.Build(Points({{0, 0, 0}, {0, 0, 4}}), false, 2);
    near = 3;
    spline.Evaluate(0.75, kept, near);
    spline.Evaluate(0.75, fresh);
    ExpectSameSample(kept, fresh, 0.75);
    near = 1000;
    spline.Evaluate(0.25, kept, near);
    spline.Evaluate(0.25, fresh);
    ExpectSameSample(kept, fresh, 0.25);
}

// The projection reads copies of the segments and chords made when the curve is built: a
// rebuild that reuses the buffers (the same point count) projects onto the new curve, as a
// spline built fresh from those points does.
TEST(SplineDataTest, ProjectionAfterARebuildIsTheFreshSplinesToTheBit) {
    SplineData rebuilt;
    rebuilt.Build(Points({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}), false);
    SplineSample sample;
    rebuilt.Project({1, 0, 15}, sample);
    const auto moved = Points({{50, 0, 0}, {60, 5, 10}, {55, 0, 20}, {70, -3, 30}});
    rebuilt.Build(moved, false);
    SplineData fresh;
    fresh.Build(moved, false);
    SplineSample expected;
    for (const Vector3& point : {Vector3{1, 0, 15}, Vector3{58, 2, 12}, Vector3{80, 0, 40}}) {
        const double percent = rebuilt.Project(point, sample);
        EXPECT_EQ(percent, fresh.Project(point, expected)) << "point " << point;
        ExpectSameSample(sample, expected, percent);
    }
}

TEST(SplineDataTest, DegenerateSplinesGiveUsableSamples) {
    SplineSample sample;
    SplineData empty;
    empty.Build({}, false);
    empty.Evaluate(0.5, sample);
    EXPECT_EQ(empty.Length(), 0.0);
    ExpectNear(sample.position, Vector3::zero());
    ExpectNear(sample.forward, Vector3::forward());
    EXPECT_EQ(empty.Project({1, 2, 3}, sample), 0.0);

    SplineData single;
    single.Build(std::vector<SplinePoint>{{{1, 2, 3}, 5.0f, Vector3::up()}}, false);
    single.Evaluate(0.7, sample);
    ExpectNear(sample.position, {1, 2, 3});
    EXPECT_EQ(sample.size, 5.0f);
    EXPECT_EQ(single.Travel(0.0, 3.0), 0.0);

    // Repeated points: a still segment takes the direction of its neighbours.
    SplineData repeated;
    repeated.Build(Points({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {0, 0, 20}}), false);
    EXPECT_NEAR(repeated.Length(), 20.0, 1e-3);
    repeated.Evaluate(0.5, sample);
    ExpectNear(sample.position, {0, 0, 10}, 0.05f);
    ExpectNear(sample.forward, Vector3::forward());
}

}  // namespace
}  // namespace Testing
