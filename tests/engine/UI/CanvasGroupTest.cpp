/*
 * Checks how canvas groups act on the objects below them: alpha multiplies down the tree, while
 * the blocking and interactable flags hold only if every enabled group on the way up has them. One
 * test asks the static queries directly on a small tree, and another sends raycasts through
 * layered full-screen targets to see the blocking flag at work. The last loads a group from JSON.
 * A disabled group must count as if it were not there.
 */
#include "engine/UI/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/SceneFile.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// Anchors from 0 to 1 with no extra size make the object as large as its parent. The caller gets a
// plain pointer, and the object stays alive through the scene after the local handle ends.
SceneObject* FullScreen(const char* name, Transform* parent) {
    auto object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return object.get();
}

TEST(CanvasGroupTest, NestedGroupsMultiplyAlphaAndAndTheirFlags) {
    Testing::TestEngine engine;
    auto outerObject = SceneObject::Create("Outer");
    auto* outer = outerObject->AddComponent<CanvasGroup>();
    // Has no group of its own, so it takes its values from Outer alone and passes them on to
    // Inner.
    auto middle = SceneObject::Create("Middle", &outerObject->transform());
    auto inner = SceneObject::Create("Inner", &middle->transform());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    auto loose = SceneObject::Create("Loose");

    outer->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    // 0.5 * 0.4 = 0.2. The float comparison allows for rounding, as 0.4 has no exact binary form.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*inner), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*middle), 0.5f);
    // With no group above it, an object gets the neutral values: alpha 1 and both flags true.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*loose), 1.0f);
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsAt(*loose));
    EXPECT_TRUE(CanvasGroup::AllowsInteractionAt(*loose));

    struct Case {
        bool outerBlocks, outerInteractable, innerBlocks, innerInteractable;
    };
    // The second case splits the flags: Outer does not block and Inner is not interactable, so
    // both are false at Inner while Middle still allows interaction.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false},
                          Case{true, false, false, true}, Case{false, false, true, true}}) {
        outer->SetBlocksRaycasts(c.outerBlocks);
        outer->SetInteractable(c.outerInteractable);
        innerGroup->SetBlocksRaycasts(c.innerBlocks);
        innerGroup->SetInteractable(c.innerInteractable);
        EXPECT_EQ(CanvasGroup::BlocksRaycastsAt(*inner), c.outerBlocks && c.innerBlocks);
        EXPECT_EQ(CanvasGroup::AllowsInteractionAt(*inner), c.outerInteractable && c.innerInteractable);
        EXPECT_EQ(CanvasGroup::AllowsInteractionAt(*middle), c.outerInteractable);
    }

    outer->SetEnabled(false);  // a disabled group gives nothing
    // Outer's 0.5 drops out of the product, which leaves Inner's own 0.4.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(*inner), 0.4f);
    // The last case left Outer not interactable, so true here shows that its flag is ignored while
    // it is disabled.
    EXPECT_TRUE(CanvasGroup::AllowsInteractionAt(*middle));

    // Alpha is held between 0 and 1: 3 becomes 1 and -1 becomes 0.
    innerGroup->SetAlpha(3.0f);
    EXPECT_EQ(innerGroup->alpha(), 1.0f);
    innerGroup->SetAlpha(-1.0f);
    EXPECT_EQ(innerGroup->alpha(), 0.0f);
}

TEST(CanvasGroupTest, RaycastsPassThroughAGroupThatDoesNotBlock) {
    Testing::TestEngine engine;
    SceneObject* canvas = FullScreen("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    // The first child of the canvas is drawn first, so the layer added next lies over it.
    FullScreen("Below", &canvas->transform())->AddComponent<RaycastTarget>();
    SceneObject* layer = FullScreen("Layer", &canvas->transform());
    auto* group = layer->AddComponent<CanvasGroup>();
    SceneObject* panel = FullScreen("Panel", &layer->transform());
    panel->AddComponent<RaycastTarget>();
    FullScreen("Item", &panel->transform())->AddComponent<RaycastTarget>();

    auto topmost = [] { return EventSystem::RaycastTopmost({10, 10}).gameObject->name(); };
    EXPECT_EQ(topmost(), "Item");
    group->SetBlocksRaycasts(false);
    // The group sits on Layer, yet Panel and Item are both passed over because they are below it
    // in the tree.
    EXPECT_EQ(topmost(), "Below");
    EXPECT_EQ(EventSystem::RaycastAll({10, 10}).size(), 1U);
    // The blocking flag is still false, but a disabled group does not apply, so Item is hit again.
    group->SetEnabled(false);
    EXPECT_EQ(topmost(), "Item");
    group->SetEnabled(true);
    group->SetInteractable(false);  // interaction is the buttons' business, not the raycast's
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(topmost(), "Item");
}

TEST(CanvasGroupTest, LoadsItsFieldsFromContent) {
    Testing::TestEngine engine;
    const Json document = Json::parse(R"({
        "name": "Fader",
        "components": [
            {"type": "Engine.CanvasGroup", "fields": {"alpha": 0.25, "blocksRaycasts": false, "interactable": false}}
        ]
    })");
    auto fader = SceneFile::BuildPrefab(document, "fader.json");
    const auto* group = fader->GetComponent<CanvasGroup>();
    // Stops the test here if the component was not built, since the lines below dereference the
    // pointer.
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
}

}  // namespace
}  // namespace Engine
