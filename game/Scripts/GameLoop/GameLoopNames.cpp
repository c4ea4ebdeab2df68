/*
 * Turns loop moments and slot names into text for log and exception messages; a value without a
 * name still gives printable text instead of failing.
 */
#include <array>
#include <string>
#include <utility>

#include "game/Scripts/GameLoop/EGameLoopMoment.h"
#include "game/Scripts/GameLoop/IGameLoopService.h"

namespace KalvoraGames::Zelvane {

std::string_view ToString(EGameLoopMoment moment) {
    switch (moment) {
        case EGameLoopMoment::Update:
            return "Update";
        case EGameLoopMoment::FixedUpdate:
            return "FixedUpdate";
        case EGameLoopMoment::LateUpdate:
            return "LateUpdate";
    }
    // Reached only by a value cast from outside the three moments.
    return "Unknown";
}

std::string ToString(IGameLoopService::EOrderName orderName) {
    // A name's position is the numeric value it stands for, so the array must follow the enum's
    // numbering, not the running order; an entry put in the middle would shift the names after it.
    static constexpr std::array<const char*, 21> kNames{
        "NotExisting",
        "AirplaneRegisterCollisions",
        "ObstacleRegisterCollisions",
        "AirplaneResolveCollisions",
        "ClearRgisteredCollisions",
        "GameplayInputService",
        "AnimatedTransformService",
        "TrackFollowerService",
        "AnimatedComponentService",
        "AirplanePhysicsService",
        "TrackPointService",
        "CheckPointService",
        "ObstacleService",
        "InterpolationService",
        "AirplanePilotService",
        "AirplaneViewService",
        "AirplaneSoundService",
        "ObstacleViewService",
        "GameplayCameraService",
        "GameplayState",
        "MatchService",
    };
    const auto value = static_cast<std::int32_t>(orderName);
    // The sign is tested before the cast to an unsigned size. Value 1 gives
    // "AirplaneRegisterCollisions", while -1 and 21 fall through and print as plain numbers.
    if (value >= 0 && static_cast<std::size_t>(value) < kNames.size()) {
        return kNames[static_cast<std::size_t>(value)];
    }
    return std::to_string(value);
}

}  // namespace KalvoraGames::Zelvane
