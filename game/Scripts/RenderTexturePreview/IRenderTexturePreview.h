#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/RenderTexture.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"

namespace KalvoraGames::Zelvane {

// A live picture of one model, rendered by its own rig into its own texture. Its owner (the
// one who asked for it) disposes it.
class IRenderTexturePreview : public virtual KalvoraGames::IDisposable {
public:
    // The camera's target; null once disposed.
    virtual std::shared_ptr<Engine::RenderTexture> PreviewTexture() const = 0;
    // The model's size in its meshes' own space.
    virtual Engine::Vector3 ObjectDimensions() const = 0;
    // Whether the rig's camera object is active (an inactive one costs no rendering).
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    // The camera's local pose in the rig; only while initialised.
    virtual void SetCameraTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
    // The model's local pose in the rig; only while initialised.
    virtual void SetObjectTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation) = 0;
    virtual void SetActive(bool value) = 0;
};

}  // namespace KalvoraGames::Zelvane
