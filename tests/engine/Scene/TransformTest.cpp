/*
 * Checks the pose arithmetic of the transform hierarchy: world values derived from local ones,
 * reparenting, mapping of points and vectors, sibling order, lookup by path and the change stamp.
 * Transforms cache their world values, so several tests read between changes on purpose: a read
 * fills what the next change must make stale. Results are compared with a tolerance where two
 * routes to a value may round differently, and bit by bit where both must round alike. No frames
 * are run, so each setter must take effect at once.
 */
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << " expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << " expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << " expected " << expected;
}

// q and -q are the same rotation, so the sign of the dot product is ignored. For unit quaternions
// the dot is the cosine of half the angle between them: a tolerance of 1e-5 lets through about
// half a degree.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f) << actual << " vs " << expected;
}

// Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different, and a NaN
// equals one with the same bits.
std::vector<std::uint32_t> Bits(const Vector3& v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}

std::vector<std::uint32_t> QuaternionBits(const Quaternion& q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

class TransformTest : public ::testing::Test {
protected:
    TestEngine engine;
};

TEST_F(TransformTest, ChildWorldPoseFollowsRotatedScaledParent) {
    auto parent = SceneObject::Create("parent");
    parent->transform().SetPosition({1, 0, 0});
    parent->transform().SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    parent->transform().SetLocalScale({2, 2, 2});
    auto child = SceneObject::Create("child", &parent->transform());
    // Local values are applied in the order scale, rotation, translation: (0, 0, 1) becomes (0, 0,
    // 2), then (2, 0, 0), then (3, 0, 0).
    child->transform().SetLocalPosition({0, 0, 1});

    // A quarter turn about up takes forward to right; scale 2 doubles the offset.
    ExpectNear(child->transform().position(), {3, 0, 0});
    ExpectNear(child->transform().forward(), Vector3::right());
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
}

// World values are cached: every change of an ancestor (position, rotation, scale, parent)
// must show in a descendant read before and after it. The reference is the point and
// vector mapping, which walks the chain on every call.
TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeOfAnAncestor) {
    auto root = SceneObject::Create("root");
    auto middle = SceneObject::Create("middle", &root->transform());
    auto leaf = SceneObject::Create("leaf", &middle->transform());
    auto other = SceneObject::Create("other");
    leaf->transform().SetLocalPosition({0, 1, 2});
    auto& t = leaf->transform();
    // A call also fills the leaf's caches, so the next change meets values that were read before
    // it.
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        // Read again on each call, as the steps replace ancestors and finally remove the parent.
        // Without a parent the local values are the world values.
        const Engine::Transform* parent = t.parent();
        ExpectNear(t.position(), parent ? parent->TransformPoint(t.localPosition()) : t.localPosition());
        ExpectSameRotation(t.rotation(), parent ? parent->rotation() * t.localRotation() : t.localRotation());
        ExpectNear(t.rotation() * Vector3::forward(), t.TransformDirection(Vector3::forward()));
        // The length of a mapped axis gives the world scale because the scales in this test are
        // uniform and cause no skew.
        ExpectNear(t.lossyScale(), {std::abs(t.TransformVector(Vector3::right()).magnitude()),
                                    std::abs(t.TransformVector(Vector3::up()).magnitude()),
                                    std::abs(t.TransformVector(Vector3::forward()).magnitude())});
        // The inverse is made on demand: it must follow the same changes.
        const Vector3 point{1, -2, 3};
        ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
        ExpectNear(t.InverseTransformVector(t.TransformVector(point)), point);
    };
    check("start");
    root->transform().SetPosition({5, 0, 0});
    check("root moved");
    root->transform().SetRotation(Quaternion::AngleAxis(90, Vector3::up()));
    check("root turned");
    middle->transform().SetLocalScale({2, 2, 2});
    check("middle scaled");
    // The leaf now stands at (12, 2, 0): its offset (0, 1, 2) doubles to (0, 2, 4), moves to (0,
    // 2, 7) in the root's space, turns to (7, 2, 0) and gains the root's (5, 0, 0).
    middle->transform().SetLocalPosition({0, 0, 3});
    check("middle moved");
    // Set while other is still unrelated, so the leaf takes up this pose only through the
    // reparenting. Passing false keeps middle's local pose, which makes the world pose jump.
    other->transform().SetPositionAndRotation({0, 7, 0}, Quaternion::AngleAxis(45, Vector3::right()));
    middle->transform().SetParent(&other->transform(), false);
    check("middle reparented");
    other->transform().SetLocalScale({3, 3, 3});
    check("new ancestor scaled");
    // Passing true keeps the world pose, so the local values are rewritten: the local scale
    // becomes 2 * 3 = 6, taken over from the old ancestors.
    t.SetParent(nullptr, true);
    check("leaf made a root");
}

// One parent pose, with angles in degrees, and the child's own world rotation. The name becomes
// part of the test name, so it must be unique and alphanumeric.
struct ParentCase {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    // With a non-uniform parent scale the child's axes must line up with the parent's for
    // the world scale to be representable (otherwise it is a skew).
    Vector3 childEuler;
};

class SetParentKeepsWorldPose : public TransformTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SetParentKeepsWorldPose, UnderRotatedAndScaledParents) {
    const ParentCase& c = GetParam();
    auto parent = SceneObject::Create("parent");
    parent->transform().SetPosition(c.position);
    parent->transform().SetEulerAngles(c.euler);
    parent->transform().SetLocalScale(c.scale);
    auto child = SceneObject::Create("child");
    Engine::Transform& t = child->transform();
    t.SetPosition({4, -2, 7});
    t.SetRotation(Quaternion::Euler(c.childEuler));
    t.SetLocalScale({1.5f, 1.5f, 1.5f});

    t.SetParent(&parent->transform(), true);
    ExpectNear(t.position(), {4, -2, 7});
    ExpectSameRotation(t.rotation(), Quaternion::Euler(c.childEuler));
    ExpectNear(t.lossyScale(), {1.5f, 1.5f, 1.5f});

    // Back at the root the local values must equal the world pose, which also shows that two
    // conversions lose nothing beyond the tolerance.
    t.SetParent(nullptr, true);
    ExpectNear(t.position(), {4, -2, 7});
    ExpectSameRotation(t.localRotation(), Quaternion::Euler(c.childEuler));
    ExpectNear(t.localScale(), {1.5f, 1.5f, 1.5f});
}

// In NonUniformScale the child's local scale becomes 1.5 / (2, 3, 0.5) = (0.75, 0.5, 3). In
// QuarterTurnNonUniformScale the child is turned 90 degrees relative to its parent, so its x axis
// lies along the parent's z: the local scale is 1.5 / (2, 4, 1) = (0.75, 0.375, 1.5).
INSTANTIATE_TEST_SUITE_P(
    Cases, SetParentKeepsWorldPose,
    ::testing::Values(ParentCase{"Identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10, 20, 30}},
                      ParentCase{"Rotated", {1, 2, 3}, {30, 45, 60}, {1, 1, 1}, {10, 20, 30}},
                      ParentCase{"RotatedUniformScale", {-5, 0, 2}, {20, 90, 0}, {2, 2, 2}, {10, 20, 30}},
                      ParentCase{"NonUniformScale", {0, 1, 0}, {0, 0, 0}, {2, 3, 0.5f}, {0, 0, 0}},
                      ParentCase{
                          "QuarterTurnNonUniformScale", {3, 0, 0}, {0, 90, 0}, {1, 4, 2}, {0, 180, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTest, SetParentWithoutKeepingWorldPoseKeepsLocalPose) {
    auto parent = SceneObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    auto child = SceneObject::Create("child");
    child->transform().SetLocalPosition({1, 0, 0});

    // The world x becomes 10 + 2 * 1 = 12. Had the world pose been kept, it would still be 1 and
    // the local x would be (1 - 10) / 2 = -4.5.
    child->transform().SetParent(&parent->transform(), false);
    ExpectNear(child->transform().localPosition(), {1, 0, 0});
    ExpectNear(child->transform().position(), {12, 0, 0});
}

TEST_F(TransformTest, PointsAndVectorsRoundTripThroughANestedNonUniformChain) {
    auto a = SceneObject::Create("a");
    a->transform().SetPosition({1, 2, 3});
    a->transform().SetEulerAngles({0, 45, 0});
    a->transform().SetLocalScale({2, 1, 3});
    auto b = SceneObject::Create("b", &a->transform());
    b->transform().SetLocalPosition({0, 1, 2});
    // Turning b under the unequal scale of a skews the axes. No single position, rotation and
    // scale can hold that, so the round trips below need the full linear map or a walk of the
    // chain.
    b->transform().SetLocalEulerAngles({30, 0, 10});
    b->transform().SetLocalScale({0.5f, 2, 1});
    const Engine::Transform& t = b->transform();

    const Vector3 point{0.3f, -1.2f, 4.0f};
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
    ExpectNear(t.InverseTransformVector(t.TransformVector(point)), point);
    // Directions are only rotated, so their length is kept; vectors are scaled too, and points
    // also take the translation.
    ExpectNear(t.InverseTransformDirection(t.TransformDirection(point)), point);
    ExpectNear(t.TransformPoint(Vector3::zero()), t.position());
    EXPECT_NEAR(t.TransformDirection(point).magnitude(), point.magnitude(), 1e-4f);
}

TEST_F(TransformTest, SiblingIndexCanBeReadAndSet) {
    auto parent = SceneObject::Create("parent");
    std::vector<std::shared_ptr<SceneObject>> children;
    // The vector keeps the order of creation, so children[2] is "c" however the siblings are
    // moved.
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(SceneObject::Create(name, &parent->transform()));
    }
    auto names = [&] {
        std::string joined;
        for (int i = 0; i < parent->transform().childCount(); ++i) {
            joined += parent->transform().GetChild(i).name();
        }
        return joined;
    };
    EXPECT_EQ(children[2]->transform().GetSiblingIndex(), 2);

    children[2]->transform().SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    children[2]->transform().SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The index is the final place: "a" leaves "abc" and is put back at 1 among "bc", giving
    // "bac".
    children[0]->transform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    children[0]->transform().SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "bca");
    // Reading is not clamped as setting is: with three children the valid indices are 0 to 2.
    EXPECT_THROW(parent->transform().GetChild(3), Engine::ArgumentException);
}

TEST_F(TransformTest, RootObjectsHaveSiblingOrderInTheirScene) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindWalksChildNamesAndPaths) {
    auto body = SceneObject::Create("Body");
    auto wing = SceneObject::Create("Wing", &body->transform());
    auto tip = SceneObject::Create("Tip", &wing->transform());
    EXPECT_EQ(body->transform().Find("Wing"), &wing->transform());
    EXPECT_EQ(body->transform().Find("Wing/Tip"), &tip->transform());
    EXPECT_EQ(body->transform().Find("Tip"), nullptr);  // only direct children by a single name
    EXPECT_EQ(body->transform().Find("Wing/Nose"), nullptr);
}

// The world values are refreshed lazily and in parts (a move leaves the rotation and linear
// map as they are; a leaf's linear map waits for a query that needs it). Whatever was read
// in between, they must equal to the bit what a fresh chain with the same local values gives.
TEST_F(TransformTest, LazilyRefreshedWorldValuesEqualAFreshChainToTheBit) {
    struct Chain {
        std::shared_ptr<SceneObject> root, middle, leaf;
    };
    const auto makeChain = [](const char* name) {
        Chain chain;
        chain.root = SceneObject::Create(std::string(name) + " root");
        chain.middle = SceneObject::Create("middle", &chain.root->transform());
        chain.leaf = SceneObject::Create("leaf", &chain.middle->transform());
        return chain;
    };
    // Only local values are passed on, so the target has to work out its world values by itself.
    const auto copyLocals = [](const Engine::Transform& from, Engine::Transform& to) {
        to.SetLocalScale(from.localScale());
        to.SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    };
    Chain chain = makeChain("cached");
    auto& root = chain.root->transform();
    auto& middle = chain.middle->transform();
    auto& leaf = chain.leaf->transform();
    const Vector3 point{0.3f, -1.7f, 2.9f};
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        // A new chain for each check has never been read, so no earlier cache can affect the
        // expected values.
        Chain fresh = makeChain("fresh");
        copyLocals(root, fresh.root->transform());
        copyLocals(middle, fresh.middle->transform());
        copyLocals(leaf, fresh.leaf->transform());
        const Engine::Transform& expected = fresh.leaf->transform();
        EXPECT_EQ(Bits(leaf.position()), Bits(expected.position()));
        EXPECT_EQ(QuaternionBits(leaf.rotation()), QuaternionBits(expected.rotation()));
        EXPECT_EQ(Bits(leaf.TransformPoint(point)), Bits(expected.TransformPoint(point)));
        EXPECT_EQ(Bits(leaf.InverseTransformPoint(point)), Bits(expected.InverseTransformPoint(point)));
        EXPECT_EQ(Bits(leaf.TransformVector(point)), Bits(expected.TransformVector(point)));
        EXPECT_EQ(Bits(leaf.lossyScale()), Bits(expected.lossyScale()));
        EXPECT_EQ(Bits(middle.InverseTransformPoint(point)),
                  Bits(fresh.middle->transform().InverseTransformPoint(point)));
        EXPECT_EQ(Bits(middle.InverseTransformVector(point)),
                  Bits(fresh.middle->transform().InverseTransformVector(point)));
    };
    root.SetLocalPositionAndRotation({1, 2, 3}, Quaternion::Euler(10, 20, 30));
    middle.SetLocalScale({2, 0.5f, 3});
    middle.SetLocalPosition({-4, 1, 0.25f});
    leaf.SetLocalPositionAndRotation({0.5f, 0, 7}, Quaternion::Euler(0, 90, 0));
    check("start");
    // Only the pose of the leaf read between the changes: its linear map is never made.
    root.SetLocalPosition({5, -2, 1});
    (void)leaf.position();
    middle.SetLocalPosition({3, 3, 3});
    (void)leaf.rotation();
    check("moves with only the pose read");
    root.SetLocalRotation(Quaternion::Euler(-45, 5, 60));
    (void)leaf.position();
    // A move alone leaves the rotation and the linear map valid. Coming after the turn, it must
    // not make a linear map that still waits for the turn pass as current.
    root.SetLocalPosition({0, 1, 0});
    check("a turn, then a move");
    (void)leaf.TransformPoint(point);
    // The TransformPoint above needed the linear map; this scale outdates it, and the position
    // read that follows does not ask for it. The leaf's own move must not hide that.
    middle.SetLocalScale({1, 4, 0.5f});
    (void)leaf.position();
    leaf.SetLocalPosition({2, 2, -2});
    check("a scale, then an own move");
    (void)middle.InverseTransformPoint(point);
    // The inverse mapping of a point includes the translation, so the one made above is out of
    // date although the linear part has not changed.
    middle.SetLocalPosition({9, 8, 7});
    check("the inverse after a move of its own transform");
}

// A pose set in world space becomes the local pose through the parent's inverse point and
// rotation and a normalisation, which the transform works out inline: the bits must be those
// of the public functions, a zero-length rotation included.
TEST_F(TransformTest, WorldPoseSetUnderAParentIsItsInverseToTheBit) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", &parent->transform());
    Engine::Transform& p = parent->transform();
    Engine::Transform& t = child->transform();
    // The second has length 5, so normalising changes it. The square of 1e-30 is too small for a
    // float, so the last one can measure as zero length although it is not zero.
    const std::vector<Quaternion> rotations = {Quaternion::Euler(10, 20, 30),
                                               Quaternion(0.0f, 3.0f, -0.0f, 4.0f), Quaternion(0, 0, 0, 0),
                                               Quaternion(1e-30f, 0, 0, 0)};
    const Vector3 position{-1.25f, 0.0f, 7.5f};
    for (const Quaternion& parentRotation : {Quaternion::identity(), Quaternion::Euler(-40, 15, 95)}) {
        p.SetLocalPositionAndRotation({3, -2, 0.5f}, parentRotation);
        // A negative scale mirrors the z axis. Under the unrotated parent the position becomes
        // (-1.25 - 3, 0 + 2, 7.5 - 0.5) = (-4.25, 2, 7), and divided by the scale (-2.125, 4, -7).
        p.SetLocalScale({2, 0.5f, -1});
        for (const Quaternion& rotation : rotations) {
            SCOPED_TRACE(::testing::Message() << "parent " << parentRotation << " rotation " << rotation);
            t.SetPositionAndRotation(position, rotation);
            EXPECT_EQ(Bits(t.localPosition()), Bits(p.InverseTransformPoint(position)));
            EXPECT_EQ(QuaternionBits(t.localRotation()),
                      QuaternionBits((Quaternion::Inverse(p.rotation()) * rotation).normalized()));
            t.SetRotation(rotation);
            EXPECT_EQ(QuaternionBits(t.localRotation()),
                      QuaternionBits((Quaternion::Inverse(p.rotation()) * rotation).normalized()));
        }
    }
}

// The stamp lets readers skip unchanged transforms, so a missed change is a stale pose
// somewhere else, and a spurious one is wasted work. The steps run in order on one hierarchy;
// each says whether the leaf's world pose may have changed.
TEST_F(TransformTest, ChangeStampMovesWithEveryChangeOfTheWorldPoseAndOnlyThen) {
    auto root = SceneObject::Create("root");
    auto middle = SceneObject::Create("middle", &root->transform());
    auto leaf = SceneObject::Create("leaf", &middle->transform());
    auto other = SceneObject::Create("other");
    const Quaternion turn = Quaternion::AngleAxis(30, Vector3::up());
    struct Step {
        const char* name;
        std::function<void()> change;
        // True if the leaf's stamp must differ after the change, false if it must stay.
        bool moves;
    };
    // The order matters: an "again" step repeats the value just set, and "old parent moved" comes
    // after the leaf has left middle. "parent reparented" keeps middle's world pose and still
    // expects a new stamp.
    const std::vector<Step> steps = {
        {"own position", [&] { leaf->transform().SetLocalPosition({0, 1, 2}); }, true},
        {"own position again", [&] { leaf->transform().SetLocalPosition({0, 1, 2}); }, false},
        {"own rotation", [&] { leaf->transform().SetLocalRotation(turn); }, true},
        {"own rotation again", [&] { leaf->transform().SetLocalRotation(turn); }, false},
        {"own scale", [&] { leaf->transform().SetLocalScale({2, 2, 2}); }, true},
        {"own scale again", [&] { leaf->transform().SetLocalScale({2, 2, 2}); }, false},
        {"world pose", [&] { leaf->transform().SetPositionAndRotation({4, 0, 0}, Quaternion()); }, true},
        {"parent moved", [&] { middle->transform().SetLocalPosition({0, 0, 3}); }, true},
        {"parent moved twice unread",
         [&] {
             // No stamp is read between the two changes; the next read must still differ from the
             // one before both.
             middle->transform().SetLocalPosition({0, 0, 4});
             root->transform().SetLocalPosition({0, 0, 5});
         },
         true},
        {"grandparent turned", [&] { root->transform().SetRotation(turn); }, true},
        {"grandparent scaled", [&] { root->transform().SetLocalScale({1, 3, 1}); }, true},
        {"grandparent set to the same scale", [&] { root->transform().SetLocalScale({1, 3, 1}); }, false},
        {"unrelated object moved", [&] { other->transform().SetLocalPosition({9, 9, 9}); }, false},
        {"parent reparented", [&] { middle->transform().SetParent(&other->transform(), true); }, true},
        {"made a root", [&] { leaf->transform().SetParent(nullptr, false); }, true},
        {"made a root again", [&] { leaf->transform().SetParent(nullptr, false); }, false},
        {"old parent moved", [&] { middle->transform().SetLocalPosition({7, 0, 0}); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::uint64_t before = leaf->transform().changeStamp();
        step.change();
        EXPECT_EQ(leaf->transform().changeStamp() != before, step.moves);
    }
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefusedAndLogged) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", &parent->transform());
    // Allowing this would close a loop, and a walk up the parents would never end. The call logs
    // an error instead of throwing and leaves both links as they were.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_TRUE(engine.Console().Contains(Engine::LogType::Error, "SetParent"));
}

}  // namespace
}  // namespace Testing
