/*
 * Holds a render texture's size and depth setting together with its pixel memory, which is filled
 * by Create and emptied by Release. The setters refuse to run in between, so the buffers keep
 * matching the size; to resize, call Release, then the setters, then Create.
 */
#include "engine/Rendering/RenderTexture.h"

#include <string>

#include "engine/Core/Exception.h"

namespace Engine {
namespace {

// Returns the value so the constructor can check inside its initialiser list.
int CheckedSize(int value, const char* what) {
    if (value < 1) {
        throw ArgumentException(std::string("RenderTexture: ") + what + " must be at least 1 pixel, got " +
                                std::to_string(value));
    }
    return value;
}

int CheckedDepth(int depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
        throw ArgumentException("RenderTexture: depth must be 0, 16, 24 or 32 bits, got " +
                                std::to_string(depth));
    }
    return depth;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Object("RenderTexture"),
      _width(CheckedSize(width, "width")),
      _height(CheckedSize(height, "height")),
      _depth(CheckedDepth(depth)) {}

void RenderTexture::RequireNotCreated(const char* what) const {
    if (_created) {
        throw InvalidOperationException(std::string("RenderTexture '") + name() + "': cannot change the " +
                                        what + " of a created texture; Release() it first");
    }
}

void RenderTexture::SetWidth(int width) {
    RequireNotCreated("width");
    _width = CheckedSize(width, "width");
}

void RenderTexture::SetHeight(int height) {
    RequireNotCreated("height");
    _height = CheckedSize(height, "height");
}

void RenderTexture::SetDepth(int depth) {
    RequireNotCreated("depth");
    _depth = CheckedDepth(depth);
}

// Calling it again returns true and leaves the contents alone; a destroyed texture gives false.
bool RenderTexture::Create() {
    if (IsDestroyed()) {
        return false;
    }
    if (_created) {
        return true;
    }
    // Widened before multiplying, because 50000 by 50000 is 2.5 billion, more than a 32-bit int
    // holds.
    const auto pixels = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _color.assign(pixels * 4, 0);
    if (_depth > 0) {
        _depthBuffer.assign(pixels, 1.0f);
    }
    _created = true;
    return true;
}

// Size and depth setting stay, so the next Create gives cleared buffers of the same size.
void RenderTexture::Release() {
    _color = {};
    _depthBuffer = {};
    _created = false;
}

}  // namespace Engine
