/*
 * Drives a renderer with passes that write down their own calls, to pin the order of a camera's
 * work and what survives a failure. RenderCamera asks the feature for its passes, lets it set them
 * up, then sets up and executes the passes one by one; feature and passes append to one shared
 * list, while the context logs the submitted buffers. The other tests cover render texture
 * handles, which reallocate in place, and command buffers, which keep a snapshot of a material.
 * They read back recorded state rather than pixels.
 */
#include "engine/Rendering/ScriptableRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Rendering/CommandBufferPool.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/PooledCommandBuffer.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/RenderingUtils.h"
#include "engine/Rendering/ScriptableRenderContext.h"
#include "engine/Rendering/ScriptableRenderPass.h"
#include "engine/Rendering/ScriptableRendererFeature.h"
#include "engine/Rendering/ShaderProgram.h"

namespace {

using Engine::RenderPassEvent;

// Appends to a list owned by someone else, so that list must outlive the pass.
class RecordingPass final : public Engine::ScriptableRenderPass {
public:
    RecordingPass(std::string name, RenderPassEvent event, std::vector<std::string>& calls,
                  bool fails = false)
        : _name(std::move(name)), _calls(calls), _fails(fails) {
        SetRenderPassEvent(event);
    }
    void OnCameraSetup(Engine::CommandBuffer&, const Engine::RenderingData&) override {
        _calls.push_back(_name + " setup");
    }
    void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData&) override {
        // The buffer is taken before the possible throw, so unwinding has to hand it back to the
        // pool; the failure test depends on this order.
        Engine::PooledCommandBuffer cmd(_name);
        _calls.push_back(_name + " execute");
        if (_fails) {
            throw std::runtime_error(_name + " failed");
        }
        // Reached only when the pass does not fail, so a failing pass leaves nothing in the
        // context's log.
        context.ExecuteCommandBuffer(*cmd);
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
    bool _fails;
};

class RecordingFeature final : public Engine::ScriptableRendererFeature {
public:
    // Declared before the passes that hold a reference to it, so it is destroyed after them.
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<RecordingPass>> passes;

    void Create() override {}
    void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData&) override {
        calls.push_back("add");
        for (auto& pass : passes) {
            // Only a raw pointer is handed over; the feature keeps ownership and has to stay alive
            // while the renderer uses the pass.
            renderer.EnqueuePass(pass.get());
        }
    }
    void SetupRenderPasses(Engine::ScriptableRenderer&, const Engine::RenderingData&) override {
        calls.push_back("setup passes");
    }
};

TEST(ScriptableRendererTest, PassesRunByEventThenInEnqueueOrderAfterTheFeatureSetUp) {
    auto feature = std::make_shared<RecordingFeature>();
    // Enqueued as late, early, later. Sorting by event moves "early" to the front, and the two
    // passes with the same event must keep their relative order.
    feature->passes.push_back(
        std::make_unique<RecordingPass>("late", RenderPassEvent::AfterRenderingTransparents, feature->calls));
    feature->passes.push_back(
        std::make_unique<RecordingPass>("early", RenderPassEvent::AfterRenderingOpaques, feature->calls));
    feature->passes.push_back(std::make_unique<RecordingPass>(
        "later", RenderPassEvent::AfterRenderingTransparents, feature->calls));
    Engine::ScriptableRenderer renderer({feature});
    Engine::ScriptableRenderContext context(false);
    Engine::RenderingData data;
    renderer.RenderCamera(context, data, nullptr);
    // Setup and execution alternate: each pass is set up right before it runs, not all of them up
    // front.
    const std::vector<std::string> expected = {"add",        "setup passes", "early setup", "early execute",
                                               "late setup", "late execute", "later setup", "later execute"};
    EXPECT_EQ(feature->calls, expected);
    EXPECT_EQ(context.log(), (std::vector<std::string>{"buffer early", "buffer late", "buffer later"}));
}

TEST(ScriptableRendererTest, AFailingPassGivesBackItsBufferAndTheFailureReachesTheCaller) {
    auto feature = std::make_shared<RecordingFeature>();
    feature->passes.push_back(
        std::make_unique<RecordingPass>("broken", RenderPassEvent::AfterRendering, feature->calls, true));
    Engine::ScriptableRenderer renderer({feature});
    Engine::ScriptableRenderContext context(false);
    Engine::RenderingData data;
    EXPECT_THROW(renderer.RenderCamera(context, data, nullptr), std::runtime_error);
    // The pool's count is static and so shared by the whole process; zero means that no buffer
    // taken so far, in this test or before it, is still out.
    EXPECT_EQ(Engine::CommandBufferPool::outstanding(), 0);
    EXPECT_TRUE(context.log().empty());  // the failed buffer is not submitted
}

TEST(ScriptableRendererTest, HandlesReallocateOnlyWhenTheirDescriptionChanges) {
    std::shared_ptr<Engine::RTHandle> handle;
    Engine::RenderTextureDescriptor descriptor;
    descriptor.width = 64;
    descriptor.height = 32;
    // Captures the handle and the descriptor by reference, so a change to the descriptor's width
    // is seen by the next call.
    const auto allocate = [&](const std::string& name) {
        return Engine::RenderingUtils::ReAllocateIfNeeded(handle, descriptor, Engine::FilterMode::Bilinear,
                                                          Engine::TextureWrapMode::Clamp, false, 1, 0.0f,
                                                          name);
    };
    EXPECT_TRUE(allocate("_Target"));
    // Kept only to compare addresses: others may hold the same handle, so a reallocation must
    // change its contents and not replace the object.
    const auto* first = handle.get();
    EXPECT_FALSE(allocate("_Target"));
    descriptor.width = 128;
    EXPECT_TRUE(allocate("_Target"));
    EXPECT_TRUE(allocate("_Renamed"));
    EXPECT_EQ(handle.get(), first);  // the same object throughout
    // One allocation each for the first call, the new width and the new name; the repeated call
    // added none.
    EXPECT_EQ(handle->allocationCount(), 3);
    handle->Release();
    EXPECT_FALSE(handle->isAllocated());
    // The description is unchanged since the last allocation, yet a released handle has nothing to
    // reuse and must allocate again.
    EXPECT_TRUE(allocate("_Renamed"));
}

TEST(ScriptableRendererTest, ABlitKeepsTheMaterialValuesAsTheyStoodWhenRecorded) {
    // A single empty pass is enough, because the buffer is recorded and inspected but never
    // executed; the null source below is acceptable for the same reason.
    auto shader =
        std::make_shared<Engine::ShaderProgram>("Test", std::vector<Engine::ShaderProgram::Pass>(1));
    Engine::Material material(shader);
    material.SetVector("_Offset", {1, 2, 3, 4});
    material.EnableKeyword("_ON");
    Engine::CommandBuffer cmd("Test");
    cmd.BlitTexture(nullptr, {1, 1, 0, 0}, material, 0);
    material.SetVector("_Offset", {9, 9, 9, 9});
    material.DisableKeyword("_ON");
    const auto& blit = std::get<Engine::CommandBuffer::Blit>(cmd.commands().at(0));
    // Only one vector was set on the material, so the first entry has to be "_Offset".
    EXPECT_EQ(blit.values->vectors.begin()->second, Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(blit.values->keywords.count("_ON"), 1u);
}

}  // namespace
