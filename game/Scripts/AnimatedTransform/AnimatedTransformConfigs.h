#pragma once

#include <vector>

#include "game/Scripts/AnimatedTransform/AnimatedTransformId.h"
#include "game/Scripts/Config/AnimatedTransformConfig.h"

namespace KalvoraGames::Zelvane {

// Rig ids to configuration rows. Stateless; a missing row is nullptr.
class AnimatedTransformConfigs {
public:
    // The first AnimatedTransformConfig row named as the id.
    static const ConfigTables::AnimatedTransformConfig* GetConfig(const AnimatedTransformId& id);
    // One id per row, in table order (an authoring aid).
    static std::vector<AnimatedTransformId> GetViewIds();
};

}  // namespace KalvoraGames::Zelvane
