/*
 * Drives the game's UI service end to end with small JSON layouts written to a temporary content
 * folder, then checks widget states, recorded widget calls, click events and pool statistics. The
 * fixture wires one pool into both the layout factory and the service, so what an open takes out
 * and a close gives back is counted in one place. Opening, loading and closing finish over engine
 * frames, so the tests step the engine before they check a result.
 */
#include "game/Scripts/UI/GameUIService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Input/Input.h"
#include "engine/Storage/File.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Screen.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "tests/support/RecordingUIFactories.h"
#include "tests/support/RecordingUIWidgets.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace KalvoraGames::Zelvane {
namespace {

using UISystem::IUIWidget;
using State = IUIWidget::UIWidgetState;

// A screen whose two children come by key, a frame after the screen's own layout, mounted
// inside it.
class TreeScreen final
    : public Testing::RecordingWidget<UISystem::UIScreen<Testing::RecordingLayout, Testing::RecordingViewModel>> {
protected:
    // Both children use the same key on purpose: the pool has to hand out two separate copies of
    // one prefab. Their parent is the screen's own layout transform, so the layout must already be
    // there when this runs.
    void OnAssembleChildWidgets() override {
        auto* content = &Layout()->transform();
        CreateEmbeddedWidget<Testing::RecordingEmbeddedWidget>(IUIService::LayoutKey("Child_ViewLayout"), content);
        CreateEmbeddedWidget<Testing::RecordingEmbeddedWidget>(IUIService::LayoutKey("Child_ViewLayout"), content);
    }
    using IUIService = UISystem::IUIService;
};

// Builds the JSON of a one-object prefab. The rect text is pasted in unchanged as the fields of
// the RectTransform, so it must be a complete JSON object, and the name is not escaped. A hittable
// layout gets a RaycastTarget between the other two components; without it, pointer hits do not
// land on the layout.
std::string Layout(const std::string& name, const std::string& rect, bool hittable) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Engine.RectTransform", "fields": )" + rect +
           "}" + (hittable ? R"(, {"type": "Engine.RaycastTarget", "fields": {}})" : "") +
           R"(, {"type": "Testing.RecordingLayout", "fields": {}}]})";
}

// Anchors from 0 to 1 with a zero sizeDelta stretch the rect over its whole parent.
const char* kFull = R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
// A 100 by 100 rect near the parent's lower left corner, far from the screen middle that the click
// test taps.
const char* kCorner = R"({"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [60, 60], "sizeDelta": [100, 100]})";

// The game's UI service over the real layout factory and pool, with the keyed store's
// one-frame loads, on the authored UI root.
struct GameUIServiceTest : ::testing::Test {
    // Declared first, so the engine exists before the other members are made and is destroyed
    // after them.
    Testing::TestEngine engine;
    std::shared_ptr<Engine::SceneObject> root;
    std::shared_ptr<Pooling::SceneObjectsPool> pool;
    std::shared_ptr<GameUIService> service;

    GameUIServiceTest() {
        // The call record is shared by the tests of this process, so it is emptied here; otherwise
        // Count would include calls of an earlier test.
        Testing::UICalls().clear();
        const auto folder = engine.DataPath() / "uicontent";
        std::filesystem::create_directories(folder);
        // The catalog maps each layout key to a prefab file in the same folder. The keys here must
        // match those passed to OpenAsync and LayoutKey.
        Engine::File::WriteAllTextAtomic((folder / "catalog.json").string(), R"({"assets": [
            {"key": "Parent_ViewLayout", "type": "prefab", "path": "parent.json"},
            {"key": "Child_ViewLayout", "type": "prefab", "path": "child.json"},
            {"key": "Cover_ViewLayout", "type": "prefab", "path": "cover.json"},
            {"key": "Dialogue_ViewLayout", "type": "prefab", "path": "dialogue.json"}]})");
        Engine::File::WriteAllTextAtomic((folder / "parent.json").string(), Layout("Parent", kFull, false));
        Engine::File::WriteAllTextAtomic((folder / "child.json").string(), Layout("Child", kCorner, false));
        // The cover is the one layout made hittable, so a tap on the middle of the screen can be
        // credited to it.
        Engine::File::WriteAllTextAtomic((folder / "cover.json").string(), Layout("Cover", kFull, true));
        Engine::File::WriteAllTextAtomic((folder / "dialogue.json").string(), Layout("Dialogue", kCorner, false));
        // Fixes the screen size before the UI root is built; at 1080 by 1920 the middle is (540,
        // 960), the point tapped below.
        Engine::Screen::SetResolution(1080, 1920);
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        root = Testing::BuildUIRoot();
        auto& holder = Testing::CanvasHolderOf(*root);
        auto assets = std::make_shared<AssetService::KeyedAssetsService>(
            std::make_shared<AssetService::ResourcesStorageData>(),
            std::make_shared<Engine::KeyedAssetStore>(folder.string()));
        pool = std::make_shared<Pooling::SceneObjectsPool>(
            std::make_shared<Core::AssetServicePrototypeProvider>(assets),
            std::make_shared<Pooling::DefaultSceneObjectFactory>(), holder.Stash()->transform());
        // The service gets the same pool as its layout factory, so a layout the factory took out
        // returns to the pool it came from.
        service = std::make_shared<GameUIService>(std::make_shared<ViewLayoutFactory>(pool, nullptr),
                                                  std::make_shared<Testing::RecordingViewModelFactory>(), pool,
                                                  holder);
    }

    template <class T>
    T RunUntilDone(Engine::Task<T>& task) {
        // Ten frames is the limit, so a task that never finishes cannot hang the test run. The
        // task is taken by reference and must stay alive in the caller while frames run.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            engine.Step();
        }
        return task.GetResult();
    }
    void Tap(const Engine::Vector2& position) {
        // Press and release fall in different frames, so the engine sees a full press first and
        // then its end. Two more frames let the click reach its handlers.
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, position);
        engine.Step();
        Engine::Input::InjectTouch(0, Engine::TouchPhase::Ended, position);
        engine.RunFrames(2);
    }
    // Counts entries equal to the whole string, not those that merely contain it.
    int Count(const std::string& call) {
        const auto& calls = Testing::UICalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(GameUIServiceTest, AParentOpensWithItsKeyedChildrenAndReturnsEveryLayoutWhenClosed) {
    auto open = service->OpenAsync<TreeScreen>("Parent_ViewLayout");
    auto reference = RunUntilDone(open);
    EXPECT_EQ(reference->WidgetState(), State::Shown);
    // The children's layouts are loaded after the screen's own, so a finished open does not yet
    // mean that the children are shown.
    engine.RunFrames(3);

    const auto children = reference->Widget()->Children();
    // An assertion that stops the test: the loop below would pass without checking a thing if the
    // list were empty.
    ASSERT_EQ(children.size(), 2u);
    for (const auto& child : children) {
        EXPECT_EQ(child->State(), State::Shown);
        EXPECT_TRUE(child->ViewLayout()->sceneObject().activeInHierarchy());
    }
    EXPECT_EQ(Count("Child(Clone) InitializeInternal"), 2);

    auto close = service->CloseAsync(reference, true);
    RunUntilDone(close);
    // Tracked objects are those handed out, available ones those lying idle. After the close none
    // may be tracked.
    const auto info = pool->PoolInfo();
    EXPECT_TRUE(info.TrackedObjectsStatistic.empty());
    int idle = 0;
    // Idle objects are listed per key, so the capacities are added up: one parent and two children
    // give 3.
    for (const auto& entry : info.AvailableObjectsStatistic) {
        idle += entry.Capacity;
    }
    EXPECT_EQ(idle, 3);
}

TEST_F(GameUIServiceTest, ADimmedBackgroundTurnsClicksIntoRootClicksWhileTheFaderShows) {
    auto cover = service->OpenAsync<Testing::RecordingScreen>("Cover_ViewLayout");
    auto coverReference = RunUntilDone(cover);
    int coverClicks = 0;
    int rootClicks = 0;
    // Counts a click only when the reported reference is the cover's, so a click on another widget
    // would leave the number unchanged.
    service->OnClickDetected().Add([&](const std::shared_ptr<UISystem::UIReference>& clicked, Engine::PointerEventData&) {
        coverClicks += clicked == coverReference ? 1 : 0;
    });
    service->OnRootClickDetected().Add([&rootClicks](Engine::PointerEventData&) { ++rootClicks; });
    const Engine::Vector2 middle{540, 960};

    // The baseline: with no dialogue open, the tap goes to the cover.
    Tap(middle);
    EXPECT_EQ(coverClicks, 1);

    auto options = std::make_shared<UISystem::DialogueBehaviourOptions>();
    // The dialogue sits in the corner and takes no hits itself, so it is the faded background that
    // lies over the cover at the middle.
    options->FadeBackground = true;
    options->BackgroundTransparency = 0.5f;
    auto dialogue = service->OpenAsync<Testing::RecordingDialogue>("Dialogue_ViewLayout", nullptr, options);
    auto dialogueReference = RunUntilDone(dialogue);
    Tap(middle);
    // The same tap now counts for the root, while the cover stays at its earlier 1.
    EXPECT_EQ(rootClicks, 1);
    EXPECT_EQ(coverClicks, 1);

    auto close = service->CloseAsync(dialogueReference, false);
    RunUntilDone(close);
    // With the dialogue closed, the cover gets the tap again and goes from 1 to 2, and the root
    // count stays at 1.
    Tap(middle);
    EXPECT_EQ(rootClicks, 1);
    EXPECT_EQ(coverClicks, 2);
}

}  // namespace
}  // namespace KalvoraGames::Zelvane
