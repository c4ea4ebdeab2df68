#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Vector2Int.h"
#include "game/Scripts/Pool/IPoolObjectHandler.h"
#include "game/Scripts/Pool/IPoolWrapper.h"
#include "game/Scripts/Pool/ISceneObjectPoolService.h"
#include "game/Scripts/RenderTexturePreview/IRenderTexturePreview.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewConfig.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewLayout.h"

namespace KalvoraGames::Zelvane {

// One model rendered by one pooled rig into a texture of its own. The rig's camera renders
// only once its target texture is set: until then, and again after disposal, the camera
// component is off, so a half-built rig never draws into the screen.
class RenderTexturePreview final : public IRenderTexturePreview {
public:
    enum class EState : std::uint8_t { NotInitialized = 0, Initialized = 1, Disposed = 2 };

    static constexpr float NearClipPlane = 0.1f;
    // The far plane is the model's size length times this.
    static constexpr float FarClipPlaneFactor = 2.0f;
    // Vertical field of view in degrees.
    static constexpr float Fov = 60.0f;
    static constexpr int DepthBufferSize = 32;

    RenderTexturePreview(std::string assetKey, Engine::Vector2Int previewSize,
                         const RenderTexturePreviewConfig& config, std::shared_ptr<ISceneObjectPoolService> layoutPool,
                         std::shared_ptr<IPoolWrapper> objectPool);
    ~RenderTexturePreview() override = default;

    // The rig and the model through the pools' asynchronous gets, then the texture. A
    // failure gives back what was taken (rig to the pool, model layers restored and model
    // returned) and reaches the caller.
    Engine::Task<> InitializeAsync();
    // The same through the synchronous gets (templates must be cached).
    void Initialize();

    // Raised once by Dispose.
    Engine::EventHandle<>& OnDisposed() { return _onDisposed; }
    EState State() const noexcept { return _state; }
    // The rig while it is held; null before the rig came and after disposal.
    RenderTexturePreviewLayout* Layout() const { return _layout.Get(); }

    std::shared_ptr<Engine::RenderTexture> PreviewTexture() const override { return _previewTexture; }
    Engine::Vector3 ObjectDimensions() const override { return _objectDimensions; }
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { SetActive(value); }
    void SetCameraTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
    void SetObjectTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
    void SetActive(bool value) override;
    // The rig's world position; only while initialised.
    void SetLayoutPosition(const Engine::Vector3& position);

    // Rig back to the pool with its camera object active and no target, model back with its
    // layers, texture destroyed; then OnDisposed. A second call does nothing.
    void Dispose() override;

private:
    // Dispose for an initialisation that failed, then the failure goes on to the caller.
    [[noreturn]] void DisposeAndRethrow();
    void TakeLayout(const std::shared_ptr<Engine::SceneObject>& rig);
    Engine::Transform* ObjectContainer() const;
    void SetupRenderTexture();
    Engine::Vector3 CalculateDimensions() const;

    std::string _assetKey;
    Engine::Vector2Int _previewSize;
    RenderTexturePreviewConfig _config;
    std::shared_ptr<ISceneObjectPoolService> _layoutPool;
    std::shared_ptr<IPoolWrapper> _objectPool;
    Engine::Ref<RenderTexturePreviewLayout> _layout;
    std::shared_ptr<IPoolObjectHandler> _objectHandler;
    EState _state = EState::NotInitialized;
    std::shared_ptr<Engine::RenderTexture> _previewTexture;
    bool _isActive = true;
    Engine::Vector3 _objectDimensions;
    Engine::Event<> _onDisposed;
};

}  // namespace KalvoraGames::Zelvane
