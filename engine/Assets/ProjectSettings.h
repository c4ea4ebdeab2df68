#pragma once

#include <string>
#include <vector>

#include "engine/Math/Vector2Int.h"
#include "engine/Serialization/FieldVisitor.h"

namespace Engine {

// content/project.json: the named physics layers, the layer pairs that collide (every other
// pair passes through), the fixed time step in seconds, and the number of levels.
struct ProjectSettings {
    struct Layer {
        int index = 0;
        std::string name;

        void Visit(FieldVisitor& v) {
            v("index", index);
            v("name", name);
        }
    };

    static constexpr const char* kFileName = "project.json";
    // The fixed steps the file may ask for (seconds): finer ones stall the game, coarser ones
    // let planes pass through each other.
    static constexpr float kMinFixedDeltaTime = 0.001f;
    static constexpr float kMaxFixedDeltaTime = 0.1f;

    std::vector<Layer> layers;
    // Unordered pairs of layer indexes: [6, 6] lets movement bodies hit walls.
    std::vector<Vector2Int> collisions;
    float fixedDeltaTime = 0.02f;
    int maxLevel = 1;
    // Graphics quality levels by name, and the index of the one in use.
    std::vector<std::string> qualityLevels = {"Low", "Medium", "High"};
    int qualityLevel = 1;

    void Visit(FieldVisitor& v) {
        v("layers", layers);
        v("collisions", collisions);
        v("fixedDeltaTime", fixedDeltaTime);
        v("maxLevel", maxLevel);
        v("qualityLevels", qualityLevels);
        v("qualityLevel", qualityLevel);
    }

    // Reads and checks <contentFolder>/project.json: layers within 0..31 with unique indexes
    // and names, collision pairs of named layers, a positive fixed step and level count, a quality level
    // inside the named list.
    // Throws SerializationException naming the file and the field.
    static ProjectSettings Load(const std::string& contentFolder);

    // Whether bodies of the two layers collide.
    bool Collides(int layerA, int layerB) const;
    // The layer's index by name, or -1.
    int LayerIndex(const std::string& name) const;
};

}  // namespace Engine
