/*
 * A named render target that either wraps someone else's FrameTarget or describes one of its own.
 * Allocate only records the description; Target creates the GL objects on first use, so that call
 * needs a current context. A wrapped target is held by plain pointer and must outlive the handle.
 */
#include "engine/Rendering/RTHandle.h"

#include <epoxy/gl.h>

namespace Engine {

std::shared_ptr<RTHandle> RTHandle::Wrap(std::string name, FrameTarget& target) {
    auto handle = std::make_shared<RTHandle>(std::move(name));
    handle->_external = &target;
    handle->_descriptor.width = target.width();
    handle->_descriptor.height = target.height();
    handle->_descriptor.colorFormat = target.format();
    handle->_descriptor.dimension = TextureDimension::Tex2D;
    handle->_descriptor.depthBufferBits = target.hasDepth() ? 24 : 0;
    handle->_allocated = true;
    return handle;
}

void RTHandle::Allocate(const RenderTextureDescriptor& descriptor, const Settings& settings,
                        std::string name) {
    // Dropping the old target first makes the next Target call build one from the new descriptor.
    Release();
    _descriptor = descriptor;
    _settings = settings;
    SetName(std::move(name));
    _allocated = true;
    ++_allocations;
}

void RTHandle::Release() {
    _owned.reset();
    // A wrapped handle stays allocated, since its target is not its own to release.
    _allocated = _external != nullptr;
}

int RTHandle::width() const {
    // A wrapped target is asked each time, as its size may have changed since Wrap copied it.
    return _external != nullptr ? _external->width() : _descriptor.width;
}

int RTHandle::height() const {
    return _external != nullptr ? _external->height() : _descriptor.height;
}

FrameTarget* RTHandle::Target() {
    if (_external != nullptr) {
        return _external;
    }
    if (!_allocated) {
        return nullptr;
    }
    if (!_owned) {
        _owned = std::make_unique<FrameTarget>(_descriptor.width, _descriptor.height, _descriptor.colorFormat,
                                               _descriptor.depthBufferBits > 0);
        // Point gives nearest sampling and every other filter mode linear; likewise, every wrap
        // mode but Repeat clamps to the edge.
        const GLint filter = _settings.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        const GLint wrap = _settings.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glBindTexture(GL_TEXTURE_2D, _owned->colorTexture());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return _owned.get();
}

unsigned RTHandle::NativeTexture() {
    FrameTarget* target = Target();
    // 0 is GL's name for no texture, returned while nothing is allocated.
    return target != nullptr ? target->colorTexture() : 0;
}

}  // namespace Engine
