#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

// A cube-map texture asset, named by its content key: what a level sets as its environment
// reflection. Its faces are square images of faceSize pixels. The renderer does not sample
// it (no material reflects yet); it is carried so the lighting settings can be set whole.
class Cubemap final : public Object {
public:
    Cubemap(std::string name, int faceSize) : Object(std::move(name)), _faceSize(faceSize) {}

    static std::shared_ptr<Cubemap> Make(std::string name, int faceSize = 1) {
        return std::make_shared<Cubemap>(std::move(name), faceSize);
    }

    int faceSize() const noexcept { return _faceSize; }

private:
    int _faceSize;
};

}  // namespace Engine
