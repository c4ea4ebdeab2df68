#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Component.h"

namespace Engine {

// A perspective camera at its object's world pose, looking along the object's forward (+z)
// with its up (+y); the object's scale is ignored. It renders into the screen, or into its
// target texture when one is set.
//
// Coordinates:
//   viewport  x, y in 0..1 from the bottom-left corner of the picture, z the depth;
//   screen    x, y in pixels from the bottom-left corner, z the depth;
//   depth     world units along the camera's forward from the camera (negative behind it).
// The aspect ratio (width / height) follows the target texture, or the screen without one,
// unless it was set explicitly.
class Camera final : public Component {
public:
    // Preview cameras draw the engine's previews (render-texture pictures of a model); the
    // render pipeline's features give them no passes.
    enum class CameraType : std::uint8_t { Game = 1, Preview = 8 };

    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    ~Camera() override;

    // The first enabled camera (in enabling order) whose object is tagged "MainCamera"; null
    // when there is none.
    static Camera* main();
    // Every enabled camera on an active object, by depth (lower first), ties in enabling order.
    static std::vector<Camera*> allCameras();

    // Vertical field of view in degrees, kept within 1e-5..179.
    float fieldOfView() const noexcept { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Distances in world units; the near plane is kept at 0.01 or more and the far plane
    // beyond the near plane.
    float nearClipPlane() const noexcept { return _nearClipPlane; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const noexcept { return _farClipPlane; }
    void SetFarClipPlane(float distance);

    float aspect() const;
    // Fixes the aspect ratio (a positive width / height); ResetAspect follows the target again.
    void SetAspect(float aspect);
    void ResetAspect() { _aspect.reset(); }

    // Cameras render in increasing depth.
    float depth() const noexcept { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Layers drawn, one bit per layer; -1 (all bits) draws every layer.
    int cullingMask() const noexcept { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool RendersLayer(int layer) const;
    const Color& backgroundColor() const noexcept { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // Whether the render pipeline's features (post-processing) run after this camera.
    bool renderPostProcessing() const noexcept { return _renderPostProcessing; }
    void SetRenderPostProcessing(bool value) { _renderPostProcessing = value; }
    CameraType cameraType() const noexcept { return _cameraType; }
    void SetCameraType(CameraType type) { _cameraType = type; }

    // Null renders to the screen. A destroyed texture counts as none.
    std::shared_ptr<RenderTexture> targetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // Size of the picture in pixels: the target texture's, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;

    // World to camera space; camera space looks down -z (the projection's convention).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space to clip space: -1..1 on every axis inside the view volume.
    Matrix4x4 projectionMatrix() const;

    // A point on the camera plane (depth 0) has no projection: it maps to the centre with z 0.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // z of the argument is the depth at which the world point is taken.
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;

    void Visit(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    // The live target texture (not counted), or null.
    const RenderTexture* LiveTarget() const;
    float AspectFor(int width, int height) const;
    // The cached matrices, brought up to date.
    const Matrix4x4& WorldToCamera() const;
    const Matrix4x4& Projection(float aspect) const;
    Vector3 ViewportPoint(const Vector3& position, float aspect) const;

    // The pose worldToCameraMatrix last inverted, and the inverse: screen markers project
    // through the camera many times a step while it stands still. While the transform's
    // change stamp is the one seen last, the pose was not even read again.
    struct ViewInverse {
        Vector3 position;
        Quaternion rotation;
        Matrix4x4 worldToCamera;
        std::uint64_t stamp = 0;
        bool valid = false;
    };
    // The perspective last made and what it was made from (to the bit).
    struct CachedProjection {
        float fieldOfView = 0.0f;
        float aspect = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        Matrix4x4 matrix;
        bool valid = false;
    };

    mutable ViewInverse _viewInverse;
    mutable CachedProjection _projection;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    std::optional<float> _aspect;
    float _depth = 0.0f;
    int _cullingMask = -1;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> _targetTexture;
    bool _renderPostProcessing = false;
    CameraType _cameraType = CameraType::Game;
};

}  // namespace Engine
