#pragma once

#include <string>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

// A text file of the keyed asset store, loaded whole. Its name is the file's stem.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), _text(std::move(text)) {}

    const std::string& text() const noexcept { return _text; }

private:
    std::string _text;
};

}  // namespace Engine
