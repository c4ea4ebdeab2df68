/*
 * Clears a target before a pass draws into it and works out the scale for sampling a handle.
 */
#include "tech-art-tools/Runtime/PostProcessing/PassUtilities.h"

#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/RTHandle.h"

void PassUtilities::ClearTarget(Engine::CommandBuffer& cmd, const std::shared_ptr<Engine::RTHandle>& target) {
    // The old content need not be loaded, because the clear below overwrites it.
    cmd.SetRenderTargetCommand(target, Engine::RenderBufferLoadAction::DontCare,
                               Engine::RenderBufferStoreAction::Store);
    cmd.ClearRenderTargetCommand(Engine::Color(0, 0, 0, 1));
}

Engine::Vector2 PassUtilities::ScaleOf(const Engine::RTHandle& handle) {
    return handle.useScaling() ? handle.scaleFactor() : Engine::Vector2(1.0f, 1.0f);
}
