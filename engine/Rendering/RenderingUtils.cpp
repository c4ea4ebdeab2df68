/*
 * Keeps a render target handle matched to a request, so that repeated calls with the same values
 * cost one comparison and no allocation.
 */
#include "engine/Rendering/RenderingUtils.h"

namespace Engine {

bool RenderingUtils::ReAllocateIfNeeded(std::shared_ptr<RTHandle>& handle,
                                        const RenderTextureDescriptor& descriptor, FilterMode filterMode,
                                        TextureWrapMode wrapMode, bool isShadowMap, int anisoLevel,
                                        float mipMapBias, const std::string& name) {
    static_cast<void>(isShadowMap);  // no shadow maps on this renderer
    const RTHandle::Settings settings{filterMode, wrapMode, anisoLevel, mipMapBias};
    if (!handle) {
        handle = std::make_shared<RTHandle>(name);
    }
    // Description, settings and name must all match; a new name alone allocates again, even at the
    // same size and format.
    if (handle->isAllocated() && handle->descriptor() == descriptor && handle->settings() == settings &&
        handle->name() == name) {
        return false;
    }
    handle->Allocate(descriptor, settings, name);
    return true;
}

}  // namespace Engine
