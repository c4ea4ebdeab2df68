#pragma once

namespace Engine {

class EngineLoop;

// The frame clock of the world (seconds, as float unless stated). Advanced by EngineLoop;
// reset when an EngineLoop is constructed.
//
// Inside FixedUpdate callbacks (and everything run in a fixed step) deltaTime() equals
// fixedDeltaTime() and time() equals fixedTime(), the game time at the end of that step.
class Time {
public:
    Time() = delete;

    // Scaled, clamped to maximumDeltaTime (then scaled); fixedDeltaTime() inside a fixed step.
    static float deltaTime();
    // The raw time since the previous frame.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Throws ArgumentException unless positive. Default 0.02 s.
    static void SetFixedDeltaTime(float seconds);
    // Game time of this frame: the sum of the scaled frame times so far; fixedTime() inside
    // a fixed step.
    static float time();
    static float unscaledTime();
    // Game time of the latest fixed step.
    static float fixedTime();
    // Seconds since the loop started, from the injected clock (not scaled).
    static double realtimeSinceStartup();
    static float timeScale();
    // Throws ArgumentException for a negative or non-finite scale. 0 pauses game time.
    static void SetTimeScale(float scale);
    // Default 1/3 s; at least fixedDeltaTime.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames begun since the loop started (1 during the first frame).
    static int frameCount();
    static bool inFixedTimeStep();

private:
    friend class EngineLoop;

    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float time = 0.0f;
        float unscaledTime = 0.0f;
        float fixedTime = 0.0f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        double realtimeSinceStartup = 0.0;
        int frameCount = 0;
        bool inFixedTimeStep = false;
    };
    static State& state();
};

}  // namespace Engine
