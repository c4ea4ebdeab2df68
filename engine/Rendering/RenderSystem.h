#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/SceneDrawer.h"

namespace Engine {

class Camera;
class GLProgram;
class HeadlessContext;
class RenderPipelineAsset;
class RenderTexture;
class RTHandle;
class ScriptableRenderContext;
class ScriptableRenderer;
class UIDrawer;

// The renderer: OpenGL ES 3.0 in a context that is current on this thread (its own headless
// one, or the window's). Render() is the render phase that ends a frame:
//   1 the world is gathered once (meshes, trails, effects, the light)
//   2 cameras with a target texture draw into it (colour and depth), by depth
//   3 screen cameras draw by depth into the screen target, each clearing it to its
//     background colour; a camera with post-processing draws into a half-float (HDR) target
//     instead, the post-processing hook (the render pipeline's features) runs on it, and it
//     is brought to 8 bits in the screen target (by the pipeline's last full-screen pass
//     itself, drawn into the screen target, where it can)
//   4 the UI overlay is drawn over it
// The screen target has the size of Screen; Present() copies it into a window's framebuffer.
class RenderSystem {
public:
    // Called after each screen camera has drawn, with the HDR colour it drew into.
    using CameraHook = std::function<void(Camera& camera, FrameTarget& color)>;

    // A renderer with its own headless context, or null with the reason.
    static std::unique_ptr<RenderSystem> OpenHeadless(std::string& error);
    // A renderer for the context current now (the window's); throws when its programs fail.
    static std::unique_ptr<RenderSystem> ForCurrentContext();

    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Render();
    // Copies the last frame into a rectangle of `framebuffer` (0: the window), scaled.
    void Present(unsigned framebuffer, int x, int y, int width, int height) const;

    // The last frame: Screen-sized RGBA bytes, bottom row first; empty before the first.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;

    void SetPostProcessHook(CameraHook hook) { _postProcess = std::move(hook); }
    // Runs the pipeline's renderer features after each screen camera whose post-processing
    // switch is on (replacing the hook); null runs none. Preview cameras get no passes.
    void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> pipeline);
    const std::shared_ptr<RenderPipelineAsset>& renderPipeline() const noexcept { return _pipeline; }
    // The colour target a camera drew the texture into; null before any did.
    const FrameTarget* TargetOf(const RenderTexture& texture) const;
    void MakeCurrent() const;

private:
    struct TextureTarget {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<FrameTarget> target;
    };

    explicit RenderSystem(std::unique_ptr<HeadlessContext> context);

    void Gather();
    void RunPipeline(Camera& camera, FrameTarget& color);
    void RenderTextureCameras(const std::vector<Camera*>& cameras);
    void RenderScreenCameras(const std::vector<Camera*>& cameras, int width, int height);
    void Resolve(const FrameTarget& source);
    static void Clear(const FrameTarget& target, float r, float g, float b, float a);
    static void Reuse(std::unique_ptr<FrameTarget>& target, int width, int height, RenderTextureFormat format,
                      bool depth);

    std::unique_ptr<HeadlessContext> _context;
    std::unique_ptr<SceneDrawer> _scene;
    std::unique_ptr<UIDrawer> _ui;
    std::unique_ptr<GLProgram> _resolve;
    unsigned _emptyArray = 0;
    RenderLists _lists;
    std::unique_ptr<FrameTarget> _hdr;
    std::unique_ptr<FrameTarget> _screen;
    std::unordered_map<const RenderTexture*, TextureTarget> _textureTargets;
    CameraHook _postProcess;
    bool _resolvedByPipeline = false;  // the pipeline drew the camera's picture into _screen
    std::shared_ptr<RenderPipelineAsset> _pipeline;
    std::unique_ptr<ScriptableRenderer> _pipelineRenderer;
    std::unique_ptr<ScriptableRenderContext> _pipelineContext;
};

}  // namespace Engine
