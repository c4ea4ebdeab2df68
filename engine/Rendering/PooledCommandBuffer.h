#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/CommandBufferPool.h"

namespace Engine {

// A command buffer from the pool that goes back to it on every path out of its scope,
// a failure included.
class PooledCommandBuffer {
public:
    explicit PooledCommandBuffer(const std::string& name) : _buffer(CommandBufferPool::Get(name)) {}
    ~PooledCommandBuffer() { CommandBufferPool::Release(std::move(_buffer)); }
    PooledCommandBuffer(const PooledCommandBuffer&) = delete;
    PooledCommandBuffer& operator=(const PooledCommandBuffer&) = delete;

    CommandBuffer& operator*() const { return *_buffer; }
    CommandBuffer* operator->() const { return _buffer.get(); }

private:
    std::unique_ptr<CommandBuffer> _buffer;
};

}  // namespace Engine
