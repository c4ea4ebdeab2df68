#pragma once

namespace Engine {

// Something that releases what it holds when disposed. Interfaces that "are disposable"
// derive from it virtually (`class IFooService : public virtual Engine::IDisposable`), so
// one object implementing several of them has a single Dispose.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
