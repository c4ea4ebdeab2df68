/*
 * Sets up a running lobby for tests: real services, pool and layouts over the game's content, with
 * recorders at the edges for analytics, layout traffic and the lobby's callbacks. Control is frame
 * by frame: a test starts a task or injects a touch, and the helpers step the engine until the
 * effect has happened. OpenLobby makes and initializes a view model, then opens the screen with
 * it; the helpers that look inside the lobby work only after that. Input, screen size and
 * configuration are global to the process, so the constructor sets them and the destructor resets
 * the input and unloads the configuration.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/ConfigTables/ConfigStore.h"
#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Analytics/AnalyticsFunnelService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/Game/Level/LevelService.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/UI/GameUIService.h"
#include "game/Scripts/UI/LobbyScreen/LevelIndexWidgetViewLayout.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreen.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewModel.h"
#include "tests/support/RecordingAnalyticsService.h"
#include "tests/support/RecordingUIFactories.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane::LobbyTesting {

// The content's layouts through the real layout factory, noting what it hands out and gets
// back; a key in failNext fails its next load, and edit may change a layout as it is handed out.
class NotingLayoutFactory final : public MVVM::IViewLayoutFactory {
public:
    explicit NotingLayoutFactory(std::shared_ptr<MVVM::IViewLayoutFactory> inner)
        : _inner(std::move(inner)) {}

    // Layouts by key, in the order handed out. A pooled layout that is handed out again is listed
    // again, so the size counts showings and not distinct objects.
    std::map<std::string, std::vector<MVVM::ViewLayout*>> got;
    std::vector<MVVM::ViewLayout*> released;
    // Each entry is used up by the one load it fails; the next load of the same key goes through.
    std::set<std::string> failNext;
    std::function<void(const std::string&, MVVM::ViewLayout&)> edit;

    // The key is taken by value because the coroutine reads it again after the wait, when a
    // caller's string could be gone. A load that fails is not noted in got, and edit has run by
    // the time the caller receives the layout.
    Engine::Task<MVVM::ViewLayout*> Get(std::string key) override {
        if (failNext.erase(key) > 0) {
            throw std::runtime_error("no layout " + key);
        }
        auto* layout = co_await _inner->Get(key);
        if (edit) {
            edit(key, *layout);
        }
        got[key].push_back(layout);
        co_return layout;
    }
    void Release(MVVM::ViewLayout* layout) override {
        released.push_back(layout);
        _inner->Release(layout);
    }
    // True once the layout has been given back at all, even if the pool has handed it out again
    // since.
    bool WasReleased(const MVVM::ViewLayout* layout) const {
        return std::find(released.begin(), released.end(), layout) != released.end();
    }

private:
    std::shared_ptr<MVVM::IViewLayoutFactory> _inner;
};

class FixedMaxLevel final : public IMaxLevelCountProvider {
public:
    int MaxLevel() const override { return maxLevel; }
    // Shared by the level service and the view model. Three equals the number of level rows in the
    // content, so numbers above it wrap onto existing rows: 4 shows row 1.
    int maxLevel = 3;
};

// The game's UI service over the content's layouts and sprites (one-frame loads), the
// content's level rows, a level service and the funnel over recorded analytics, on a
// 1080x1920 screen with an event system that taps reach.
struct LobbyFixture : ::testing::Test {
    // Declared first, so it is destroyed last, after the services and scene objects below.
    Testing::TestEngine engine;
    std::string content = Engine::ContentFolder::Locate();
    std::shared_ptr<Engine::SceneObject> root;
    std::shared_ptr<Engine::KeyedAssetStore> store = std::make_shared<Engine::KeyedAssetStore>(content);
    std::shared_ptr<AssetService::KeyedAssetsService> assets =
        std::make_shared<AssetService::KeyedAssetsService>(
            std::make_shared<AssetService::ResourcesStorageData>(), store);
    std::shared_ptr<Pooling::SceneObjectsPool> pool;
    std::shared_ptr<NotingLayoutFactory> layouts;
    std::shared_ptr<GameUIService> ui;
    std::shared_ptr<FixedMaxLevel> maxLevel = std::make_shared<FixedMaxLevel>();
    std::shared_ptr<Testing::RecordingAnalyticsService> analytics =
        std::make_shared<Testing::RecordingAnalyticsService>();
    std::shared_ptr<LevelService> levels = std::make_shared<LevelService>(maxLevel, analytics);
    std::shared_ptr<GameEvents> events = std::make_shared<GameEvents>();
    std::shared_ptr<AnalyticsFunnelService> funnel =
        std::make_shared<AnalyticsFunnelService>(analytics, levels);
    // Filled by the callbacks MakeViewModel passes in: the level numbers asked for, and in offsets
    // true for a jump to the next level and false for one to the previous.
    std::vector<int> loadedLevels;
    std::vector<bool> offsets;
    std::shared_ptr<LobbyScreenViewModel> viewModel;
    std::shared_ptr<UISystem::UIReference> lobby;

    LobbyFixture() {
        Engine::Input::Reset();
        Engine::Screen::SetResolution(1080, 1920);
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // Throws because gtest's fatal assertions cannot be used in a constructor, and a test
        // without the tables would only fail later and less clearly.
        if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
            throw std::runtime_error("the content's configuration tables did not load");
        }
        // From here each object needs the one before it: the canvas holder is found in the root,
        // the pool uses the holder's stash, the layout factory draws from the pool, and the UI
        // service takes all of them.
        root = Testing::BuildUIRoot();
        auto& holder = Testing::CanvasHolderOf(*root);
        pool = std::make_shared<Pooling::SceneObjectsPool>(
            std::make_shared<Core::AssetServicePrototypeProvider>(assets),
            std::make_shared<Pooling::DefaultSceneObjectFactory>(), holder.Stash()->transform());
        layouts = std::make_shared<NotingLayoutFactory>(std::make_shared<ViewLayoutFactory>(pool, nullptr));
        ui = std::make_shared<GameUIService>(layouts, std::make_shared<Testing::RecordingViewModelFactory>(),
                                             pool, holder);
    }
    // An open lobby holds its view model, which holds the UI service: close every widget and
    // let the closed ones go, so the service is freed with the fixture.
    ~LobbyFixture() override {
        ui->CloseAll();
        // These frames let the closing finish before the members are destroyed.
        engine.RunFrames(2);
        Engine::Input::Reset();
        Engine::ConfigStore::Unload();
    }

    // Steps at most 20 frames, so a task that hangs cannot hang the test run, then takes the
    // result; a failed task throws here. The task is taken by reference, so the caller must keep
    // it in a variable.
    template <class T>
    T RunUntilDone(Engine::Task<T>& task) {
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) {
            engine.Step();
        }
        return task.GetResult();
    }

    std::shared_ptr<LobbyScreenViewModel> MakeViewModel(int level) {
        // The level is set before the view model exists, so that construction and Initialize
        // already see it.
        levels->SetPassThroughLevelIndex(level);
        // The two callbacks capture the fixture and write to its vectors, so the view model must
        // not call them after the fixture is gone.
        auto made = std::make_shared<LobbyScreenViewModel>(
            ui, events, levels, maxLevel, assets, funnel,
            [this](int number) { loadedLevels.push_back(number); },
            [this](bool up) { offsets.push_back(up); });
        auto initialize = made->Initialize();
        RunUntilDone(initialize);
        return made;
    }
    // The lobby of the level, opened and settled.
    void OpenLobby(int level) {
        viewModel = MakeViewModel(level);
        auto open = ui->OpenAsync<LobbyScreen>(
            viewModel, UISystem::IUIService::LayoutKey("LobbyScreen_Prefab_ViewLayout"));
        lobby = RunUntilDone(open);
        engine.RunFrames(2);
    }
    void CloseLobby() {
        auto close = ui->CloseAsync(lobby, false);
        RunUntilDone(close);
    }
    // Needs an open lobby: the reference is to the layout of the widget that OpenLobby stored.
    LobbyScreenViewLayout& Lobby() {
        return *dynamic_cast<LobbyScreenViewLayout*>(lobby->Widget()->ViewLayout());
    }

    // The level widget's layout in the slot, or null when the slot is empty.
    LevelIndexWidgetViewLayout* SlotWidget(int slot) {
        auto& slotObject = Lobby().LevelIndexPositions()[static_cast<std::size_t>(slot)]->sceneObject();
        // A widget belongs to a slot when its layout's direct parent is the slot's transform, so
        // the order of the children does not matter. Children with other layout types are skipped.
        for (const auto& child : lobby->Widget()->Children()) {
            auto* layout = dynamic_cast<LevelIndexWidgetViewLayout*>(child->ViewLayout());
            if (layout != nullptr && layout->transform().parent() == &slotObject.transform()) {
                return layout;
            }
        }
        return nullptr;
    }

    // Touches the centre of the target's rectangle. Began and Ended get a frame each, so the event
    // system sees a press and then a release, and one more frame lets the click's effects run.
    void Tap(Engine::Component& target) {
        const auto point = target.sceneObject().GetComponent<Engine::RectTransform>()->WorldRect().center();
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, point);
        engine.Step();
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, point);
        engine.Step();
        engine.Step();
    }
    // The same tap at a bare point, for hitting a place that belongs to no particular component.
    void TapAt(const Engine::Vector2& point) {
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, point);
        engine.Step();
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, point);
        engine.Step();
        engine.Step();
    }
    // Counts 60 frames to a second and adds one, so the time is passed and not just reached: 1.0
    // runs 61 frames and 0.6 runs 37.
    void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0) + 1); }
};

}  // namespace KalvoraGames::Zelvane::LobbyTesting
