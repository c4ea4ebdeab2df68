/*
 * Accepts only the texture kinds a raw image can show, and passes its fields to a visitor; the
 * texture itself is not among them.
 */
#include "engine/UI/RawImage.h"

#include <utility>

#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Exception.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Object> texture) {
    if (texture != nullptr && dynamic_cast<RenderTexture*>(texture.get()) == nullptr &&
        dynamic_cast<TextureAsset*>(texture.get()) == nullptr) {
        throw ArgumentException("RawImage shows a RenderTexture or a TextureAsset, not '" + texture->name() +
                                "'");
    }
    // Reached only by null or an accepted texture, so a refused one leaves the former texture in
    // place.
    _texture = std::move(texture);
}

void RawImage::Visit(FieldVisitor& visitor) {
    RaycastTarget::Visit(visitor);
    visitor("color", _color);
}

}  // namespace Engine

ZELVANE_REGISTER_COMPONENT(Engine::RawImage)
