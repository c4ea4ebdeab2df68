/*
 * Creates an off-screen drawing surface and owns its GL objects until destruction. Size, format
 * and depth are fixed by the constructor, so a different need calls for a new target, and Matches
 * tells whether an existing one will do. Bind directs drawing to it and ReadPixels copies the
 * colour back to memory. The context that made the objects must be current for all of this.
 */
#include "engine/Rendering/FrameTarget.h"

#include <epoxy/gl.h>

#include "engine/Core/Exception.h"

namespace Engine {

FrameTarget::FrameTarget(int width, int height, RenderTextureFormat format, bool depth)
    : _width(width), _height(height), _format(format) {
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    if (format == RenderTextureFormat::ARGBHalf) {
        // The null pointer allocates storage without filling it, so the contents are undefined
        // until something is drawn or cleared.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_framebuffer);
    // The new framebuffer stays bound when the constructor returns; a caller that was drawing
    // elsewhere has to bind its own again.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    if (depth) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw InvalidOperationException("Render target " + std::to_string(width) + "x" + std::to_string(height) +
                                        " is not complete on this driver");
    }
}

FrameTarget::~FrameTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_color);
    if (_depthBuffer != 0) {
        glDeleteRenderbuffers(1, &_depthBuffer);
    }
}

bool FrameTarget::Matches(int width, int height, RenderTextureFormat format, bool depth) const {
    return _width == width && _height == height && _format == format && hasDepth() == depth;
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // The viewport is context state, not part of the framebuffer, so it has to follow each change
    // of target.
    glViewport(0, 0, _width, _height);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    // Only the read binding changes, so the target being drawn to stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace Engine
