#pragma once

#include <memory>
#include <string>

#include "engine/Rendering/RTHandle.h"

namespace Engine {

class RenderingUtils {
public:
    RenderingUtils() = delete;

    // Makes the handle when it is null, and (re)allocates it unless it already holds exactly
    // this description, these settings and this name. True when it allocated.
    static bool ReAllocateIfNeeded(std::shared_ptr<RTHandle>& handle,
                                   const RenderTextureDescriptor& descriptor, FilterMode filterMode,
                                   TextureWrapMode wrapMode, bool isShadowMap, int anisoLevel,
                                   float mipMapBias, const std::string& name);
};

}  // namespace Engine
