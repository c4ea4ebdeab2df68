/*
 * Plays child tweens and callbacks on one timeline. Adding a part passes CanAdd and stores an Item
 * sorted by start time, stretching the duration to cover it. As the base Tween advances, Apply
 * turns the cycle time into a content position and moves the parts there, with AdvanceNestedTo
 * when going forwards and GotoNested when going backwards. ResetParts returns the parts to their
 * beginning before a forward cycle or on a rewind.
 */
#include "engine/Motion/Tweening/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Motion/Tweening/TweenManager.h"

namespace Engine::Tweening {

namespace {
// Seconds by which a part may begin early, so that rounding doesn't leave a callback at the very
// end of the timeline unreached.
constexpr double kStartTolerance = 1e-5;
}

Sequence::Sequence() : Tween(0.0f) {
    SetDefaultEase(Ease::Linear);
}

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

bool Sequence::CanAdd(const std::shared_ptr<Tween>* tween) const {
    if (HasStarted()) {
        Console::Warning("Sequence: parts can't be added once the sequence has started");
        return false;
    }
    // Intervals and callbacks pass null, which checks just whether the sequence is still open.
    if (tween != nullptr) {
        const auto& t = *tween;
        if (!t || !t->IsActive() || t->IsNested() || t.get() == this || t->HasStarted()) {
            Console::Warning(
                "Sequence: a part must be a live tween that has not started and is in no other sequence");
            return false;
        }
    }
    return true;
}

void Sequence::AddItem(Item item) {
    // The length is read here, so a delay or loop count set on the part afterwards doesn't stretch
    // the sequence.
    const double end = item.start + (item.tween ? item.tween->FullDuration() : 0.0);
    // An item goes after those with the same start, so parts due together run in the order they
    // were added.
    auto place = std::upper_bound(_items.begin(), _items.end(), item.start,
                                  [](double start, const Item& other) { return start < other.start; });
    _items.insert(place, std::move(item));
    SetDurationInternal(std::max(duration(), static_cast<float>(end)));
}

std::shared_ptr<Sequence> Sequence::Append(const std::shared_ptr<Tween>& tween) {
    return Insert(duration(), tween);
}

std::shared_ptr<Sequence> Sequence::Join(const std::shared_ptr<Tween>& tween) {
    // Callbacks and appended intervals don't move _lastStart, so a Join after them still lines up
    // with the last tween.
    return Insert(static_cast<float>(_lastStart), tween);
}

std::shared_ptr<Sequence> Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
    auto self = std::static_pointer_cast<Sequence>(shared_from_this());
    if (!CanAdd(&tween)) {
        return self;
    }
    tween->MarkNested();
    _lastStart = std::max(0.0f, atPosition);
    AddItem(Item{_lastStart, tween, nullptr, false});
    return self;
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (CanAdd(nullptr)) {
        SetDurationInternal(duration() + std::max(0.0f, seconds));
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    if (CanAdd(nullptr)) {
        const double shift = std::max(0.0f, seconds);
        for (auto& item : _items) {
            item.start += shift;
        }
        _lastStart += shift;
        SetDurationInternal(duration() + static_cast<float>(shift));
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(duration(), std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (CanAdd(nullptr) && callback) {
        AddItem(Item{std::max(0.0f, atPosition), nullptr, std::move(callback), false});
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::Apply(float time, bool backwards) {
    const float d = duration();
    // Easing bends the whole timeline: with InQuad, time 1 of 4 gives 0.25 squared times 4, so
    // content stands at 0.25. A zero duration skips the division.
    const double content = d > 0.0f ? static_cast<double>(Eased(time / d)) * d : time;
    if (!backwards) {
        // Indexes, not iterators: a callback may not add parts, but it may kill the sequence.
        for (std::size_t i = 0; i < _items.size(); ++i) {
            auto& item = _items[i];
            if (content + kStartTolerance < item.start) {
                break;
            }
            if (item.tween) {
                item.tween->AdvanceNestedTo(std::min(content - item.start, item.tween->FullDuration()));
            } else if (!item.fired) {
                // Set before the call, so that a callback that completes the sequence, and so
                // enters Apply again, isn't fired twice.
                item.fired = true;
                auto callback = item.callback;
                callback();
            }
            if (!IsActive()) {
                return;
            }
        }
        return;
    }
    // In reverse, the earliest part writes last, so its state stands where several parts drive the
    // same property.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween) {
            it->tween->GotoNested(std::clamp(content - it->start, 0.0, it->tween->FullDuration()));
        }
    }
}

void Sequence::ResetParts() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (it->tween) {
            it->tween->RewindNested();
        } else {
            it->fired = false;
        }
    }
}

void Sequence::OnCycleBegin(bool backwards) {
    if (!backwards) {
        ResetParts();
    }
}

void Sequence::OnRewind() {
    ResetParts();
}

void Sequence::OnKilled() {
    for (auto& item : _items) {
        if (item.tween) {
            // Clears the flag directly, because Kill returns early for nested tweens.
            item.tween->_active = false;
        }
    }
}

}  // namespace Engine::Tweening
