/*
 * Draws a whole frame with OpenGL and keeps it in an off-screen target until Present or ReadPixels
 * copies it out. Gather fills the lists that both camera passes hand to the scene drawer; texture
 * cameras go first, then screen cameras, then the UI. Post-processing detours through the
 * half-float target and the hook, which is RunPipeline once a pipeline is set, and Resolve
 * finishes what the pipeline did not. Targets survive between frames and are remade by Reuse only
 * on a mismatch. The private helpers rely on their public callers having made the context current.
 */
#include "engine/Rendering/RenderSystem.h"

#include <epoxy/gl.h>

#include "engine/Loop/Time.h"
#include "engine/Math/Vector4.h"
#include "engine/Rendering/BuiltinShaders.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/HeadlessContext.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/RenderingData.h"
#include "engine/Rendering/ScriptableRenderContext.h"
#include "engine/Rendering/ScriptableRenderer.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/SplineRibbon.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Rendering/UIDrawer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"

namespace Engine {

std::unique_ptr<RenderSystem> RenderSystem::OpenHeadless(std::string& error) {
    auto context = HeadlessContext::Open(error);
    if (!context) {
        return nullptr;
    }
    return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(context)));
}

// With no context of its own, MakeCurrent does nothing, so the window's context must be current at
// every later call that uses GL, the destructor included.
std::unique_ptr<RenderSystem> RenderSystem::ForCurrentContext() {
    return std::unique_ptr<RenderSystem>(new RenderSystem(nullptr));
}

RenderSystem::RenderSystem(std::unique_ptr<HeadlessContext> context)
    : _context(std::move(context)),
      _scene(std::make_unique<SceneDrawer>()),
      _ui(std::make_unique<UIDrawer>()),
      _resolve(std::make_unique<GLProgram>("Resolve", BuiltinShaders::kFullScreenVertex,
                                           BuiltinShaders::kResolveFragment)) {
    // The full-screen draw reads no vertex attributes, but a desktop core profile still refuses to
    // draw without a vertex array bound, so an empty one is kept.
    glGenVertexArrays(1, &_emptyArray);
}

// The context is made current first, because another one may have been current since the last
// frame and the deletes would then go to it.
RenderSystem::~RenderSystem() {
    MakeCurrent();
    glDeleteVertexArrays(1, &_emptyArray);
    // GL objects go before the context that owns them.
    // The pipeline's textures and targets too, unless someone else still holds the asset.
    SetRenderPipeline(nullptr);
    _pipelineContext.reset();
    _textureTargets.clear();
    _hdr.reset();
    _screen.reset();
    _resolve.reset();
    _ui.reset();
    _scene.reset();
    _context.reset();
}

void RenderSystem::MakeCurrent() const {
    if (_context) {
        _context->MakeCurrent();
    }
}

void RenderSystem::Render() {
    MakeCurrent();
    const int width = Screen::width();
    const int height = Screen::height();
    Gather();
    const float time = Time::time();
    // At time 40 shaders read (2, 40, 80, 120).
    Shader::SetGlobalVector("_Time", Vector4(time / 20.0f, time, time * 2.0f, time * 3.0f));
    const std::vector<Camera*> cameras = Camera::allCameras();
    RenderTextureCameras(cameras);
    RenderScreenCameras(cameras, width, height);
    _ui->Draw(*_screen, *this);
    _scene->EndFrame();
    // Drops the targets of textures that no longer exist, which nothing else would free while the
    // renderer lives. erase returns the next iterator, keeping the walk valid.
    for (auto it = _textureTargets.begin(); it != _textureTargets.end();) {
        it = it->second.texture.expired() ? _textureTargets.erase(it) : std::next(it);
    }
}

// Collects once per frame, so all cameras draw from the same poses. Trails, effects and the light
// are kept as raw pointers, so the lists are good only while those components live; they must be
// gathered anew before the next drawing.
void RenderSystem::Gather() {
    _lists.Clear();
    for (SceneObject* object : AllSceneObjects(false)) {
        for (const auto& component : object->components()) {
            if (!component->enabled()) {
                continue;
            }
            Component* raw = component.get();
            if (auto* renderer = dynamic_cast<MeshRenderer*>(raw)) {
                auto* filter = object->GetComponent<MeshFilter>();
                if (filter != nullptr && filter->sharedMesh()) {
                    const Transform& pose = object->transform();
                    _lists.meshes.push_back({filter->sharedMesh(),
                                             Matrix4x4::TRS(pose.position(), pose.rotation(), pose.lossyScale()),
                                             renderer->color(), object->layer(), renderer->bounds().center});
                }
            } else if (auto* ribbon = dynamic_cast<SplineRibbon*>(raw)) {
                // The identity matrix means the ribbon's vertices are taken as world positions
                // already, and so is the centre of its bounds.
                if (auto mesh = ribbon->ribbonMesh()) {
                    _lists.meshes.push_back({mesh, Matrix4x4::identity(), ribbon->color(), object->layer(),
                                             mesh->bounds().center});
                }
            } else if (auto* trail = dynamic_cast<TrailRenderer*>(raw)) {
                _lists.trails.push_back(trail);
            } else if (auto* effect = dynamic_cast<ParticleEffect*>(raw)) {
                _lists.particles.push_back(effect);
            } else if (auto* light = dynamic_cast<Light*>(raw); light != nullptr && _lists.light == nullptr) {
                // The first enabled light met is used; the null test makes later ones fall
                // through.
                _lists.light = light;
            }
        }
    }
}

void RenderSystem::RenderTextureCameras(const std::vector<Camera*>& cameras) {
    for (Camera* camera : cameras) {
        auto texture = camera->targetTexture();
        if (!texture) {
            continue;
        }
        texture->Create();
        TextureTarget& slot = _textureTargets[texture.get()];
        // The map is keyed by address, and a new texture may land on the address of a freed one.
        // The weak pointer no longer matches then, so the slot starts afresh instead of inheriting
        // the old target.
        if (slot.texture.lock() != texture) {
            slot = TextureTarget{texture, nullptr};
        }
        Reuse(slot.target, texture->width(), texture->height(), RenderTextureFormat::ARGB32, texture->depth() > 0);
        const Color& background = camera->backgroundColor();
        // The background's alpha is kept, so a texture can stay transparent where nothing is
        // drawn; screen cameras clear to alpha 1.
        Clear(*slot.target, background.r, background.g, background.b, background.a);
        _scene->Draw(*camera, _lists);
    }
}

// A camera draws straight into the 8-bit screen target unless post-processing follows it:
// then into the HDR target, which the passes read and write, brought to 8 bits after them
// (unless the pipeline drew its last full-screen pass straight into the screen target).
void RenderSystem::RenderScreenCameras(const std::vector<Camera*>& cameras, int width, int height) {
    // Made even when no screen camera exists, because the UI is drawn into it afterwards.
    Reuse(_screen, width, height, RenderTextureFormat::ARGB32, true);
    bool drawn = false;
    for (Camera* camera : cameras) {
        if (camera->targetTexture()) {
            continue;
        }
        const bool post = _postProcess && camera->renderPostProcessing();
        if (post) {
            // One HDR target serves the post-processed cameras in turn, since each is brought to
            // the screen before the next clears it.
            Reuse(_hdr, width, height, RenderTextureFormat::ARGBHalf, true);
        }
        FrameTarget& target = post ? *_hdr : *_screen;
        const Color& background = camera->backgroundColor();
        Clear(target, background.r, background.g, background.b, 1);
        _scene->Draw(*camera, _lists);
        if (post) {
            // A failing pass leaves the picture as the camera drew it; the frame goes on.
            _resolvedByPipeline = false;
            SceneWorld::Guarded([&] { _postProcess(*camera, *_hdr); });
            // Still false when a pass threw before RunPipeline could set it, or when the hook is a
            // plain one that does not set it, so the HDR picture reaches the screen in those cases
            // too.
            if (!_resolvedByPipeline) {
                Resolve(*_hdr);
            }
        }
        drawn = true;
    }
    // Without this the UI would be drawn over the previous frame's picture.
    if (!drawn) {
        Clear(*_screen, 0, 0, 0, 1);
    }
}

// The old asset is disposed only when a different one takes its place; setting the same one again
// just rebuilds the renderer from its feature list. Null also clears a hook given through
// SetPostProcessHook.
void RenderSystem::SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> pipeline) {
    MakeCurrent();
    if (_pipeline && _pipeline != pipeline) {
        _pipeline->Dispose();
    }
    _pipeline = std::move(pipeline);
    if (!_pipeline) {
        _pipelineRenderer.reset();
        _postProcess = nullptr;
        return;
    }
    _pipelineRenderer = std::make_unique<ScriptableRenderer>(_pipeline->rendererFeatures());
    if (!_pipelineContext) {
        _pipelineContext = std::make_unique<ScriptableRenderContext>(true);
        _pipelineContext->SetLogging(false);
    }
    _postProcess = [this](Camera& camera, FrameTarget& color) { RunPipeline(camera, color); };
}

void RenderSystem::RunPipeline(Camera& camera, FrameTarget& color) {
    // A new handle each time: the HDR target behind it is remade when the screen size changes.
    const auto cameraColor = RTHandle::Wrap("_CameraColorAttachment", color);
    RenderingData data;
    data.cameraData.camera = &camera;
    data.cameraData.isPreviewCamera = camera.cameraType() == Camera::CameraType::Preview;
    data.cameraData.cameraTargetDescriptor = cameraColor->descriptor();
    data.cameraData.cameraTargetDescriptor.msaaSamples = 1;
    // The last pass may draw the camera's picture straight into the screen target.
    struct Stop {
        // Ends the offer of the screen target on every way out, a throwing pass included.
        // Otherwise the context would keep the handle and a pointer to a target that a later Reuse
        // may free.
        ScriptableRenderContext& context;
        ~Stop() { context.ResolveInto(nullptr, nullptr); }
    } stop{*_pipelineContext};
    _pipelineContext->ResolveInto(cameraColor, _screen.get());
    _pipelineRenderer->RenderCamera(*_pipelineContext, data, cameraColor);
    // Read here, before the destructor of stop calls ResolveInto again.
    _resolvedByPipeline = _pipelineContext->resolved();
}

void RenderSystem::Resolve(const FrameTarget& source) {
    _screen->Bind();
    // The scene may have left these on: the depth test could reject the triangle, blending would
    // mix it with the old picture and culling could drop it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _resolve->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colorTexture());
    glUniform1i(_resolve->Uniform("uSource"), 0);
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void RenderSystem::Clear(const FrameTarget& target, float r, float g, float b, float a) {
    target.Bind();
    // glClear obeys the depth mask, so after a draw with depth writes off the old depths would
    // survive and hide new geometry.
    glDepthMask(GL_TRUE);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT | (target.hasDepth() ? GL_DEPTH_BUFFER_BIT : 0));
}

void RenderSystem::Reuse(std::unique_ptr<FrameTarget>& target, int width, int height, RenderTextureFormat format,
                         bool depth) {
    if (!target || !target->Matches(width, height, format, depth)) {
        // The old target goes first, so two of them are not held at once. If making the new one
        // throws, the slot is left null.
        target.reset();
        target = std::make_unique<FrameTarget>(width, height, format, depth);
    }
}

void RenderSystem::Present(unsigned framebuffer, int x, int y, int width, int height) const {
    if (!_screen) {
        return;
    }
    MakeCurrent();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The blit takes corners, not sizes: x 10 with width 640 covers 10 to 650. Linear filtering
    // matters only when the rectangle differs in size from the screen target.
    glBlitFramebuffer(0, 0, _screen->width(), _screen->height(), x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> RenderSystem::ReadPixels(int& width, int& height) const {
    width = _screen ? _screen->width() : 0;
    height = _screen ? _screen->height() : 0;
    if (!_screen) {
        return {};
    }
    MakeCurrent();
    return _screen->ReadPixels();
}

// The renderer keeps ownership. The pointer goes stale when the target is remade or its texture's
// entry is dropped, so ask again each frame.
const FrameTarget* RenderSystem::TargetOf(const RenderTexture& texture) const {
    auto found = _textureTargets.find(&texture);
    return found != _textureTargets.end() ? found->second.target.get() : nullptr;
}

}  // namespace Engine
