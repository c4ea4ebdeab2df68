/*
 * Follows one preview from the request through rendering and posing to disposal, and checks that
 * the pool gets its objects back unchanged. The service takes the rig first and then the model,
 * puts the model under the rig's container, and gives the camera a texture before it may render.
 * The pool reuses these objects, so layers, camera state and target texture have to be restored
 * both on disposal and when a request fails half-way. The tests therefore look at the rig and the
 * model directly and not just at the preview.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Core/Exception.h"
#include "engine/Scene/ObjectOperations.h"
#include "framework/pooling/Runtime/Exceptions/PoolKeyNotResolvedException.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewService.h"
#include "tests/game/RenderTexturePreview/PreviewPoolFixture.h"

namespace KalvoraGames::Zelvane::PreviewTesting {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

class RenderTexturePreviewTest : public PreviewPoolFixture {
protected:
    // Two frames also cover a request that needs more than one to finish. The cast gives the tests
    // the concrete type with its state, and yields null if the service hands back another type.
    std::shared_ptr<RenderTexturePreview> Create(const std::string& key, Engine::Vector2Int size = {256, 128}) {
        auto task = service->CreateObjectPreviewAsync(key, size);
        engine.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        return std::dynamic_pointer_cast<RenderTexturePreview>(task.GetResult());
    }
    // Finds the rig by its layout component, so it suits tests that have a single preview alive.
    static RenderTexturePreviewLayout* HandedOutRig() {
        return Engine::FindObjectOfType<RenderTexturePreviewLayout>();
    }
    // Membership in the engine's camera list is what counts here, not the camera's enabled flag
    // alone.
    static bool Renders(const Engine::Camera* camera) {
        const auto cameras = Engine::Camera::allCameras();
        return std::find(cameras.begin(), cameras.end(), camera) != cameras.end();
    }
    // The layers of the model, its wing, its meshless part and its inactive part.
    static std::vector<int> Layers(const Engine::SceneObject& model) {
        // The root comes first, then its direct children in index order; deeper levels are not
        // visited. A model fresh from the pool gives {1, 2, 0, 3}.
        std::vector<int> layers{model.layer()};
        for (int i = 0; i < model.transform().childCount(); ++i) {
            layers.push_back(model.transform().GetChild(i).sceneObject().layer());
        }
        return layers;
    }

    std::shared_ptr<RenderTexturePreviewService> service =
        std::make_shared<RenderTexturePreviewService>(config, poolService);
};

TEST_F(RenderTexturePreviewTest, RendersTheModelOnThePreviewLayerIntoATextureOfItsOwn) {
    auto preview = Create("model");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->State(), RenderTexturePreview::EState::Initialized);
    EXPECT_EQ(preview->ObjectDimensions(), (Vector3{2.0f, 1.0f, 4.0f}));

    const auto texture = preview->PreviewTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 128);
    EXPECT_EQ(texture->depth(), 32);

    auto* rig = HandedOutRig();
    ASSERT_NE(rig, nullptr);
    auto& camera = *rig->Camera;
    EXPECT_EQ(camera.targetTexture(), texture);
    EXPECT_TRUE(Renders(&camera));
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.1f);
    // The far plane is twice the diagonal of the model's bounds: 2² + 1² + 4² = 21, whose root is
    // about 4.58, so the plane lies at about 9.17.
    EXPECT_FLOAT_EQ(camera.farClipPlane(), std::sqrt(21.0f) * 2.0f);
    EXPECT_FLOAT_EQ(camera.fieldOfView(), 60.0f);

    // Fatal on purpose: the next line reads child 0, which must exist.
    ASSERT_EQ(rig->ObjectContainer->childCount(), 1);
    const auto& model = rig->ObjectContainer->GetChild(0).sceneObject();
    // Active parts on the preview layer; the inactive part keeps its own.
    EXPECT_EQ(Layers(model), (std::vector<int>{kPreviewLayer, kPreviewLayer, kPreviewLayer, 3}));
}

TEST_F(RenderTexturePreviewTest, TheRigCameraDoesNotRenderWhileTheModelIsStillLoading) {
    // Has to be set before the request, so that the model's load is still pending when the call
    // returns and the state between rig and model can be seen.
    poolService->SlowKeys.insert("model");
    auto task = service->CreateObjectPreviewAsync("model", {64, 64});
    ASSERT_FALSE(task.IsCompleted());
    auto* rig = HandedOutRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->Camera->targetTexture(), nullptr);
    // A camera without a target texture would draw to the screen, so it must stay out of the
    // camera list until its texture is set.
    EXPECT_FALSE(Renders(rig->Camera.Get()));

    engine.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NE(rig->Camera->targetTexture(), nullptr);
    EXPECT_TRUE(Renders(rig->Camera.Get()));
}

TEST_F(RenderTexturePreviewTest, CameraAndModelPosesAreSetOnlyWhileInitialised) {
    auto preview = Create("model");
    auto* rig = HandedOutRig();
    // Taken while the preview owns the rig; the reference is used again after disposal, when the
    // preview no longer leads to it.
    auto& camera = rig->Camera->transform();
    auto& model = rig->ObjectContainer->GetChild(0);
    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    preview->SetCameraTransform({0.0f, 1.0f, -6.0f}, turn);
    preview->SetObjectTransform({1.0f, 0.0f, 0.0f}, turn);
    // Both poses are local to their parents, so they hold wherever the service has placed the rig.
    EXPECT_EQ(camera.localPosition(), (Vector3{0.0f, 1.0f, -6.0f}));
    EXPECT_EQ(camera.localRotation(), turn);
    EXPECT_EQ(model.localPosition(), (Vector3{1.0f, 0.0f, 0.0f}));

    preview->Dispose();
    // A disposed preview must not move a rig that the pool may already have lent to someone else.
    // The call is ignored, and the earlier pose (0, 1, -6) stays.
    preview->SetCameraTransform({5.0f, 5.0f, 5.0f}, Quaternion::identity());
    EXPECT_EQ(camera.localPosition(), (Vector3{0.0f, 1.0f, -6.0f}));
}

TEST_F(RenderTexturePreviewTest, DisposeGivesBackTheRigAndTheModelAsTheyCame) {
    auto preview = Create("model");
    auto* rig = HandedOutRig();
    auto* camera = rig->Camera.Get();
    // Holds the model itself, because disposal takes it out of the container and its layers are
    // read afterwards. The texture is held for the same reason: it must still answer whether it
    // was destroyed.
    const auto model = rig->ObjectContainer->GetChild(0).sceneObject().SharedFromThis();
    const auto texture = preview->PreviewTexture();
    int disposed = 0;
    static_cast<void>(preview->OnDisposed().Add([&] { ++disposed; }));

    // Switching the preview off deactivates the camera's object. Disposal then has something to
    // undo: without that, the next user of the rig would get an inactive camera.
    preview->SetActive(false);
    EXPECT_FALSE(camera->sceneObject().activeSelf());
    EXPECT_FALSE(preview->IsActive());

    preview->Dispose();
    EXPECT_EQ(HandedOut(), 0);
    EXPECT_TRUE(camera->sceneObject().activeSelf());
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_FALSE(camera->enabled());
    // The three active parts were moved to the preview layer, so each needs its own former layer
    // back and not one common value.
    EXPECT_EQ(Layers(*model), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(preview->PreviewTexture(), nullptr);
    EXPECT_EQ(preview->State(), RenderTexturePreview::EState::Disposed);

    // A second disposal does nothing: the event has fired once, and nothing goes back to the pool
    // twice.
    preview->Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(service->Previews().empty());
}

// What a request took before it failed is back in the pool as it was, and the failure
// reaches the caller.
TEST_F(RenderTexturePreviewTest, AFailureHalfWayGivesBackWhatItTookAndRethrows) {
    // The rig key and the flag for a taken model together select the exception and the checks that
    // belong to a case.
    struct Case {
        const char* name;
        std::string rigKey;
        std::string key;
        Engine::Vector2Int size;
        bool modelTaken;
    };
    // The cases fail at different depths: after the rig was taken, after the model was taken too
    // (a texture width of 0 is refused), and at the rig itself, since the cube prefab carries no
    // layout component.
    const Case cases[] = {
        {"model get fails", "rig", "no_such_model", {64, 64}, false},
        {"texture set-up fails", "rig", "model", {0, 64}, true},
        {"the rig has no layout", "cube", "model", {64, 64}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key changes before the new service is built, so it applies no matter when the
        // service reads it. A new service also starts each case with an empty list.
        config->RenderTexturePreviewAssetKey = c.rigKey;
        service = std::make_shared<RenderTexturePreviewService>(config, poolService);
        auto task = service->CreateObjectPreviewAsync(c.key, c.size);
        engine.RunFrames(2);
        ASSERT_TRUE(task.IsCompleted());
        // The rig key is tested first because the third case has no model taken either and would
        // otherwise fall into the branch for an unresolved key.
        if (c.rigKey != "rig") {
            EXPECT_THROW(task.GetResult(), GameException);
        } else if (c.modelTaken) {
            EXPECT_THROW(task.GetResult(), Engine::ArgumentException);
            // The pool hands out the same idle model again, with its own layers.
            auto model = poolService->Get("model", nullptr);
            EXPECT_EQ(Layers(*model), (std::vector<int>{1, 2, 0, 3}));
            // The borrowed model has to go back before the count of handed-out objects is compared
            // with 0.
            static_cast<void>(poolService->TryReturnToPool(model));
        } else {
            EXPECT_THROW(task.GetResult(), Pooling::PoolKeyNotResolvedException);
        }
        EXPECT_EQ(HandedOut(), 0);
        EXPECT_TRUE(service->Previews().empty());
        // The idle rig comes out again without a texture and with its camera off.
        auto rig = poolService->Get("rig", nullptr);
        const auto* layout = rig->GetComponent<RenderTexturePreviewLayout>();
        EXPECT_EQ(layout->Camera->targetTexture(), nullptr);
        EXPECT_FALSE(layout->Camera->enabled());
        // Returned so that the next case starts with nothing handed out and finds this same idle
        // rig.
        static_cast<void>(poolService->TryReturnToPool(rig));
    }
}

}  // namespace
}  // namespace KalvoraGames::Zelvane::PreviewTesting
