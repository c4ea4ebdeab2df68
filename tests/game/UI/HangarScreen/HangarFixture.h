/*
 * Sets up a working hangar for tests: real content, configuration, pool, preview service and
 * inventory, with the player state faked and preview requests recorded. A test may first choose
 * the inventory with Own, then opens the hangar with Open or OpenLoading, taps its elements, and
 * reads the outcome from the layouts, the recorded requests, the saved state and the pools.
 * Loading spreads over frames, so the open and close helpers also step the engine. The destructor
 * closes what is still open before it takes the services down.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/ConfigTables/ConfigStore.h"
#include "engine/Scene/SceneManager.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/core/Runtime/SceneContainerLinked.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/Inventory/InventoryService.h"
#include "game/Scripts/MVVM/Factory/ViewModelFactory.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Misc/SharedConstants.h"
#include "game/Scripts/Pool/SceneObjectPoolService.h"
#include "game/Scripts/RenderTexturePreview/RenderTexturePreviewService.h"
#include "game/Scripts/UI/HangarScreen/HangarAirplaneSelectButton.h"
#include "game/Scripts/UI/HangarScreen/HangarScreen.h"
#include "game/Scripts/UI/HangarScreen/HangarViewport/HangarViewport.h"
#include "game/Scripts/UI/HangarScreen/IHangarAirplaneSelectButtonViewModel.h"
#include "tests/support/ContentUIService.h"
#include "tests/support/FakePlayerStateService.h"
#include "tests/support/TestEngine.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane::HangarTesting {

// A plane's id has two parts, the view config and the physics config, and both must match a row of
// the content for a button to be found.
inline AirplaneConfigId Plane(const std::string& view, const std::string& phys) {
    return AirplaneConfigId(AirplaneViewConfigId(view), AirplanePhysConfigId(phys));
}
// The content's planes, in table order.
inline const AirplaneConfigId kDefault = SharedConstants::Player::DefaultInventoryAirplaneConfig;
inline const AirplaneConfigId kFirst = Plane("airplane_001", "airplane_phys_001");
inline const AirplaneConfigId kSecond = Plane("airplane_002", "airplane_phys_002");
inline const AirplaneConfigId kThird = Plane("airplane_003", "airplane_phys_003");

// The preview service, noting each request's model key and size; a model key in failKeys
// fails its requests.
class NotingPreviewService final : public IRenderTexturePreviewService {
public:
    // Wraps the real service, so requests that do not fail give real previews with textures and
    // pooled models.
    explicit NotingPreviewService(std::shared_ptr<RenderTexturePreviewService> inner)
        : _inner(std::move(inner)) {}

    // In order of request. The size kept is the width, which is enough to tell the large preview
    // from a thumbnail.
    std::vector<std::pair<std::string, int>> requests;
    // Read at the time of each request, so a test can open the hangar first and make a later load
    // fail.
    std::set<std::string> failKeys;

    std::shared_ptr<IRenderTexturePreview> CreateObjectPreview(const std::string& assetKey,
                                                               Engine::Vector2Int previewSize) override {
        // Passed straight on: a synchronous request is neither noted nor made to fail.
        return _inner->CreateObjectPreview(assetKey, previewSize);
    }
    Engine::Task<std::shared_ptr<IRenderTexturePreview>> CreateObjectPreviewAsync(
        std::string assetKey, Engine::Vector2Int previewSize) override {
        // Noted before the failure check, so a failed request is in the list too.
        requests.emplace_back(assetKey, previewSize.x);
        if (failKeys.count(assetKey) != 0) {
            // The body is a coroutine, so the exception goes to the task's promise and not
            // straight to the caller.
            throw std::runtime_error("no preview of " + assetKey);
        }
        // The key is moved away here, so the note and the failure check above must come first.
        auto request = _inner->CreateObjectPreviewAsync(std::move(assetKey), previewSize);
        co_return co_await std::move(request);
    }
    void ClearAll() override { _inner->ClearAll(); }

private:
    std::shared_ptr<RenderTexturePreviewService> _inner;
};

// The hangar over the content's layouts, plane rows, preview rig and plane models, in a level
// scene whose container holds the inventory (over a recorded player state), the preview
// service and the frame relay, as the level installer binds them.
struct HangarFixture : ::testing::Test {
    // Members are made in the order declared and destroyed in reverse: the engine comes before all
    // that needs it, and the content path before the asset service built from it.
    Testing::TestEngine engine;
    std::string content = Engine::ContentFolder::Locate();
    // The UI service has a pool of its own for layouts, apart from the pool below, which holds
    // preview rigs and plane models. HandedOut must be given the right one.
    Testing::ContentUIService ui{std::make_shared<ViewModelFactory>()};
    std::shared_ptr<AssetService::KeyedAssetsService> assets =
        std::make_shared<AssetService::KeyedAssetsService>(
            std::make_shared<AssetService::ResourcesStorageData>(),
            std::make_shared<Engine::KeyedAssetStore>(content));
    std::shared_ptr<Engine::SceneObject> stash;
    std::shared_ptr<Pooling::SceneObjectsPool> pool;
    std::shared_ptr<RenderTexturePreviewService> previews;
    std::shared_ptr<NotingPreviewService> requests;
    std::shared_ptr<SequentialUpdate> updates;
    std::shared_ptr<Testing::FakePlayerStateService> state;
    std::shared_ptr<InventoryService> inventory;

    HangarFixture() {
        // A constructor cannot use ASSERT, so a failed load throws, and the test body does not run
        // on missing tables.
        if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
            throw std::runtime_error("the content's configuration tables did not load");
        }
        updates = SequentialUpdate::Create();
        stash = Engine::SceneObject::Create("WorldPoolStash");
        // Keeps the stash, and the idle objects under it, when scenes change.
        Engine::SceneManager::DontDestroyOnLoad(*stash);
        pool = std::make_shared<Pooling::SceneObjectsPool>(
            std::make_shared<Core::AssetServicePrototypeProvider>(assets),
            std::make_shared<Pooling::DefaultSceneObjectFactory>(), stash->transform());
        auto config = std::make_shared<RenderTexturePreviewConfig>(
            Engine::AssetStore(content).LoadConfig<RenderTexturePreviewConfig>("RenderTexturePreviewConfig"));
        previews = std::make_shared<RenderTexturePreviewService>(
            config, std::make_shared<SceneObjectPoolService>(pool));
        // Tests use both: the wrapper tells what was asked for, the inner service what is alive
        // now.
        requests = std::make_shared<NotingPreviewService>(previews);
        // A starting inventory of the default plane alone, which a test can replace before it
        // opens a hangar.
        Own({kDefault}, kDefault);

        // The level is made the active scene before the context is created, so that the context
        // belongs to it.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        auto* context = Engine::SceneObject::Create("Context")->AddComponent<Core::SceneContainerLinked>();
        auto& level = *context->container();
        // Bound through a method, so the inventory is read when it is asked for and a later call
        // of Own takes effect. An instance bound here would stay the one made above.
        level.Bind<IInventoryService>().FromMethod([this](Engine::DI::Container&) { return inventory; });
        level.Bind<IRenderTexturePreviewService>().FromInstance(requests);
        level.Bind<Base::IUpdateSender>().FromInstance(updates);
    }
    ~HangarFixture() override {
        // The order matters: widgets go first, and two frames let them give their previews back.
        // Then the remaining previews are cleared, and the tables are unloaded last, when no
        // widget needs them. The members are all still alive while this body runs.
        ui.service->CloseAll();
        engine.RunFrames(2);
        previews->ClearAll();
        Engine::ConfigStore::Unload();
    }

    // The saved inventory the next hangar reads.
    void Own(std::vector<AirplaneConfigId> owned, AirplaneConfigId current) {
        // Makes a new fake state and a new inventory over it. Call it before opening: handlers
        // added to the former inventory do not carry over, and the save count starts afresh with
        // the new state.
        state = std::make_shared<Testing::FakePlayerStateService>(
            InventoryData(std::move(owned), std::move(current)));
        inventory = std::make_shared<InventoryService>(state);
    }

    std::vector<AirplaneConfigId> SavedOwned() const {
        // Reads what was saved and not what the inventory holds in memory, so a change that was
        // never saved shows up as a difference.
        const auto owned = state->saved.UnlockedAirplanesIds();
        return {owned.begin(), owned.end()};
    }

    // The hangar, opened as the lobby opens it, with its previews still loading.
    std::shared_ptr<UISystem::UIReference> OpenLoading() {
        auto open = ui.service->OpenAsync<HangarScreen>(HangarScreen::ViewLayoutKey);
        // Gives up after ten frames, so an open that never finishes cannot hang the run.
        for (int i = 0; i < 10 && !open.IsCompleted(); ++i) {
            engine.RunFrames(1);
        }
        auto hangar = open.GetResult();
        // One more frame lets the child widgets start. Their thumbnail requests are then under way
        // but not finished, which the tests of late arrival depend on.
        engine.RunFrames(1);
        return hangar;
    }
    // The same with its previews loaded.
    std::shared_ptr<UISystem::UIReference> Open() {
        auto hangar = OpenLoading();
        // Enough frames for the large preview and the thumbnails to arrive.
        engine.RunFrames(5);
        return hangar;
    }
    void Close(const std::shared_ptr<UISystem::UIReference>& hangar) {
        ui.service->Close(hangar, false);
        // The close needs frames to finish, so callers may check the result at once.
        engine.RunFrames(2);
    }

    static std::vector<std::shared_ptr<HangarAirplaneSelectButton>> Buttons(
        const UISystem::UIReference& hangar) {
        std::vector<std::shared_ptr<HangarAirplaneSelectButton>> buttons;
        // The hangar's children include the viewport as well, so the cast picks out the buttons.
        // They keep the order of the child list.
        for (const auto& child : hangar.Widget()->Children()) {
            if (auto button = std::dynamic_pointer_cast<HangarAirplaneSelectButton>(child)) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }
    static std::shared_ptr<HangarAirplaneSelectButton> ButtonOf(const UISystem::UIReference& hangar,
                                                                const AirplaneConfigId& id) {
        for (const auto& button : Buttons(hangar)) {
            // The view model is fetched through the widget interface and then cast to the button's
            // own model interface. A button without such a model is skipped.
            const auto* model = dynamic_cast<const IHangarAirplaneSelectButtonViewModel*>(
                static_cast<const UISystem::IUIWidget&>(*button).ViewModel());
            if (model != nullptr && model->AirplaneConfigId() == id) {
                return button;
            }
        }
        // Null when no button shows this plane. Callers here use the result without a check, so
        // the id must be one of the content's planes.
        return nullptr;
    }
    static HangarAirplaneSelectButtonViewLayout& LayoutOf(const HangarAirplaneSelectButton& button) {
        // The result is dereferenced at once, so the button's layout must be loaded and the hangar
        // still open.
        return *dynamic_cast<HangarAirplaneSelectButtonViewLayout*>(
            static_cast<const UISystem::IUIWidget&>(button).ViewLayout());
    }
    static std::shared_ptr<HangarViewport> ViewportOf(const UISystem::UIReference& hangar) {
        for (const auto& child : hangar.Widget()->Children()) {
            if (auto viewport = std::dynamic_pointer_cast<HangarViewport>(child)) {
                return viewport;
            }
        }
        // Null when the hangar has no viewport child.
        return nullptr;
    }
    static HangarViewportViewLayout& ViewportLayoutOf(const UISystem::UIReference& hangar) {
        // The viewport's layout is not loaded by a key of its own but is a field of the hangar's
        // layout, so it is reached from there.
        return *dynamic_cast<HangarScreenViewLayout*>(hangar.Widget()->ViewLayout())->ViewportViewLayout;
    }
    static HangarScreenViewLayout& HangarLayoutOf(const UISystem::UIReference& hangar) {
        return *dynamic_cast<HangarScreenViewLayout*>(hangar.Widget()->ViewLayout());
    }

    // The frame's state shown: the name of its one active child, or "none".
    static std::string FrameOf(const HangarAirplaneSelectButton& button) {
        const auto& frame = *LayoutOf(button).Frame;
        std::string shown = "none";
        // Goes through the four states and joins the names of those active. With one active the
        // result is its name; if Locked and Selected were both on, it would be "Locked+Selected",
        // so a comparison with a single name fails and shows what was on.
        for (const auto& [name, object] :
             {std::pair{"Locked", frame._locked}, std::pair{"Unlocked", frame._unlocked},
              std::pair{"Current", frame._current}, std::pair{"Selected", frame._selected}}) {
            if (object->activeSelf()) {
                shown = shown == "none" ? name : shown + "+" + name;
            }
        }
        return shown;
    }
    std::vector<std::string> Frames(const UISystem::UIReference& hangar) const {
        std::vector<std::string> frames;
        // This order is fixed and does not depend on the child list. The expected lists in the
        // tests name the default plane first, then planes 001, 002 and 003.
        for (const auto& id : {kDefault, kFirst, kSecond, kThird}) {
            frames.push_back(FrameOf(*ButtonOf(hangar, id)));
        }
        return frames;
    }

    void Tap(const Engine::Component& element) { Testing::ContentUIService::Tap(engine, element); }
    // Pool objects of the key now handed out.
    int HandedOut(const Pooling::SceneObjectsPool& from, const std::string& key) const {
        // Looks through the objects handed out and not the idle ones. A key with no entry counts
        // as 0, so the result is the same whether its objects all came back or none were ever
        // taken.
        for (const auto& entry : from.PoolInfo().TrackedObjectsStatistic) {
            if (entry.Key == key) {
                return entry.Capacity;
            }
        }
        return 0;
    }
};

}  // namespace KalvoraGames::Zelvane::HangarTesting
