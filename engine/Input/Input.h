#pragma once

#include <vector>

#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"
#include "engine/Input/TouchPhase.h"
#include "engine/Math/Vector2.h"

namespace Engine {

// The touch screen, the mouse and the keyboard, as the current frame sees them.
//
// Nothing reads a device here: input is injected, by tests and the autoplay driver, and by
// the window front end from its device events. Positions are screen pixels with the origin
// at the bottom-left corner (the UI's screen space).
//
// Timing: the state is per frame. Input injected before frame N begins, or during frame
// N - 1 (its updates, tasks, anything), becomes the state of frame N, and that state holds
// unchanged through the whole of frame N, fixed steps included. The frame transition is
// made by the first read in a frame (any query below), keyed by Time::frameCount(), so the
// result is as if Input were updated at the start of every frame: skipped frames are
// caught up one by one.
//
// Each finger, key and mouse button changes at most once per frame: a touch that begins
// and ends between two frames shows Began in one frame and Ended in the next; a key pressed
// and released between two frames is down in one frame and up in the next. Moves of a
// finger within one frame are merged into one Moved with their summed delta.
//
// A new world (Time::frameCount() going back, as when an EngineLoop is constructed) clears
// every touch, key and button and whatever was queued. Main thread only.
class Input {
public:
    static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

    // A held finger for SetTouches.
    struct TouchPoint {
        int fingerId = 0;
        Vector2 position;
    };

    Input() = delete;

    // ---- touches: in the order the fingers began ----
    static int touchCount();
    // Throws ArgumentException outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    // ---- mouse ----
    // True once the mouse has been fed (position or button) since the last reset.
    static bool mousePresent();
    static Vector2 mousePosition();
    // Held / pressed this frame / released this frame. A button outside 0..2 reads false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- keyboard ----
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key held / any key pressed this frame (keys only, not mouse buttons).
    static bool anyKey();
    static bool anyKeyDown();

    // ---- injection: each takes effect from the next frame ----
    // One step of a finger's touch. Began needs a finger that is not down (after what is
    // already queued); Moved, Stationary, Ended and Canceled need one that is. Anything else
    // throws ArgumentException naming the finger.
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    // The fingers that are down from the next frame: fingers not listed end (at their last
    // position), new ones begin, listed ones that are down move (or stay). Throws
    // ArgumentException for a finger id listed twice.
    static void SetTouches(const std::vector<TouchPoint>& fingers);
    // Lifts every finger (SetTouches({})).
    static void ReleaseAllTouches();

    static void SetMousePosition(const Vector2& position);
    // Throws ArgumentException for a button outside 0..2. Pressing a held button (or
    // releasing a free one) does nothing.
    static void SetMouseButton(int button, bool pressed);

    // Pressing a held key (or releasing a free one) does nothing. KeyCode::None throws
    // ArgumentException.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Press and release: down in the next frame, up in the frame after.
    static void TapKey(KeyCode key);

    // Clears every touch, key, button, the mouse and the queue, at once.
    static void Reset();
};

}  // namespace Engine
