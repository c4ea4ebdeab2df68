/*
 * Checks the life cycle of a render texture: its buffers exist only between Create and Release,
 * its size is fixed during that time, and destruction ends it for good.
 */
#include "engine/Rendering/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/Core/Exception.h"

namespace {

using Engine::RenderTexture;

TEST(RenderTextureTest, CreateAllocatesTheBuffersAndReleaseFreesThem) {
    auto texture = RenderTexture::Make(128, 64, 32);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(texture->colorBuffer().empty());

    ASSERT_TRUE(texture->Create());
    EXPECT_TRUE(texture->IsCreated());
    // Colour takes four elements a pixel, 128 * 64 * 4 = 32768, and depth takes one, 8192.
    EXPECT_EQ(texture->colorBuffer().size(), 128u * 64u * 4u);
    EXPECT_EQ(texture->depthBuffer().size(), 128u * 64u);
    EXPECT_TRUE(texture->Create());  // again: nothing changes

    texture->Release();
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(texture->colorBuffer().empty());
    EXPECT_TRUE(texture->depthBuffer().empty());

    // A depth of 0 is a valid request for colour only, so Create succeeds and the depth buffer
    // stays empty.
    auto noDepth = RenderTexture::Make(4, 4, 0);
    ASSERT_TRUE(noDepth->Create());
    EXPECT_TRUE(noDepth->depthBuffer().empty());
}

TEST(RenderTextureTest, RejectsBadDescriptionsAndChangesWhileCreated) {
    EXPECT_THROW(RenderTexture(0, 10), Engine::ArgumentException);
    EXPECT_THROW(RenderTexture(10, -1), Engine::ArgumentException);
    EXPECT_THROW(RenderTexture(10, 10, 8), Engine::ArgumentException);

    RenderTexture texture(16, 16);
    // The size may change before Create. Afterwards the setter throws and leaves the height at 16.
    texture.SetWidth(32);
    ASSERT_TRUE(texture.Create());
    EXPECT_THROW(texture.SetHeight(8), Engine::InvalidOperationException);
    EXPECT_EQ(texture.height(), 16);
    texture.Release();
    texture.SetHeight(8);
    // The setter allocates nothing; the new size takes effect at the next Create, as 32 * 8 * 4 =
    // 1024 elements.
    EXPECT_EQ(texture.colorBuffer().size(), 0u);
    ASSERT_TRUE(texture.Create());
    EXPECT_EQ(texture.colorBuffer().size(), 32u * 8u * 4u);
}

TEST(RenderTextureTest, ADestroyedTextureIsNotCreatedAndCannotBeCreated) {
    auto texture = RenderTexture::Make(8, 8);
    ASSERT_TRUE(texture->Create());
    texture->MarkDestroyed();
    EXPECT_FALSE(texture->IsCreated());
    // Release is still accepted after destruction, but it does not make the texture creatable
    // again.
    texture->Release();
    EXPECT_FALSE(texture->Create());
}

}  // namespace
