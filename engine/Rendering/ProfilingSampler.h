#pragma once

#include <string>
#include <utility>

namespace Engine {

// A named section of the frame's drawing; scopes record its begin and end into a buffer.
class ProfilingSampler {
public:
    explicit ProfilingSampler(std::string name) : _name(std::move(name)) {}
    const std::string& name() const noexcept { return _name; }

private:
    std::string _name;
};

}  // namespace Engine
