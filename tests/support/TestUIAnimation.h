/*
 * Gives tests hand-driven UI animations and a provider that lists them. A test keeps the pointer
 * returned by Add, lets the code under test play the animation, then calls Complete so the pending
 * task can end. Completion is a one-way flag shared by both directions, so plays after Complete no
 * longer wait, while failure can be switched on and off between plays.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Tasks/Waits.h"
#include "ui-service/Runtime/Animations/AnimationProvider.h"
#include "ui-service/Runtime/Animations/IUIAnimation.h"

namespace Testing {

// An animation for tests: Play and PlayBackwards count their calls and complete once
// Complete() is called (at once when made complete), or fail when made to fail.
class TestUIAnimation final : public KalvoraGames::UISystem::IUIAnimation {
public:
    TestUIAnimation(AnimationCategory category, std::string id) : _category(category), _id(std::move(id)) {}

    AnimationCategory Category() const override { return _category; }
    const std::string& Id() const override { return _id; }
    Engine::Task<> Play() override {
        ++plays;
        return Run(_completed, _fails, _id);
    }
    Engine::Task<> PlayBackwards() override {
        ++backwardPlays;
        return Run(_completed, _fails, _id);
    }

    void Complete() { *_completed = true; }
    void SetFails(bool fails) { _fails = fails; }

    int plays = 0;
    int backwardPlays = 0;

private:
    // The arguments are taken by value so the coroutine frame owns them: a pending wait still has
    // its flag if the animation is destroyed, and SetFails affects later plays, not one already
    // started.
    static Engine::Task<> Run(std::shared_ptr<bool> completed, bool fails, std::string id) {
        if (fails) {
            throw std::runtime_error("animation " + id + " failed");
        }
        auto wait = Engine::Tasks::WaitUntil([completed] { return *completed; });
        co_await std::move(wait);
    }

    AnimationCategory _category;
    std::string _id;
    std::shared_ptr<bool> _completed = std::make_shared<bool>(false);
    bool _fails = false;
};

// The test-only animation provider: hands out the animations added to it.
class TestAnimationProvider final : public KalvoraGames::UISystem::AnimationProvider {
public:
    std::shared_ptr<TestUIAnimation> Add(KalvoraGames::UISystem::IUIAnimation::AnimationCategory category,
                                         std::string id = "") {
        auto animation = std::make_shared<TestUIAnimation>(category, std::move(id));
        _animations.push_back(animation);
        return animation;
    }

    std::vector<std::shared_ptr<KalvoraGames::UISystem::IUIAnimation>> Animations() const override {
        // Copies the pointers into a vector of the interface type, so an animation added later is
        // missing from a list already handed out.
        return {_animations.begin(), _animations.end()};
    }

private:
    std::vector<std::shared_ptr<TestUIAnimation>> _animations;
};

}  // namespace Testing
