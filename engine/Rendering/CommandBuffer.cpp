/*
 * Appends each request as a value to one ordered list, which a render context later walks; nothing
 * is drawn here. The shared pointers in the list keep targets, textures and shaders alive until
 * Clear.
 */
#include "engine/Rendering/CommandBuffer.h"

#include "engine/Rendering/RTHandle.h"

namespace Engine {

void CommandBuffer::SetRenderTargetCommand(std::shared_ptr<RTHandle> target, RenderBufferLoadAction load,
                                           RenderBufferStoreAction store) {
    _commands.emplace_back(SetRenderTarget{std::move(target), load, store});
}

void CommandBuffer::BlitTexture(std::shared_ptr<Texture> source, const Vector4& scaleBias,
                                const Material& material, int pass) {
    _commands.emplace_back(Blit{std::move(source), scaleBias, material.shader(), material.values(), pass});
}

void CommandBuffer::BlitTextureBilinear(std::shared_ptr<Texture> source, const Vector4& scaleBias) {
    // The null shader and empty values mark this as the plain copy; pass 0 is only a placeholder.
    _commands.emplace_back(Blit{std::move(source), scaleBias, nullptr, std::nullopt, 0});
}

void CommandBuffer::SetGlobalTextureCommand(int id, std::shared_ptr<Texture> texture) {
    _commands.emplace_back(SetGlobalTexture{id, std::move(texture)});
}

}  // namespace Engine
