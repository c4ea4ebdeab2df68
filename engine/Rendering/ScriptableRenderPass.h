#pragma once

#include "engine/Rendering/RenderPassEvent.h"

namespace Engine {

class CommandBuffer;
class ScriptableRenderContext;
struct RenderingData;

// One step of a camera's drawing, enqueued by a renderer feature. The renderer calls
// OnCameraSetup, then Execute, for each enqueued pass in event order.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent renderPassEvent() const noexcept { return _renderPassEvent; }
    void SetRenderPassEvent(RenderPassEvent event) { _renderPassEvent = event; }

    virtual void OnCameraSetup(CommandBuffer& cmd, const RenderingData& renderingData) {
        static_cast<void>(cmd);
        static_cast<void>(renderingData);
    }
    virtual void Execute(ScriptableRenderContext& context, RenderingData& renderingData) = 0;

private:
    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
};

}  // namespace Engine
