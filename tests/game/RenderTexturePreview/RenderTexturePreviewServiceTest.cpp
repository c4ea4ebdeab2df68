/*
 * Exercises the preview service through pooled rigs and models from the fixture, then loads the
 * authored configuration and rig prefab to see that the two agree. A request takes a rig and a
 * model from the pool and adds a preview to the service's list; disposing the preview gives both
 * back and removes it from that list. The rig positions are read from the list in creation order,
 * so they show how the service lays out the remaining previews after a removal.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ProjectSettings.h"
#include "tests/game/RenderTexturePreview/PreviewPoolFixture.h"

namespace KalvoraGames::Zelvane::PreviewTesting {
namespace {

using Engine::Vector3;

class RenderTexturePreviewServiceTest : public PreviewPoolFixture {
protected:
    // One frame is enough here because no key is marked slow. The completion check is non-fatal,
    // so the result is still asked for if it fails.
    std::shared_ptr<IRenderTexturePreview> Create(const std::string& key) {
        auto task = service->CreateObjectPreviewAsync(key, {32, 32});
        engine.RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    std::vector<Vector3> RigPositions() const {
        std::vector<Vector3> positions;
        for (const auto& preview : service->Previews()) {
            positions.push_back(preview->Layout()->transform().position());
        }
        return positions;
    }

    std::shared_ptr<RenderTexturePreviewService> service =
        std::make_shared<RenderTexturePreviewService>(config, poolService);
};

TEST_F(RenderTexturePreviewServiceTest, RigsStandApartAlongTheDiagonalAndCloseUpWhenOneGoes) {
    auto first = Create("model");  // (2, 1, 4)
    auto second = Create("cube");  // (1, 1, 1)
    auto third = Create("empty");  // no meshes: stays at the cursor
    EXPECT_EQ(third->ObjectDimensions(), Vector3::zero());
    // Each rig stands at the cursor plus twice its model's dimensions, and the cursor then moves
    // the same distance past it. The model stands at (4, 2, 8) and leaves the cursor at (8, 4,
    // 16); the cube stands at (10, 6, 18) and leaves it at (12, 8, 20), where the empty object
    // stays.
    EXPECT_EQ(RigPositions(), (std::vector<Vector3>{{4.0f, 2.0f, 8.0f}, {10.0f, 6.0f, 18.0f}, {12.0f, 8.0f, 20.0f}}));

    first->Dispose();
    // The layout starts again from zero: the cube moves to (2, 2, 2), and the empty object to the
    // cursor behind it, (4, 4, 4).
    EXPECT_EQ(RigPositions(), (std::vector<Vector3>{{2.0f, 2.0f, 2.0f}, {4.0f, 4.0f, 4.0f}}));
}

TEST_F(RenderTexturePreviewServiceTest, TheSynchronousRequestUsesCachedTemplates) {
    // The rig is cached next to the cube because a preview takes both from the pool. No frame runs
    // before the synchronous request, so the templates have to be there already.
    pool->CacheAssetPrototypesAsync({"rig", "cube"}).Forget();
    auto preview = service->CreateObjectPreview("cube", {16, 8});
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->ObjectDimensions(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(preview->PreviewTexture()->width(), 16);
    EXPECT_EQ(RigPositions(), (std::vector<Vector3>{{2.0f, 2.0f, 2.0f}}));
}

TEST_F(RenderTexturePreviewServiceTest, ClearAllDisposesTheNewestFirstAndEmptiesTheList) {
    std::vector<std::string> order;
    for (const char* key : {"model", "cube", "empty"}) {
        Create(key);
        // The newest preview is at the back of the list, so the handler belongs to the one just
        // created.
        static_cast<void>(service->Previews().back()->OnDisposed().Add([&order, key] { order.push_back(key); }));
    }
    service->ClearAll();
    EXPECT_EQ(order, (std::vector<std::string>{"empty", "cube", "model"}));
    EXPECT_TRUE(service->Previews().empty());
    EXPECT_EQ(HandedOut(), 0);
}

// The service holds its previews and each preview's removal handler holds the service
// weakly: dropping either side frees it.
TEST_F(RenderTexturePreviewServiceTest, PreviewsAndTheServiceDoNotKeepEachOtherAlive) {
    // The temporary shared pointer ends with this statement, which leaves the service's list as
    // the owner.
    std::weak_ptr<IRenderTexturePreview> disposedPreview = Create("cube");
    disposedPreview.lock()->Dispose();
    EXPECT_TRUE(disposedPreview.expired());

    auto kept = Create("model");
    std::weak_ptr<RenderTexturePreviewService> gone = service;
    // The fixture holds the sole strong reference, so the service dies here although a preview of
    // its own is still alive.
    service.reset();
    EXPECT_TRUE(gone.expired());
    // The removal handler now finds no service, yet the rig and the model must still return to the
    // pool.
    kept->Dispose();
    EXPECT_EQ(HandedOut(), 0);
}

TEST(RenderTexturePreviewContentTest, TheAuthoredRigRendersOnlyThePreviewLayerAndStartsSwitchedOff) {
    Testing::TestEngine engine;
    const auto content = Engine::ContentFolder::Locate();
    Engine::AssetStore store(content);
    const auto config = store.LoadConfig<RenderTexturePreviewConfig>("RenderTexturePreviewConfig");
    EXPECT_EQ(Engine::ProjectSettings::Load(content).LayerIndex("Preview"), config.PreviewLayer);

    const auto rig = store.LoadPrefab(config.RenderTexturePreviewAssetKey);
    const auto* layout = rig->GetComponent<RenderTexturePreviewLayout>();
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->Camera);
    ASSERT_TRUE(layout->ObjectContainer);
    EXPECT_FALSE(layout->Camera->enabled());
    // The mask has one bit per layer, so a preview layer of 5 would need exactly 32; a further bit
    // would draw other scene objects into the preview.
    EXPECT_EQ(layout->Camera->cullingMask(), 1 << config.PreviewLayer);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::PreviewTesting
