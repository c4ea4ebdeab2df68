#pragma once

namespace Engine {
class SceneObject;
}

namespace KalvoraGames::Zelvane {

// Names and layers shared by the race's physics objects.
class SharedConstants {
public:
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

    // Puts the object and every active object below it on the layer (inactive objects and
    // their subtrees keep theirs).
    static void SetLayerToActiveHierarchy(Engine::SceneObject& root, int layer);
};

}  // namespace KalvoraGames::Zelvane
