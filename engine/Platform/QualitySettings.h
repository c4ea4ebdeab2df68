#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ProjectSettings;

// The graphics quality levels by name and the one in use, from content/project.json
// ("qualityLevels", "qualityLevel"); until Apply the defaults of ProjectSettings hold.
class QualitySettings {
public:
    QualitySettings() = delete;

    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Clamped into the list.
    static void SetQualityLevel(int index);
    // The current level's name ("" without levels).
    static std::string CurrentName();

    static void Apply(const ProjectSettings& settings);
};

}  // namespace Engine
