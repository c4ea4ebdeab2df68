#pragma once

#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/ProfilingSampler.h"

namespace Engine {

// Records the sampler's begin now and its end when the scope closes, on every path out.
class ProfilingScope {
public:
    ProfilingScope(CommandBuffer& buffer, const ProfilingSampler& sampler)
        : _buffer(buffer), _sampler(sampler) {
        _buffer.BeginSampleCommand(_sampler.name());
    }
    ~ProfilingScope() { _buffer.EndSampleCommand(_sampler.name()); }
    ProfilingScope(const ProfilingScope&) = delete;
    ProfilingScope& operator=(const ProfilingScope&) = delete;

private:
    CommandBuffer& _buffer;
    const ProfilingSampler& _sampler;
};

}  // namespace Engine
