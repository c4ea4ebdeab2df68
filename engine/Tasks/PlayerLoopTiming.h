#pragma once

namespace Engine::Tasks {

// The phases of a frame in which waiting tasks are resumed. The frame loop runs
// FixedUpdate once per fixed step (after the components' FixedUpdates, before physics),
// Update after the components' Updates and LateUpdate after their LateUpdates.
enum class PlayerLoopTiming { FixedUpdate, Update, LateUpdate };

inline constexpr int PlayerLoopTimingCount = 3;

inline const char* ToString(PlayerLoopTiming timing) {
    switch (timing) {
        case PlayerLoopTiming::FixedUpdate:
            return "FixedUpdate";
        case PlayerLoopTiming::Update:
            return "Update";
        case PlayerLoopTiming::LateUpdate:
            return "LateUpdate";
    }
    return "Unknown";
}

}  // namespace Engine::Tasks
