/*
 * Checks that the "(Clone)" marker is removed from object names in whatever letter case it
 * appears.
 */
#include "foundation/Utilities/Engine/Extensions.h"

#include <gtest/gtest.h>

namespace {

using KalvoraGames::Zelvane::Utilities::Extensions;

TEST(ExtensionsTest, WithoutCloneNamePartRemovesEverySuffixIgnoringCase) {
    // Repeated markers all go, but the space before one stays, and an unclosed "(clone" is left
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"Rock(Clone)", "Rock"}, {"Rock (clone)", "Rock "}, {"A(CLONE)(Clone)", "A"},
        {"Rock", "Rock"},        {"(clone", "(clone"},      {"", ""},
    };
    for (auto [name, expected] : cases) {
        EXPECT_EQ(Extensions::WithoutCloneNamePart(name), expected) << name;
    }
}

}  // namespace
