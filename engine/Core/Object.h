#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Base of engine objects (scene objects, components, assets): a name, a unique
// instance id, and liveness. A destroyed object stays in memory while shared
// pointers hold it, but every Ref<T> to it tests false from then on.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object() = default;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::int64_t GetInstanceID() const noexcept { return _instanceId; }

    bool IsDestroyed() const noexcept { return _destroyed; }
    // Marks the object dead; called by the owner that destroys it.
    void MarkDestroyed() noexcept { _destroyed = true; }

private:
    std::string _name;
    std::int64_t _instanceId;
    bool _destroyed = false;
};

}  // namespace Engine
