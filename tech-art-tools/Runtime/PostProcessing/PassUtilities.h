#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Rendering/PooledCommandBuffer.h"
#include "engine/Rendering/ProfilingScope.h"
#include "engine/Rendering/ScriptableRenderContext.h"

namespace Engine {
class RTHandle;
}  // namespace Engine

// What the post-processing passes record alike.
class PassUtilities {
public:
    PassUtilities() = delete;

    // Binds the target without loading what it held, to be stored, and clears it to opaque
    // black.
    static void ClearTarget(Engine::CommandBuffer& cmd, const std::shared_ptr<Engine::RTHandle>& target);
    // The handle's scale when it is a scaled one, else (1, 1).
    static Engine::Vector2 ScaleOf(const Engine::RTHandle& handle);

    // Records a pass: `draw` fills a pooled buffer of that name inside the sampler's scope,
    // and the buffer is submitted. On a failure the scope is closed, nothing is submitted and
    // the buffer still goes back to the pool.
    template <class Draw>
    static void Record(Engine::ScriptableRenderContext& context, const char* bufferName,
                       const Engine::ProfilingSampler& sampler, Draw&& draw) {
        Engine::PooledCommandBuffer cmd(bufferName);
        {
            Engine::ProfilingScope scope(*cmd, sampler);
            draw(*cmd);
        }
        context.ExecuteCommandBuffer(*cmd);
    }
};
