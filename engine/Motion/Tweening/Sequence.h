#pragma once

#include <memory>
#include <vector>

#include "engine/Motion/Tweening/Tween.h"

namespace Engine::Tweening {

// A timeline of tweens and callbacks, itself a tween (linear by default). Append puts a
// tween at the current end, Join at the start of the previously added tween, Insert at a
// given time; AppendInterval adds empty time; AppendCallback calls a function when the
// sequence reaches that time. Parts are added before the sequence starts (later additions
// are refused with a warning); a part's delay and loops count in its length (endless loops
// as one). Going forwards, parts run in the order of their start times; a backwards (yoyo)
// cycle shows the parts' states in reverse order without their callbacks.
class Sequence final : public Tween {
public:
    // Use Create: the tween engine must own every tween.
    Sequence();

    // Makes an empty sequence and hands it to the engine, which plays it from the next frame.
    static std::shared_ptr<Sequence> Create();

    std::shared_ptr<Sequence> Append(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Join(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(TweenCallback callback);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, TweenCallback callback);

protected:
    void Startup() override {}
    void Apply(float time, bool backwards) override;
    void OnCycleBegin(bool backwards) override;
    void OnRewind() override;
    void OnKilled() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<Tween> tween;
        TweenCallback callback;
        bool fired = false;
    };

    bool CanAdd(const std::shared_ptr<Tween>* tween) const;
    void AddItem(Item item);
    void ResetParts();

    std::vector<Item> _items;
    double _lastStart = 0.0;
};

}  // namespace Engine::Tweening
