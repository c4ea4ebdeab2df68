/*
 * Checks two panel components that show one child object at a time by switching the active flags
 * of their children. The test gives the same children first to a four-state panel and then to an
 * on/off pair, and reads the flags back after each change. States replace each other, so the
 * outcome depends on the last call alone.
 */
#include "foundation/Utilities/Engine/SelectablePanel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "foundation/Utilities/Engine/OnOffPanel.h"
#include "tests/support/TestEngine.h"

namespace Utilities::Engine {
namespace {

TEST(SelectablePanelTest, TheLastStateDecidesWhatIsShown) {
    Testing::TestEngine engine;
    auto root = ::Engine::SceneObject::Create("Panel");
    auto* panel = root->AddComponent<SelectablePanel>();
    std::array<std::shared_ptr<::Engine::SceneObject>, 4> children;
    for (auto& child : children) {
        child = ::Engine::SceneObject::Create("State", &root->transform());
    }
    // The array order fixes how the flag lists below are read: locked, unlocked, current,
    // selected.
    panel->_locked = children[0];
    panel->_unlocked = children[1];
    panel->_current = children[2];
    panel->_selected = children[3];

    // Reads each child's own flag, so the result does not depend on whether the parent is active.
    auto shown = [&] {
        std::array<bool, 4> active{};
        for (std::size_t i = 0; i < 4; ++i) {
            active[i] = children[i]->activeSelf();
        }
        return active;
    };
    panel->Lock();
    panel->Current();
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, true, false}));
    panel->Unlock();
    panel->Selected();
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, false, true}));
    // A value outside the named states matches no child and hides all four.
    panel->SetState(static_cast<SelectablePanel::State>(7));
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, false, false}));

    auto* pair = root->AddComponent<OnOffPanel>();
    pair->on = children[0];
    pair->off = children[1];
    // The pair touches just the first two children; the other two stay hidden from the previous
    // step.
    pair->Off();
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, true, false, false}));
    pair->On();
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, false, false, false}));
}

}  // namespace
}  // namespace Utilities::Engine
