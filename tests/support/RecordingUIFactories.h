#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Waits.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"
#include "foundation/MVVM/Runtime/IViewModelFactory.h"
#include "framework/pooling/Runtime/IPoolWarmer.h"
#include "tests/support/RecordingUIWidgets.h"

namespace Testing {

// Layouts by key for the UI service's tests. A key's maker builds the layout object (by
// default a RecordingLayout on a new object named after the key); `framesFor` delays a key's
// load by whole frames and `failing` makes it fail. Gets and releases are written into
// UICalls() ("get key", "release name") and kept.
class RecordingViewLayoutFactory final : public KalvoraGames::MVVM::IViewLayoutFactory {
public:
    using Maker = std::function<KalvoraGames::MVVM::ViewLayout*(const std::string& key)>;

    std::map<std::string, Maker> makers;
    std::map<std::string, int> framesFor;
    std::map<std::string, bool> failing;
    std::vector<std::string> gets;
    std::vector<KalvoraGames::MVVM::ViewLayout*> released;

    Engine::Task<KalvoraGames::MVVM::ViewLayout*> Get(std::string key) override {
        gets.push_back(key);
        UICalls().push_back("get " + key);
        const int frames = framesFor.contains(key) ? framesFor[key] : 0;
        for (int i = 0; i < frames; ++i) {
            auto next = Engine::Tasks::NextFrame();
            co_await std::move(next);
        }
        if (failing.contains(key) && failing[key]) {
            throw std::runtime_error("no layout " + key);
        }
        auto it = makers.find(key);
        co_return it != makers.end() ? it->second(key) : &MakeLayout(key);
    }
    void Release(KalvoraGames::MVVM::ViewLayout* layout) override {
        released.push_back(layout);
        UICalls().push_back("release " + (layout == nullptr ? std::string("null") : layout->sceneObject().name()));
    }
};

// View models by type: RecordingViewModels named "vm<N>" in order of making; other types fail.
class RecordingViewModelFactory final : public KalvoraGames::MVVM::IViewModelFactory {
public:
    std::vector<std::shared_ptr<RecordingViewModel>> made;

    std::shared_ptr<KalvoraGames::MVVM::IViewModel> Get(std::type_index viewModelType) override {
        if (viewModelType != typeid(RecordingViewModel)) {
            throw std::invalid_argument("no view model of that type");
        }
        made.push_back(std::make_shared<RecordingViewModel>("vm" + std::to_string(made.size() + 1)));
        return made.back();
    }
};

// Records the pool-warming calls it receives.
class RecordingPoolWarmer final : public KalvoraGames::Pooling::IPoolWarmer {
public:
    std::vector<std::string> calls;
    KalvoraGames::Pooling::PoolInfo info;

    KalvoraGames::Pooling::PoolInfo PoolInfo() const override { return info; }
    Engine::Task<> PreWarmPoolAsync(const KalvoraGames::Pooling::PoolWarmingParameters&,
                                    KalvoraGames::Pooling::PoolProgressSink) override {
        calls.push_back("PreWarmPoolAsync");
        co_return;
    }
    Engine::Task<> CacheAssetPrototypesAsync(std::vector<std::string> assetKeys,
                                             KalvoraGames::Pooling::PoolProgressSink) override {
        calls.push_back("CacheAssetPrototypesAsync " + std::to_string(assetKeys.size()));
        co_return;
    }
    void ReleasePool(const KalvoraGames::Pooling::PoolWarmingParameters&) override {
        calls.push_back("ReleasePool parameters");
    }
    void ReleasePool(std::optional<std::vector<std::string>> keys) override {
        calls.push_back(keys ? "ReleasePool keys" : "ReleasePool all");
    }
};

}  // namespace Testing
