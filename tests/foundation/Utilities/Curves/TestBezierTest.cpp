#include "foundation/Utilities/Curves/TestBezier.h"

#include <gtest/gtest.h>

#include "engine/Rendering/Gizmos.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/Utilities/Curves/TestCatmullRom.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Curves {
namespace {

std::shared_ptr<::Engine::SceneObject> Point(float x) {
    auto object = ::Engine::SceneObject::Create("Point");
    object->transform().SetPosition({x, 0, 0});
    return object;
}

TEST(TestBezierTest, DrawsOnlyCurvesWhosePointsAllExist) {
    Testing::TestEngine engine;
    ::Engine::Gizmos::Reset();
    auto holder = ::Engine::SceneObject::Create("Curves");
    auto* bezier = holder->AddComponent<TestBezier>();
    auto a = Point(0), b = Point(1), c = Point(2), d = Point(3);
    bezier->a1 = a;
    bezier->b1 = b;
    bezier->c1 = c;
    bezier->a2 = a;  // the cubic misses b2, c2 and d2
    bezier->DrawGizmos();
    // 2 control lines, 100 segments and 10 tangents; the colour is put back.
    EXPECT_EQ(::Engine::Gizmos::Commands().size(), 112u);
    // The last tangent, at t = 0.9 of the quadratic 0, 1, 2 (point 1.8, tangent 2), is 0.25 long.
    EXPECT_TRUE(::Engine::Gizmos::Commands().back().b.Equals({1.8f + 0.5f, 0, 0}));
    EXPECT_TRUE(::Engine::Gizmos::color().Equals({1, 1, 1, 1}));

    ::Engine::Gizmos::Clear();
    auto* loop = holder->AddComponent<TestCatmullRom>();
    loop->points = {a, b, c, d};
    loop->DrawGizmos();
    EXPECT_EQ(::Engine::Gizmos::Commands().size(), 4u * 113u) << "one closed segment per point";
    ::Engine::Gizmos::Reset();
}

}  // namespace
}  // namespace Utilities::Curves
