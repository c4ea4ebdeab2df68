#pragma once

#include <string>

namespace Engine {

class FieldVisitor;
class ScriptableRenderer;
struct RenderingData;

// A plug-in of the render pipeline, listed in its asset. Create runs when the feature is made
// and when its settings are reloaded; per camera the renderer calls AddRenderPasses, then
// SetupRenderPasses once the camera's targets exist; Dispose runs when it goes.
class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;

    virtual void Create() = 0;
    virtual void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) = 0;
    virtual void SetupRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) {
        static_cast<void>(renderer);
        static_cast<void>(renderingData);
    }
    virtual void Dispose(bool disposing) { static_cast<void>(disposing); }
    // The authored settings (loaded from the pipeline asset).
    virtual void Visit(FieldVisitor& visitor) { static_cast<void>(visitor); }
};

}  // namespace Engine
