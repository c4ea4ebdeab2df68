/*
 * A ShownObjects that is kept and refreshed is compared with a fresh ScreenReader walk after
 * changes to a small object tree. The fixture fills its remembered answers before anything
 * changes, so an answer that is wrongly kept shows up as a difference. One test runs a chain of
 * changes that build on each other; the other turns off a component without touching the tree.
 */
#include "app/ShownObjects.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "tests/support/TestEngine.h"

namespace ShownObjectsTests {

using App::ScreenReader;
using App::ShownObjects;

constexpr int kLayer = 8;

// A kept look must answer as a fresh walk does after every kind of change to the trees.
class ShownObjectsTest : public ::testing::Test {
protected:
    ShownObjectsTest() {
        root = Engine::SceneObject::Create("Root").get();
        a = Engine::SceneObject::Create("A", &root->transform()).get();
        b = Engine::SceneObject::Create("B", &root->transform()).get();
        // Set before the first Refresh, so the remembered list for this layer starts with b alone.
        b->SetLayer(kLayer);
        shown.Refresh();
        EXPECT_EQ(shown.FindShown<Engine::Canvas>(), nullptr);  // remembered as none
        EXPECT_TRUE(shown.OnLayer(kLayer).size() == 1);
    }

    // Refresh must come first, since the kept look is only expected to catch up there. The layer
    // list is rebuilt by hand from the fresh walk, in walk order, so a wrong order fails as well
    // as a wrong member.
    void ExpectAsFresh(const std::string& change) {
        shown.Refresh();
        const ScreenReader::Objects fresh = ScreenReader::ActiveObjects();
        EXPECT_EQ(shown.objects(), fresh) << change;
        EXPECT_EQ(shown.FindShown<Engine::Canvas>(), ScreenReader::FindShown<Engine::Canvas>(fresh)) << change;
        ScreenReader::Objects onLayer;
        for (Engine::SceneObject* object : fresh) {
            if (object->layer() == kLayer) {
                onLayer.push_back(object);
            }
        }
        EXPECT_EQ(shown.OnLayer(kLayer), onLayer) << change;
    }

    // Declared first, so the engine exists before the constructor body makes objects and outlives
    // the kept look.
    Testing::TestEngine engine;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* a = nullptr;
    Engine::SceneObject* b = nullptr;
    ShownObjects shown;
};

TEST_F(ShownObjectsTest, AKeptLookFollowsEveryChangeOfTheTrees) {
    // The order matters, as each step starts from the tree the last one left. For layer 8 the
    // members go from b, to b and C, to a, b and C once a's layer is set; destroying b leaves a
    // and C, and destroying a takes its child C too, which leaves none. The canvas answer likewise
    // switches between none and found, so both directions are covered.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deactivated", [&] { a->SetActive(false); }},
        {"activated", [&] { a->SetActive(true); }},
        {"child made", [&] { Engine::SceneObject::Create("C", &a->transform())->SetLayer(kLayer); }},
        {"root made", [&] { Engine::SceneObject::Create("Root 2"); }},
        {"reordered", [&] { b->transform().SetSiblingIndex(0); }},
        {"reparented", [&] { b->transform().SetParent(&a->transform(), false); }},
        {"layer set", [&] { a->SetLayer(kLayer); }},
        {"component added", [&] { b->AddComponent<Engine::Canvas>(); }},
        {"component destroyed", [&] { Engine::DestroyImmediate(b->GetComponent<Engine::Canvas>()); }},
        {"component added again", [&] { a->AddComponent<Engine::Canvas>(); }},
        // b lies under a by now: it goes first, or a's destruction would take it along.
        {"destroyed at the frame's end", [&] {
             Engine::Destroy(b);
             engine.RunFrames(1);
         }},
        {"destroyed", [&] { Engine::DestroyImmediate(a); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        ExpectAsFresh(change);
    }
}

// The constructor already remembered that there is no canvas, so the first lookup also proves that
// adding one replaces that answer.
TEST_F(ShownObjectsTest, AComponentFoundIsShownOnlyWhileActiveAndEnabled) {
    auto* canvas = a->AddComponent<Engine::Canvas>();
    shown.Refresh();
    EXPECT_EQ(shown.FindShown<Engine::Canvas>(), canvas);
    canvas->SetEnabled(false);  // no change to the trees: read afresh all the same
    shown.Refresh();
    EXPECT_EQ(shown.FindShown<Engine::Canvas>(), nullptr);
}

}  // namespace ShownObjectsTests
