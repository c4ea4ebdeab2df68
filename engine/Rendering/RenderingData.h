#pragma once

#include <memory>

#include "engine/Rendering/RenderTextureDescriptor.h"

namespace Engine {

class Camera;
class ScriptableRenderer;

// What a camera's passes know about it.
struct CameraData {
    Camera* camera = nullptr;
    // The engine's preview cameras (render-texture previews) get no post-processing.
    bool isPreviewCamera = false;
    // The camera's colour target: size and format.
    RenderTextureDescriptor cameraTargetDescriptor;
    ScriptableRenderer* renderer = nullptr;
};

struct RenderingData {
    CameraData cameraData;
};

}  // namespace Engine
