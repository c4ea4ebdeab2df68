#pragma once

#include "engine/Math/Vector2Int.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplanePhysConfigId.h"
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"

namespace Engine {
class SceneObject;
}

namespace KalvoraGames::Zelvane {

// Names, layers, sizes and plane ids shared across the game.
class SharedConstants {
public:
    static constexpr const char* DefaultAirplaneViewConfigIdStr = "default_001";
    static constexpr const char* DefaultAirplanePhysConfigIdStr = "default_001";

    class Layers {
    public:
        // Movement bodies and track walls.
        static constexpr int AirplaneMovement = 6;
        // Obstacle bodies of planes.
        static constexpr int AirplaneTrigger = 7;
        // Level obstacles.
        static constexpr int LevelObstacle = 8;
    };

    class SceneObjectNames {
    public:
        static constexpr const char* MovementWall = "MovementWall";
    };

    // Pixel sizes of the hangar's plane previews.
    class Preview {
    public:
        static constexpr Engine::Vector2Int ViewportPreviewSize{512, 512};
        static constexpr Engine::Vector2Int ThumbnailPreviewSize{128, 128};
    };

    class Player {
    public:
        // The plane every player owns and flies until choosing another.
        static inline const AirplaneConfigId DefaultInventoryAirplaneConfig{
            AirplaneViewConfigId(DefaultAirplaneViewConfigIdStr),
            AirplanePhysConfigId(DefaultAirplanePhysConfigIdStr)};
    };

    class Bot {
    public:
        static inline const AirplaneConfigId DefaultAirplaneConfig{
            AirplaneViewConfigId(DefaultAirplaneViewConfigIdStr),
            AirplanePhysConfigId(DefaultAirplanePhysConfigIdStr)};
    };

    // Puts the object and every active object below it on the layer (inactive objects and
    // their subtrees keep theirs).
    static void SetLayerToActiveHierarchy(Engine::SceneObject& root, int layer);
};

}  // namespace KalvoraGames::Zelvane
