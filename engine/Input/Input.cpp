/*
 * Turns injected touches, mouse changes and key presses into a state that stays fixed for a whole
 * frame. Touch and button requests are checked against a projection, which is what will be down
 * once the queue is used up, and are queued with the next frame's number. Queries and injections
 * both go through Sync, which steps the single shared State up to Time::frameCount() and applies
 * the entries that are due. An entry that would give a finger or button a second transition in one
 * frame stays queued, so short taps are not lost.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/Core/Exception.h"
#include "engine/Loop/Time.h"

namespace Engine {

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

namespace {

// Held/down/up state of a set of buttons (keys or mouse buttons), fed by a queue of
// presses and releases, each tagged with the first frame that may show it.
class ButtonChannel {
public:
    void Queue(int frame, int button, bool pressed) {
        // Compared with the projection and not with _held: a release queued in the same frame as
        // its press finds the button still absent from _held, yet must be accepted.
        const bool projectedHeld = _projected.contains(button);
        if (projectedHeld == pressed) {
            return;
        }
        if (pressed) {
            _projected.insert(button);
        } else {
            _projected.erase(button);
        }
        _queue.push_back({frame, button, pressed});
    }

    // Entries are queued in frame order, so the scan can stop at the first later one. With a press
    // and a release of one key both tagged 6, Step(6) applies the press and leaves the release
    // queued; Step(7) clears _down and applies the release.
    void Step(int frame) {
        _down.clear();
        _up.clear();
        std::set<int> settled;
        for (auto it = _queue.begin(); it != _queue.end() && it->frame <= frame;) {
            if (settled.contains(it->button)) {
                ++it;
                continue;
            }
            settled.insert(it->button);
            if (it->pressed) {
                _held.insert(it->button);
                _down.insert(it->button);
            } else {
                _held.erase(it->button);
                _up.insert(it->button);
            }
            it = _queue.erase(it);
        }
    }

    // A filled _down or _up counts as not quiet, since the next Step would clear it.
    bool Quiet() const { return _queue.empty() && _down.empty() && _up.empty(); }
    bool Held(int button) const { return _held.contains(button); }
    bool Down(int button) const { return _down.contains(button); }
    bool Up(int button) const { return _up.contains(button); }
    bool AnyHeld() const { return !_held.empty(); }
    bool AnyDown() const { return !_down.empty(); }

private:
    struct Pending {
        int frame;
        int button;
        bool pressed;
    };
    std::vector<Pending> _queue;
    std::set<int> _held;
    std::set<int> _down;
    std::set<int> _up;
    std::set<int> _projected;  // held once everything queued has been shown
};

struct PendingTouch {
    int frame;
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

struct State {
    int frame = 0;  // the frame whose state is current
    std::vector<Touch> touches;
    std::vector<PendingTouch> touchQueue;
    std::map<int, Vector2> projectedFingers;  // down once everything queued has been shown

    bool mousePresent = false;
    Vector2 mousePosition;
    std::vector<std::pair<int, Vector2>> mouseMoves;
    ButtonChannel mouseButtons;
    ButtonChannel keys;
};

State& state() {
    static State instance;
    return instance;
}

// True while the next frame would change the touch even without new input: its phase would turn
// Stationary, or an ended touch would vanish.
bool IsTransient(const Touch& touch) {
    return touch.phase != TouchPhase::Stationary || touch.deltaPosition != Vector2{};
}

void StepTouches(State& s, int frame) {
    // Ended and canceled touches have been shown for their one frame. They go before the queue is
    // read, so a finger id that begins again gets a fresh entry.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // A finger that began or ended in this frame takes no further step of its own until the
    // next frame.
    std::set<int> settled;
    for (auto it = s.touchQueue.begin(); it != s.touchQueue.end() && it->frame <= frame;) {
        if (settled.contains(it->fingerId)) {
            ++it;
            continue;
        }
        auto touch = std::find_if(s.touches.begin(), s.touches.end(),
                                  [&](const Touch& t) { return t.fingerId == it->fingerId; });
        if (it->phase == TouchPhase::Began) {
            s.touches.push_back({it->fingerId, it->position, {}, TouchPhase::Began});
            settled.insert(it->fingerId);
        } else if (touch != s.touches.end()) {
            // Deltas add up within a frame: a finger at x 10 with moves to 12 and 15 queued gets 2
            // + 3 = 5 and stands at 15.
            const Vector2 delta = it->position - touch->position;
            touch->deltaPosition += delta;
            touch->position = it->position;
            if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
                touch->phase = it->phase;
                settled.insert(it->fingerId);
            } else if (touch->deltaPosition != Vector2{}) {
                // Decided by the movement, not by the queued phase: a Moved step without movement
                // leaves the touch Stationary, and a Stationary step at a new position shows
                // Moved.
                touch->phase = TouchPhase::Moved;
            }
        }
        it = s.touchQueue.erase(it);
    }
}

void StepMouse(State& s, int frame) {
    auto it = s.mouseMoves.begin();
    // Several moves due in one frame collapse into the last; unlike button changes, none is held
    // back.
    for (; it != s.mouseMoves.end() && it->first <= frame; ++it) {
        s.mousePosition = it->second;
    }
    s.mouseMoves.erase(s.mouseMoves.begin(), it);
    s.mouseButtons.Step(frame);
}

bool Quiet(const State& s) {
    return s.touchQueue.empty() && s.mouseMoves.empty() && s.mouseButtons.Quiet() && s.keys.Quiet() &&
           std::none_of(s.touches.begin(), s.touches.end(), IsTransient);
}

// Brings the state to the current frame (see the header: the frame transition is made by
// the first use in a frame).
State& Sync() {
    State& s = state();
    const int now = Time::frameCount();
    // The frame count went back, so everything shown or queued belongs to an earlier run and is
    // dropped.
    if (now < s.frame) {
        s = State{};
        s.frame = now;
        return s;
    }
    // Frames without a read are replayed singly, so a press stays in _down for one frame. At frame
    // 5 with a press tagged 6 and now at 9, step 6 fills _down, step 7 clears it, and the quiet
    // state jumps to 9.
    while (s.frame < now) {
        ++s.frame;
        StepTouches(s, s.frame);
        StepMouse(s, s.frame);
        s.keys.Step(s.frame);
        if (Quiet(s)) {
            s.frame = now;  // nothing left that another frame would change
        }
    }
    return s;
}

// Injected input is shown from the frame after the current one.
int NextFrame(const State& s) {
    // The state must have been through Sync first; otherwise its frame lags and the entry would be
    // tagged too early.
    return s.frame + 1;
}

void CheckMouseButton(int button) {
    if (button < 0 || button >= Input::kMouseButtonCount) {
        throw ArgumentException("Input: mouse button " + std::to_string(button) + " is outside 0.." +
                                std::to_string(Input::kMouseButtonCount - 1));
    }
}

void CheckKey(KeyCode key) {
    if (key == KeyCode::None) {
        throw ArgumentException("Input: KeyCode::None is not a key");
    }
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(Sync().touches.size());
}

Touch Input::GetTouch(int index) {
    const State& s = Sync();
    if (index < 0 || index >= static_cast<int>(s.touches.size())) {
        throw ArgumentException("Input::GetTouch: index " + std::to_string(index) + " is outside the " +
                                std::to_string(s.touches.size()) + " touches");
    }
    return s.touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
    return Sync().touches;
}

bool Input::mousePresent() {
    return Sync().mousePresent;
}

Vector2 Input::mousePosition() {
    return Sync().mousePosition;
}

bool Input::GetMouseButton(int button) {
    return Sync().mouseButtons.Held(button);
}

bool Input::GetMouseButtonDown(int button) {
    return Sync().mouseButtons.Down(button);
}

bool Input::GetMouseButtonUp(int button) {
    return Sync().mouseButtons.Up(button);
}

bool Input::GetKey(KeyCode key) {
    return Sync().keys.Held(static_cast<int>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    return Sync().keys.Down(static_cast<int>(key));
}

bool Input::GetKeyUp(KeyCode key) {
    return Sync().keys.Up(static_cast<int>(key));
}

bool Input::anyKey() {
    return Sync().keys.AnyHeld();
}

bool Input::anyKeyDown() {
    return Sync().keys.AnyDown();
}

void Input::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    State& s = Sync();
    // Checked against the projection, so Began and Ended may be injected in the same frame. Both
    // checks come before any change, so a refused step leaves the queue and the projection as they
    // were.
    const bool down = s.projectedFingers.contains(fingerId);
    const std::string finger = "Input::InjectTouch: finger " + std::to_string(fingerId);
    if (phase == TouchPhase::Began && down) {
        throw ArgumentException(finger + " is already down; it cannot begin again before it ends");
    }
    if (phase != TouchPhase::Began && !down) {
        throw ArgumentException(finger + " is not down; " + ToString(phase) + " needs a touch that began");
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        s.projectedFingers.erase(fingerId);
    } else {
        s.projectedFingers[fingerId] = position;
    }
    s.touchQueue.push_back({NextFrame(s), fingerId, phase, position});
}

void Input::SetTouches(const std::vector<TouchPoint>& fingers) {
    State& s = Sync();
    std::set<int> listed;
    // The whole list is checked before anything is queued, so a duplicate id queues nothing.
    for (const TouchPoint& point : fingers) {
        if (!listed.insert(point.fingerId).second) {
            throw ArgumentException("Input::SetTouches: finger " + std::to_string(point.fingerId) +
                                    " is listed twice");
        }
    }
    // A copy, because InjectTouch edits projectedFingers while the loops below run. With fingers 1
    // and 2 down, and 2 (moved) and 3 listed, 1 gets Ended, 2 Moved and 3 Began; a listed finger
    // at its old position queues nothing.
    const auto projected = s.projectedFingers;
    for (const auto& [fingerId, position] : projected) {
        if (!listed.contains(fingerId)) {
            InjectTouch(fingerId, TouchPhase::Ended, position);
        }
    }
    for (const TouchPoint& point : fingers) {
        const auto held = projected.find(point.fingerId);
        if (held == projected.end()) {
            InjectTouch(point.fingerId, TouchPhase::Began, point.position);
        } else if (held->second != point.position) {
            InjectTouch(point.fingerId, TouchPhase::Moved, point.position);
        }
    }
}

void Input::ReleaseAllTouches() {
    SetTouches({});
}

void Input::SetMousePosition(const Vector2& position) {
    State& s = Sync();
    // The flag changes at once, while the position is shown from the next frame.
    s.mousePresent = true;
    s.mouseMoves.emplace_back(NextFrame(s), position);
}

void Input::SetMouseButton(int button, bool pressed) {
    CheckMouseButton(button);
    State& s = Sync();
    s.mousePresent = true;
    s.mouseButtons.Queue(NextFrame(s), button, pressed);
}

void Input::PressKey(KeyCode key) {
    CheckKey(key);
    State& s = Sync();
    s.keys.Queue(NextFrame(s), static_cast<int>(key), true);
}

void Input::ReleaseKey(KeyCode key) {
    CheckKey(key);
    State& s = Sync();
    s.keys.Queue(NextFrame(s), static_cast<int>(key), false);
}

void Input::TapKey(KeyCode key) {
    // The projection lets the release be accepted right after the press. If the key is already
    // held, the press is dropped and the release alone is queued.
    PressKey(key);
    ReleaseKey(key);
}

void Input::Reset() {
    State& s = state();
    s = State{};
    // Taking the current count keeps Sync from stepping through the frames before it.
    s.frame = Time::frameCount();
}

}  // namespace Engine
