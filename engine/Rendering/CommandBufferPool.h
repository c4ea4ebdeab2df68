#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Rendering/CommandBuffer.h"

namespace Engine {

// Command buffers reused from frame to frame: Get hands out a cleared buffer with that name,
// Release takes it back. Buffers are not shared between threads (main thread only).
class CommandBufferPool {
public:
    CommandBufferPool() = delete;

    static std::unique_ptr<CommandBuffer> Get(const std::string& name);
    static void Release(std::unique_ptr<CommandBuffer> buffer);
    // Buffers handed out and not given back.
    static int outstanding();
};

}  // namespace Engine
