/*
 * Keeps one shared set of frame timings and hands it out through static getters. Setters check
 * their argument and throw before changing anything, and together they keep maximumDeltaTime at or
 * above fixedDeltaTime in whichever order they are called. EngineLoop, as a friend, can write the
 * state directly.
 */
#include "engine/Loop/Time.h"

#include <cmath>
#include <string>

#include "engine/Core/Exception.h"

namespace Engine {

// The local static is built on first use, so calls made during static initialisation already find
// the defaults.
Time::State& Time::state() {
    static State value;
    return value;
}

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentException("Time::SetFixedDeltaTime: " + std::to_string(seconds) +
                                " is not a positive step");
    }
    state().fixedDeltaTime = seconds;
    // A step of 0.5 lifts the default limit of 1/3 to 0.5; shortening the step later does not
    // lower it again.
    if (state().maximumDeltaTime < seconds) {
        state().maximumDeltaTime = seconds;
    }
}

float Time::time() {
    return state().time;
}
float Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::fixedTime() {
    return state().fixedTime;
}
double Time::realtimeSinceStartup() {
    return state().realtimeSinceStartup;
}
float Time::timeScale() {
    return state().timeScale;
}

void Time::SetTimeScale(float scale) {
    // The negated test also refuses NaN, while 0 passes.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        throw ArgumentException("Time::SetTimeScale: " + std::to_string(scale) +
                                " is not a scale of 0 or more");
    }
    state().timeScale = scale;
}

float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        throw ArgumentException("Time::SetMaximumDeltaTime: " + std::to_string(seconds) + " is not positive");
    }
    // With a step of 0.02, a request for 0.01 stores 0.02.
    state().maximumDeltaTime = seconds < state().fixedDeltaTime ? state().fixedDeltaTime : seconds;
}

int Time::frameCount() {
    return state().frameCount;
}
bool Time::inFixedTimeStep() {
    return state().inFixedTimeStep;
}

}  // namespace Engine
