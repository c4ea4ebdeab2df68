#pragma once

namespace Engine::Tasks {

// Which clock a Tasks::Delay counts.
//  Scaled   (alias DeltaTime): game time, the sum of Time::deltaTime() over the phase runs
//           after the wait began; a time scale of 0 stops it.
//  Unscaled (alias UnscaledDeltaTime): the sum of Time::unscaledDeltaTime() of each later frame.
//  Realtime: Time::realtimeSinceStartup() since the wait began.
enum class DelayType {
    Scaled,
    Unscaled,
    Realtime,
    DeltaTime = Scaled,
    UnscaledDeltaTime = Unscaled,
};

}  // namespace Engine::Tasks
