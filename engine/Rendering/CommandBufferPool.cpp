/*
 * Recycles command buffers through one process-wide free list, taking the last one returned first
 * and creating a new one only when the list is empty. A counter follows how many are out.
 */
#include "engine/Rendering/CommandBufferPool.h"

namespace Engine {
namespace {

struct Pool {
    std::vector<std::unique_ptr<CommandBuffer>> free;
    int outstanding = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

std::unique_ptr<CommandBuffer> CommandBufferPool::Get(const std::string& name) {
    Pool& pool = ThePool();
    std::unique_ptr<CommandBuffer> buffer;
    if (pool.free.empty()) {
        buffer = std::make_unique<CommandBuffer>(name);
    } else {
        buffer = std::move(pool.free.back());
        pool.free.pop_back();
        buffer->SetName(name);
    }
    ++pool.outstanding;
    return buffer;
}

void CommandBufferPool::Release(std::unique_ptr<CommandBuffer> buffer) {
    if (!buffer) {
        return;
    }
    // Emptied on return, so an idle buffer does not keep textures and targets alive.
    buffer->Clear();
    Pool& pool = ThePool();
    --pool.outstanding;
    pool.free.push_back(std::move(buffer));
}

int CommandBufferPool::outstanding() {
    return ThePool().outstanding;
}

}  // namespace Engine
