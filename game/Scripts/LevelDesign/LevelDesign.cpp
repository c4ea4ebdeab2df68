/*
 * Finds an obstacle's trigger entry by comparing object addresses, not ids; the returned pointer
 * points into ObstacleTriggerPoints and is valid only while that vector is unchanged.
 */
#include "game/Scripts/LevelDesign/LevelDesign.h"

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

const LevelDesign::ObstacleTriggerPoint* LevelDesign::FindTriggerPoint(const LevelObstacle& obstacle) const {
    for (const auto& point : ObstacleTriggerPoints) {
        if (point.ReactiveObstacle.Get() == &obstacle) {
            return &point;
        }
    }
    return nullptr;
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LevelDesign)
