/*
 * Keeps the level names and the current index in one process-wide state, which starts from the
 * ProjectSettings defaults and is replaced by Apply.
 */
#include "engine/Platform/QualitySettings.h"

#include <algorithm>

#include "engine/Assets/ProjectSettings.h"

namespace Engine {

namespace {

struct Levels {
    std::vector<std::string> names = ProjectSettings{}.qualityLevels;
    int current = ProjectSettings{}.qualityLevel;
};

Levels& State() {
    static Levels levels;
    return levels;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return State().names;
}

int QualitySettings::GetQualityLevel() {
    return State().current;
}

void QualitySettings::SetQualityLevel(int index) {
    const int last = static_cast<int>(State().names.size()) - 1;
    // With three levels, index 7 becomes 2. An empty list makes last -1, and std::clamp needs an
    // upper bound not below the lower, hence the max.
    State().current = std::clamp(index, 0, std::max(0, last));
}

std::string QualitySettings::CurrentName() {
    const auto& levels = State();
    // The index stays 0 when the list is empty, so it must be checked before use.
    return levels.current >= 0 && levels.current < static_cast<int>(levels.names.size())
               ? levels.names[static_cast<std::size_t>(levels.current)]
               : std::string();
}

void QualitySettings::Apply(const ProjectSettings& settings) {
    State().names = settings.qualityLevels;
    // The names must be in place first, since the index is clamped against them.
    SetQualityLevel(settings.qualityLevel);
}

}  // namespace Engine
