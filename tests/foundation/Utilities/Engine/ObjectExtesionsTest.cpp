/*
 * Checks the conversion of a reference to a destroyed engine object into a plain null, across the
 * shared pointer, raw pointer and Ref overloads.
 */
#include "foundation/Utilities/Engine/ObjectExtesions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Utilities::Engine::ObjectExtesions;

TEST(ObjectExtesionsTest, ToActualTurnsADestroyedObjectIntoNone) {
    auto live = std::make_shared<Engine::Object>("live");
    auto dead = std::make_shared<Engine::Object>("dead");
    // The object is marked as destroyed while the shared pointer still owns it, so the pointer
    // itself is not null and a simple null check would miss it.
    dead->MarkDestroyed();
    EXPECT_EQ(ObjectExtesions::ToActual(live), live);
    EXPECT_EQ(ObjectExtesions::ToActual(dead), nullptr);
    EXPECT_EQ(ObjectExtesions::ToActual(dead.get()), nullptr);
    EXPECT_EQ(ObjectExtesions::ToActual(std::shared_ptr<Engine::Object>()), nullptr);
    EXPECT_FALSE(ObjectExtesions::ToActual(Engine::Ref<Engine::Object>(dead)));
}

}  // namespace
