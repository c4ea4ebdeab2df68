#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Transform.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

class TransformReferenceExtensions {
public:
    // Copies the pose onto the engine transform (world position and rotation, local
    // scale); does nothing when the transform no longer exists.
    static void ApplyToTransform(const ITransformReference& reference,
                                 const Engine::Ref<Engine::Transform>& transform);
};

}  // namespace KalvoraGames::Zelvane
