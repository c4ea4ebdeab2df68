/*
 * Opens a headless renderer and keeps the pixels of its last render.
 */
#include "tests/support/HeadlessRenderer.h"

namespace Testing {

HeadlessRenderer::HeadlessRenderer() : _system(Engine::RenderSystem::OpenHeadless(_reason)) {}

HeadlessRenderer::~HeadlessRenderer() = default;

void HeadlessRenderer::Render() {
    _system->Render();
    _pixels = _system->ReadPixels(_width, _height);
}

Engine::Color32 HeadlessRenderer::PixelAt(int x, int y) const {
    // Four bytes per pixel, row after row: at width 10, x 3 and y 2 start at byte 92.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    return {_pixels[at], _pixels[at + 1], _pixels[at + 2], _pixels[at + 3]};
}

}  // namespace Testing
