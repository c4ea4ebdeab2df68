/*
 * Builds a live picture of one model from two pooled parts and takes it apart again. Both
 * initialisers run the same steps: take the rig, get the model under the rig's container, measure
 * it, then point the camera at a new texture. A failure in these steps goes through Dispose, which
 * therefore has to cope with a half-built preview. The pose setters check _state and do nothing
 * unless it is Initialized.
 */
#include "game/Scripts/RenderTexturePreview/RenderTexturePreview.h"

#include <exception>

#include "engine/Math/Bounds.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

RenderTexturePreview::RenderTexturePreview(std::string assetKey, Engine::Vector2Int previewSize,
                                           const RenderTexturePreviewConfig& config,
                                           std::shared_ptr<ISceneObjectPoolService> layoutPool,
                                           std::shared_ptr<IPoolWrapper> objectPool)
    : _assetKey(std::move(assetKey)),
      _previewSize(previewSize),
      _config(config),
      _layoutPool(std::move(layoutPool)),
      _objectPool(std::move(objectPool)) {}

Engine::Task<> RenderTexturePreview::InitializeAsync() {
    try {
        TakeLayout(co_await _layoutPool->GetAsync(_config.RenderTexturePreviewAssetKey, nullptr));
        // The rig must be held before this: ObjectContainer reads the parent from _layout and
        // gives null without it.
        _objectHandler = co_await _objectPool->GetAsync(_assetKey, ObjectContainer());
        SetupRenderTexture();
    } catch (...) {
        DisposeAndRethrow();
    }
    // Reached only on success, since DisposeAndRethrow does not return; until here the pose
    // setters ignore their calls.
    _state = EState::Initialized;
}

void RenderTexturePreview::Initialize() {
    try {
        TakeLayout(_layoutPool->Get(_config.RenderTexturePreviewAssetKey, nullptr));
        _objectHandler = _objectPool->Get(_assetKey, ObjectContainer());
        SetupRenderTexture();
    } catch (...) {
        DisposeAndRethrow();
    }
    _state = EState::Initialized;
}

// Has to be called from inside a catch block, where current_exception holds the failure; it is
// taken before Dispose so that the same exception goes on afterwards.
void RenderTexturePreview::DisposeAndRethrow() {
    const auto failure = std::current_exception();
    Dispose();
    std::rethrow_exception(failure);
}

// Holds the rig and switches its camera off until the texture is set. A rig without its
// authored references is returned at once: nothing could be shown with it.
void RenderTexturePreview::TakeLayout(const std::shared_ptr<Engine::SceneObject>& rig) {
    auto* layout = rig == nullptr ? nullptr : rig->GetComponent<RenderTexturePreviewLayout>();
    if (layout == nullptr) {
        if (rig != nullptr) {
            // _layout is not set yet, so a later Dispose could not find this rig; it goes back
            // here.
            static_cast<void>(_layoutPool->TryReturnToPool(rig));
        }
        throw GameException("Preview rig '" + _config.RenderTexturePreviewAssetKey +
                            "' has no RenderTexturePreviewLayout");
    }
    // Held before the references are checked: if one is missing, the throw leads to Dispose, which
    // returns the rig through _layout.
    _layout = Engine::Ref<RenderTexturePreviewLayout>(layout);
    if (!layout->Camera || !layout->ObjectContainer) {
        throw GameException("Preview rig '" + _config.RenderTexturePreviewAssetKey +
                            "' has no Camera or no ObjectContainer");
    }
    layout->Camera->SetEnabled(false);
}

Engine::Transform* RenderTexturePreview::ObjectContainer() const {
    return _layout ? _layout->ObjectContainer.Get() : nullptr;
}

void RenderTexturePreview::SetupRenderTexture() {
    // Measured first because the far plane below depends on it.
    _objectDimensions = CalculateDimensions();
    _previewTexture = Engine::RenderTexture::Make(_previewSize.x, _previewSize.y, DepthBufferSize);
    auto& camera = *_layout->Camera;
    camera.SetTargetTexture(_previewTexture);
    camera.SetNearClipPlane(NearClipPlane);
    // A model of size (3, 4, 12) has the length 13, so the far plane lies at 26.
    camera.SetFarClipPlane(_objectDimensions.magnitude() * FarClipPlaneFactor);
    camera.SetFieldOfView(Fov);
    camera.SetEnabled(true);
}

// The box around the active meshes' own bounds (their objects' transforms left out), from
// the first mesh found; a model without meshes has the size zero.
Engine::Vector3 RenderTexturePreview::CalculateDimensions() const {
    const auto model = _objectHandler == nullptr ? nullptr : _objectHandler->SceneObject();
    if (model == nullptr) {
        return Engine::Vector3::zero();
    }
    Engine::Bounds box;
    bool first = true;
    for (const auto* filter : model->GetComponentsInChildren<Engine::MeshFilter>()) {
        const auto mesh = filter->sharedMesh();
        if (mesh == nullptr) {
            continue;
        }
        // The first box replaces the default one instead of growing it. Spans of 2 to 4 and 5 to 6
        // along one axis give the size 4; starting from the origin would give 6.
        if (first) {
            box = mesh->bounds();
            first = false;
        } else {
            box.Encapsulate(mesh->bounds());
        }
    }
    return box.size();
}

void RenderTexturePreview::SetCameraTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (_state == EState::Initialized) {
        _layout->Camera->transform().SetLocalPositionAndRotation(position, rotation);
    }
}

void RenderTexturePreview::SetObjectTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (_state == EState::Initialized) {
        _objectHandler->SceneObject()->transform().SetLocalPositionAndRotation(position, rotation);
    }
}

void RenderTexturePreview::SetLayoutPosition(const Engine::Vector3& position) {
    if (_state == EState::Initialized) {
        _layout->transform().SetPosition(position);
    }
}

void RenderTexturePreview::SetActive(bool value) {
    if (_isActive == value) {
        return;
    }
    if (_layout && _layout->Camera) {
        _layout->Camera->sceneObject().SetActive(value);
    }
    _isActive = value;
}

void RenderTexturePreview::Dispose() {
    if (_state == EState::Disposed) {
        return;
    }
    // Done while _layout is still set, since SetActive reaches the camera through it; a preview
    // switched off would otherwise hand the pool a rig with an inactive camera object.
    SetActive(true);
    if (auto* layout = _layout.Get()) {
        if (auto* camera = layout->Camera.Get()) {
            // The camera lets go of the texture before it is released and destroyed below.
            camera->SetTargetTexture(nullptr);
            camera->SetEnabled(false);
        }
        static_cast<void>(_layoutPool->TryReturnToPool(layout->sceneObject().SharedFromThis()));
    }
    _layout = {};
    if (_objectHandler != nullptr) {
        _objectHandler->Dispose();
        _objectHandler = nullptr;
    }
    if (_previewTexture != nullptr) {
        _previewTexture->Release();
        Engine::DestroyImmediate(_previewTexture.get());
        _previewTexture = nullptr;
    }
    // Set before the event, so a handler that calls Dispose again returns at the top.
    _state = EState::Disposed;
    _onDisposed.Invoke();
    _onDisposed.Clear();
}

}  // namespace KalvoraGames::Zelvane
