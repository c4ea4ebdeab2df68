// Opens and closes a dialogue whose layout holds 20 embedded widgets (facades), with the
// dialogue's layout already in the pool: the time and heap allocations of one open-close.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Storage/File.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "framework/asset-service/Runtime/KeyedAssetsService.h"
#include "framework/asset-service/Runtime/ResourcesStorageData.h"
#include "framework/core/Services/AssetServicePrototypeProvider.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/SceneObjectsPool.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/UI/GameUIService.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UIRootFixture.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/UIDialogue.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"
#include "ui-service/Runtime/Core/UIReference.h"

namespace BenchUI {

using namespace KalvoraGames;

// The layouts add no fields of their own. Two distinct types let the prefab text and the
// registrations at the end tell the dialogue's layout from a leaf's.
class TreeLayout final : public UISystem::UIViewLayout {};
class LeafLayout final : public UISystem::UIViewLayout {};
// Shared by the dialogue and its leaves, so one factory answer suits both.
class TreeViewModel final : public MVVM::BaseViewModel {};
class TreeDialogue final : public UISystem::UIDialogue<TreeLayout, TreeViewModel> {};
class Leaf final : public UISystem::UIEmbeddedWidget<LeafLayout, TreeViewModel> {};

class ViewModels final : public MVVM::IViewModelFactory {
public:
    // The requested type is ignored because both widgets use TreeViewModel. Each call makes a new
    // object, so a view model requested during a cycle adds to the allocations counted.
    std::shared_ptr<MVVM::IViewModel> Get(std::type_index) override { return std::make_shared<TreeViewModel>(); }
};

constexpr int kLeaves = 20;

// Writes the prefab as JSON text. One loop fills two lists that must agree: the child objects,
// leaf0 to leaf19, and the facade references the tree layout keeps to them.
std::string TreePrefab() {
    std::string children;
    std::string facades;
    for (int i = 0; i < kLeaves; ++i) {
        const std::string id = "leaf" + std::to_string(i);
        // The comma goes before each item but the first, since JSON allows none after the last.
        children += std::string(i == 0 ? "" : ",") + R"({"name": ")" + id + R"(", "id": ")" + id +
                    R"(", "components": [{"type": "BenchUI.LeafLayout", "fields": {}}]})";
        // The ref repeats the id given to the child above; a different spelling would leave the
        // facade pointing at no object.
        facades += std::string(i == 0 ? "" : ",") + R"({"ref": ")" + id + R"(", "component": "BenchUI.LeafLayout"})";
    }
    return R"({"name": "Tree", "id": "tree", "components": [{"type": "BenchUI.TreeLayout", "fields": {"children": [)" +
           facades + "]}}], \"children\": [" + children + "]}";
}

void BM_DialogueTreeOpenClose(benchmark::State& state) {
    // Declared first and so destroyed last, after the service, pool and UI root that were built
    // while it was running.
    Testing::TestEngine engine;
    const auto folder = engine.DataPath() / "benchui";
    std::filesystem::create_directories(folder);
    // The catalogue and the prefab it names are both on disk before the store is built over this
    // folder.
    Engine::File::WriteAllTextAtomic((folder / "catalog.json").string(),
                                     R"({"assets": [{"key": "Tree", "type": "prefab", "path": "tree.json"}]})");
    Engine::File::WriteAllTextAtomic((folder / "tree.json").string(), TreePrefab());
    auto root = Testing::BuildUIRoot();
    auto& holder = Testing::CanvasHolderOf(*root);
    auto assets = std::make_shared<AssetService::KeyedAssetsService>(
        std::make_shared<AssetService::ResourcesStorageData>(),
        std::make_shared<Engine::KeyedAssetStore>(folder.string()));
    auto pool = std::make_shared<Pooling::SceneObjectsPool>(
        std::make_shared<Core::AssetServicePrototypeProvider>(assets),
        std::make_shared<Pooling::DefaultSceneObjectFactory>(), holder.Stash()->transform());
    // The layout factory and the service share one pool, so a layout returned by a close can serve
    // the next open.
    Zelvane::GameUIService service(std::make_shared<Zelvane::ViewLayoutFactory>(pool, nullptr),
                                   std::make_shared<ViewModels>(), pool, holder);

    auto cycle = [&] {
        auto open = service.OpenAsync<TreeDialogue>("Tree");
        // Frames are stepped only while the open is pending; one that completes at once costs
        // none.
        while (!open.IsCompleted()) {
            engine.Step();
        }
        // No frame is stepped for the close, so it has to be complete on return. One that needs a
        // frame marks the benchmark as failed.
        auto close = service.CloseAsync(open.GetResult(), true);
        if (!close.IsCompletedSuccessfully()) {
            state.SkipWithError("the close did not complete at once");
        }
    };
    cycle();  // loads the prototype and leaves the layout in the pool
    // The same step follows each measured cycle, so the first one starts from the state the later
    // ones do.
    engine.Step();

    std::int64_t cycles = 0;
    std::int64_t allocations = 0;
    std::int64_t firstHalf = 0;
    for (auto _ : state) {
        // Only the difference between two readings counts, so allocations made during the setup
        // don't matter.
        const std::int64_t before = Bench::allocations.load(std::memory_order_relaxed);
        cycle();
        allocations += Bench::allocations.load(std::memory_order_relaxed) - before;
        ++cycles;
        // With 1000 iterations this stores the running total after cycle 500.
        if (cycles == static_cast<std::int64_t>(state.max_iterations / 2)) {
            firstHalf = allocations;
        }
        // The frame is left out of both figures: the timer is paused, and the allocation count was
        // already read above.
        state.PauseTiming();
        engine.Step();  // closed widgets are let go a frame later
        state.ResumeTiming();
    }
    state.counters["allocs_per_open_close"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(cycles));
    // Half is 500 here. Totals of 20000 after cycle 500 and 40000 at the end would give 40 per
    // cycle in both halves; a higher second half means the cost grows as cycles repeat.
    const auto half = static_cast<double>(state.max_iterations / 2);
    state.counters["allocs_per_cycle_first_half"] = benchmark::Counter(static_cast<double>(firstHalf) / half);
    state.counters["allocs_per_cycle_second_half"] =
        benchmark::Counter(static_cast<double>(allocations - firstHalf) / (static_cast<double>(cycles) - half));
}

// The fixed count also keeps the halves meaningful: a single iteration would make half 0, and the
// first-half average would divide by it.
BENCHMARK(BM_DialogueTreeOpenClose)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace BenchUI

// The prefab text names these types as BenchUI.TreeLayout and BenchUI.LeafLayout, so renaming one
// means changing both places.
ZELVANE_REGISTER_COMPONENT(BenchUI::TreeLayout)
ZELVANE_REGISTER_COMPONENT(BenchUI::LeafLayout)
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(BenchUI::TreeLayout, BenchUI::TreeDialogue, BenchUI::TreeViewModel);
ZELVANE_UI_REQUIRED_IMPLEMENTATIONS(BenchUI::LeafLayout, BenchUI::Leaf, BenchUI::TreeViewModel);

BENCHMARK_MAIN();
