/*
 * Keeps a process-wide list of enabled cameras and converts points between world, viewport and
 * screen space. OnEnable and OnDisable maintain the list, which main() and allCameras() filter
 * again for live cameras on each call. Conversions combine a view matrix from the transform's pose
 * with a projection built from the lens settings and the aspect ratio. Both matrices are cached in
 * mutable members and rebuilt on demand when their inputs differ, so setters need not invalidate
 * anything.
 */
#include "engine/Rendering/Camera.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/Core/Exception.h"
#include "engine/Math/Mathf.h"
#include "engine/Math/Vector4.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Screen.h"

namespace Engine {
namespace {

constexpr float kMinFieldOfView = 1e-5f;
constexpr float kMaxFieldOfView = 179.0f;
constexpr float kMinNearClipPlane = 0.01f;
constexpr float kMinClipGap = 0.01f;

// Enabled cameras in enabling order. A camera removes itself when disabled or freed.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool IsLive(const Camera& camera) {
    return !camera.IsDestroyed() && camera.isAttached() && camera.isActiveAndEnabled();
}

}  // namespace

Camera::~Camera() {
    // The list holds raw pointers, so a camera freed without being disabled first would leave a
    // dangling one. Removing an absent camera does nothing.
    Unregister();
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        if (IsLive(*camera) && camera->sceneObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : EnabledCameras()) {
        if (IsLive(*camera)) {
            cameras.push_back(camera);
        }
    }
    // The list is already in enabling order, and the stable sort preserves it among equal depths.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // A second enable without a disable between them must not add the camera twice, or
    // allCameras() would return it twice.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    Unregister();
}

void Camera::Unregister() {
    auto& cameras = EnabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::SetNearClipPlane(float distance) {
    _nearClipPlane = Mathf::Max(distance, kMinNearClipPlane);
    // Raising the near plane pushes the far plane ahead of it: with far at 1000, a near of 1000
    // moves far to 1000.01. Lowering near again does not bring far back.
    _farClipPlane = Mathf::Max(_farClipPlane, _nearClipPlane + kMinClipGap);
}

void Camera::SetFarClipPlane(float distance) {
    // The far plane yields to the near one here: with near at 0.3, asking for 0.1 gives 0.31.
    _farClipPlane = Mathf::Max(distance, _nearClipPlane + kMinClipGap);
}

float Camera::aspect() const {
    return AspectFor(pixelWidth(), pixelHeight());
}

float Camera::AspectFor(int width, int height) const {
    // An explicit aspect wins over the given size. Otherwise the casts avoid integer division:
    // 1920 by 1080 gives about 1.78, not 1.
    if (_aspect) {
        return *_aspect;
    }
    return static_cast<float>(width) / static_cast<float>(height);
}

void Camera::SetAspect(float aspect) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative values.
    if (!(aspect > 0.0f)) {
        throw ArgumentException("Camera '" + name() + "': aspect must be positive, got " +
                                std::to_string(aspect));
    }
    _aspect = aspect;
}

bool Camera::RendersLayer(int layer) const {
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so layers outside
    // the mask are answered before the shift. With mask 5 (binary 101), layers 0 and 2 are drawn
    // and layer 1 is not.
    if (layer < 0 || layer > 31) {
        return false;
    }
    return (static_cast<unsigned>(_cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

std::shared_ptr<RenderTexture> Camera::targetTexture() const {
    if (_targetTexture && _targetTexture->IsDestroyed()) {
        return nullptr;
    }
    return _targetTexture;
}

const RenderTexture* Camera::LiveTarget() const {
    // A plain pointer spares the reference count on each size query. It stays good only while
    // _targetTexture holds the texture.
    return _targetTexture && !_targetTexture->IsDestroyed() ? _targetTexture.get() : nullptr;
}

int Camera::pixelWidth() const {
    const RenderTexture* texture = LiveTarget();
    return texture != nullptr ? texture->width() : Screen::width();
}

int Camera::pixelHeight() const {
    const RenderTexture* texture = LiveTarget();
    return texture != nullptr ? texture->height() : Screen::height();
}

namespace {

Matrix4x4 CameraToWorld(const Vector3& position, const Quaternion& rotation) {
    // Camera space looks down -z while the object looks along +z: flip z after the pose.
    return Matrix4x4::TRS(position, rotation, Vector3::one()) * Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
}

// Bit for bit (the vectors' == is approximate): the cached inverse is the one the pose gives.
bool Same(float a, float b) {
    // Comparing bits also lets a NaN match itself, while 0.0 and -0.0 count as different and
    // merely cost a rebuild.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SamePose(const Vector3& p, const Quaternion& r, const Vector3& q, const Quaternion& s) {
    return Same(p.x, q.x) && Same(p.y, q.y) && Same(p.z, q.z) && Same(r.x, s.x) && Same(r.y, s.y) &&
           Same(r.z, s.z) && Same(r.w, s.w);
}

}  // namespace

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& pose = transform();
    return CameraToWorld(pose.position(), pose.rotation());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return WorldToCamera();
}

const Matrix4x4& Camera::WorldToCamera() const {
    const Transform& pose = transform();
    const std::uint64_t stamp = pose.changeStamp();
    // Two levels of checking: an unchanged stamp returns at once, and a new stamp leads to reading
    // the pose, which is inverted again only if it really differs. The returned reference points
    // into the cache, so a later call after a move overwrites what it shows.
    if (_viewInverse.valid && stamp == _viewInverse.stamp) {
        return _viewInverse.worldToCamera;
    }
    const Vector3 position = pose.position();
    const Quaternion rotation = pose.rotation();
    if (!_viewInverse.valid || !SamePose(position, rotation, _viewInverse.position, _viewInverse.rotation)) {
        _viewInverse =
            ViewInverse{position, rotation, CameraToWorld(position, rotation).inverse(), stamp, true};
    } else {
        _viewInverse.stamp = stamp;  // the same pose under a new stamp
    }
    return _viewInverse.worldToCamera;
}

Matrix4x4 Camera::projectionMatrix() const {
    return Projection(aspect());
}

const Matrix4x4& Camera::Projection(float aspect) const {
    CachedProjection& cached = _projection;
    // One matrix is kept, for the last aspect asked for; alternating between two aspects rebuilds
    // it each time. The reference returned shows the new matrix after such a rebuild.
    if (!cached.valid || !Same(cached.fieldOfView, _fieldOfView) || !Same(cached.aspect, aspect) ||
        !Same(cached.nearClipPlane, _nearClipPlane) || !Same(cached.farClipPlane, _farClipPlane)) {
        cached = CachedProjection{_fieldOfView,
                                  aspect,
                                  _nearClipPlane,
                                  _farClipPlane,
                                  Matrix4x4::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane),
                                  true};
    }
    return cached.matrix;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    return ViewportPoint(position, aspect());
}

Vector3 Camera::ViewportPoint(const Vector3& position, float aspect) const {
    const Vector3 view = WorldToCamera().MultiplyPoint3x4(position);
    const Vector4 clip = Projection(aspect) * Vector4(view.x, view.y, view.z, 1.0f);
    // Camera space looks down -z, so negating z gives a positive depth in front of the camera.
    const float depth = -view.z;
    // Guards the division for a point on the camera plane.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, 0.0f};
    }
    // Dividing by w gives -1..1 inside the view, which is then mapped to 0..1: -1 becomes 0, 0
    // becomes 0.5 and 1 becomes 1. Behind the camera w is negative, so x and y come out mirrored;
    // the sign of z tells such points apart.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth};
}

// The picture's size is read once for the aspect and the scaling.
Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const int width = pixelWidth();
    const int height = pixelHeight();
    const Vector3 viewport = ViewportPoint(position, AspectFor(width, height));
    // Only x and y are scaled: viewport x 0.5 on a picture 1920 wide gives 960, while z stays a
    // depth in world units.
    return {viewport.x * static_cast<float>(width), viewport.y * static_cast<float>(height), viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // Undoes ViewportPoint by restoring the multiplication by w before inverting the projection.
    // At x 0.75 and depth 10, clip x is (0.75 * 2 - 1) * 10 = 5. At depth 0, x and y vanish and
    // the result is the camera's own position.
    const float depth = position.z;
    const Matrix4x4 projection = projectionMatrix();
    // The clip-space point whose w is the depth: x and y from the viewport, z as the
    // projection gives it for a point at that depth.
    const Vector4 clip((position.x * 2.0f - 1.0f) * depth, (position.y * 2.0f - 1.0f) * depth,
                       projection.m22 * -depth + projection.m23, depth);
    const Vector4 view = projection.inverse() * clip;
    // The depth is put back directly instead of using view.z, so rounding in the inverse does not
    // shift it.
    return cameraToWorldMatrix().MultiplyPoint3x4(Vector3(view.x, view.y, -depth));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    // Uses the current picture size: x 480 on a width of 1920 gives 0.25.
    return {position.x / static_cast<float>(pixelWidth()), position.y / static_cast<float>(pixelHeight()),
            position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()),
            position.z};
}

void Camera::Visit(FieldVisitor& visitor) {
    // The visitor gets the fields themselves and can write past the setters. An explicit aspect
    // and the target texture are not visited.
    visitor("fieldOfView", _fieldOfView);
    visitor("nearClipPlane", _nearClipPlane);
    visitor("farClipPlane", _farClipPlane);
    visitor("depth", _depth);
    visitor("cullingMask", _cullingMask);
    visitor("backgroundColor", _backgroundColor);
    visitor("renderPostProcessing", _renderPostProcessing);
    visitor("cameraType", _cameraType, {{CameraType::Game, "Game"}, {CameraType::Preview, "Preview"}});
    // Authored values go through the same limits as the setters.
    SetFieldOfView(_fieldOfView);
    SetNearClipPlane(_nearClipPlane);
    SetFarClipPlane(_farClipPlane);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::Camera)
