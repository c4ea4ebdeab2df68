/*
 * Checks how a plane's logic becomes visible objects: CreateView takes a layout and a skin from
 * the pools, the frame update moves the layout, and LogicDisposed or Dispose gives both back. The
 * fixture joins real pools over in-memory templates to a hand-driven game loop and passes them to
 * the service. The tests then compare the pool's idle and handed-out counts with the views that
 * should exist. Two short suites at the end cover the view model without a logic and the layout's
 * origin name.
 */
#include "game/Scripts/Airplane/View/AirplaneViewService.h"

#include <gtest/gtest.h>

#include "engine/DI/Container.h"
#include "engine/Scene/ObjectOperations.h"
#include "game/Scripts/Airplane/View/AirplaneViewLayout.h"
#include "game/Scripts/Airplane/View/AirplaneViewModel.h"
#include "game/Scripts/Airplane/View/AirplaneViewSkinPoolItem.h"
#include "game/Scripts/GameException.h"
#include "game/Scripts/MVVM/Factory/ViewBehaviourFactory.h"
#include "game/Scripts/MVVM/Factory/ViewLayoutFactory.h"
#include "game/Scripts/Pool/PreprocessorPool/PreprocessorPool.h"
#include "game/Scripts/Pool/PreprocessorPool/TypedPreprocessorsAggregator.h"
#include "tests/game/Airplane/View/ViewsTestRig.h"
#include "tests/game/Config/ConfigTestDatabase.h"
#include "tests/support/TestEngine.h"

namespace {

namespace Z = KalvoraGames::Zelvane;
using ViewsTestRig::FakeLogic;
using Z::AirplaneViewLayout;
using Z::AirplaneViewService;

// Positions closer than this count as equal; the checks use EXPECT_LT, so a gap of exactly this
// size fails.
constexpr float kEpsilon = 1e-4f;

// Stands in for the game's skin preprocessor: clears the skin's trails on every hand-out.
class TrailClearing final : public Z::IPoolItemPreprocessor<Z::AirplaneViewSkinPoolItem> {
public:
    // Counts hand-outs by either path once, because PreprocessAsync does its work through
    // Preprocess.
    int runs = 0;
    // The work is done before the task is returned, so the trails are already clear when the call
    // comes back.
    Engine::Task<> PreprocessAsync(Z::AirplaneViewSkinPoolItem* item) override {
        Preprocess(item);
        return Engine::Task<>::CompletedTask();
    }
    void Preprocess(Z::AirplaneViewSkinPoolItem* item) override {
        ++runs;
        for (const auto& trail : item->TrailRenderers) {
            trail->Clear();
        }
    }
};

// The order of the fields matters: world feeds layoutFactory, which feeds behaviourFactory, which
// feeds service, and members are built from top to bottom. The engine comes first so that it
// exists before any scene object and goes away last.
class AirplaneViewServiceTest : public ::testing::Test {
protected:
    AirplaneViewServiceTest() {
        world.AddTemplate("PlaneLayout").AddComponent<AirplaneViewLayout>();
        auto& skin = world.AddTemplate("JetModel");
        // The trail sits on a child of the skin and is also entered in TrailRenderers, because the
        // preprocessor clears only the trails in that list and does not search the children.
        auto* trail =
            Engine::SceneObject::Create("Trail", &skin.transform())->AddComponent<Engine::TrailRenderer>();
        skin.AddComponent<Z::AirplaneViewSkinPoolItem>()->TrailRenderers.emplace_back(trail);
        world.AddTemplate("Bare");
        // Caching follows the three AddTemplate calls, since the prototypes are looked up by key
        // in the dictionary those calls fill.
        world.Cache({"PlaneLayout", "JetModel", "Bare"});
        aggregator->AddPreprocessor<Z::AirplaneViewSkinPoolItem>(trailClearing);
    }

    // The entity is dereferenced unchecked, so the name has to be one of the rows in the config
    // field: jet, bare or plain.
    const ConfigTables::AirplaneViewConfig& Row(const char* name = "jet") {
        return *ConfigTables::AirplaneViewConfig::GetEntity(name);
    }
    // The index is the sibling position under LayoutParent, not a plane's identity, so it can mean
    // another view once one has been given back. The child has to exist.
    AirplaneViewLayout* LayoutOf(int index) {
        auto& child = service->LayoutParent()->GetChild(index);
        return child.sceneObject().GetComponent<AirplaneViewLayout>();
    }

    Testing::TestEngine engine;
    // Only "jet" can give a whole view. "bare" names a layout asset without the layout component,
    // and "plain" has a good layout but a model without the skin component, so the two fail at
    // different stages.
    ConfigTestDatabase::Scope config{
        {{"AirplaneViewConfig",
          {{{"name", "jet"}, {"AssetKey", "PlaneLayout"}, {"ModelAssetKey", "JetModel"}},
           {{"name", "bare"}, {"AssetKey", "Bare"}, {"ModelAssetKey", "JetModel"}},
           {{"name", "plain"}, {"AssetKey", "PlaneLayout"}, {"ModelAssetKey", "Bare"}}}}}};
    ViewsTestRig::WorldPool world;
    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    std::shared_ptr<Z::ViewLayoutFactory> layoutFactory = std::make_shared<Z::ViewLayoutFactory>(
        world.pool, std::make_shared<ViewsTestRig::FakeApplicationService>());
    std::shared_ptr<Z::ViewBehaviourFactory> behaviourFactory =
        std::make_shared<Z::ViewBehaviourFactory>(layoutFactory, *container);
    // Kept as its own field so a test can read the run count after the aggregator has received it.
    std::shared_ptr<TrailClearing> trailClearing = std::make_shared<TrailClearing>();
    std::shared_ptr<Z::TypedPreprocessorsAggregator> aggregator =
        std::make_shared<Z::TypedPreprocessorsAggregator>();
    std::shared_ptr<Z::PreprocessorPool> preprocessorPool =
        std::make_shared<Z::PreprocessorPool>(world.service, aggregator);
    std::shared_ptr<ViewsTestRig::FakeGameLoop> gameLoop = std::make_shared<ViewsTestRig::FakeGameLoop>();
    std::shared_ptr<Engine::SceneObject> airplaneRoot = Engine::SceneObject::Create("AirplaneService");
    std::shared_ptr<AirplaneViewService> service = std::make_shared<AirplaneViewService>(
        &airplaneRoot->transform(), world.service, behaviourFactory, preprocessorPool, gameLoop);
    std::shared_ptr<FakeLogic> plane = FakeLogic::Make("Ace");
};

// The pose is set before CreateView and no frame is run, so a matching position shows that the
// layout is placed at creation and does not wait for the first update.
TEST_F(AirplaneViewServiceTest, AViewIsAPooledLayoutNamedForItsPilotWithTheSkinUnderIt) {
    plane->interpolated->SetPosition({1.0f, 2.0f, 3.0f});
    auto model = service->CreateView(Row(), plane, "Ace");

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(service->LayoutParent()->sceneObject().name(), "AirplaneViewService");
    EXPECT_EQ(service->LayoutParent()->parent(), &airplaneRoot->transform());
    auto* layout = LayoutOf(0);
    ASSERT_NE(layout, nullptr);
    // The name is the template's name, two spaces and the pilot's name; the double space is part
    // of the expected text.
    EXPECT_EQ(layout->sceneObject().name(), "PlaneLayout  Ace");
    EXPECT_LT(Engine::Vector3::Distance(layout->transform().position(), {1.0f, 2.0f, 3.0f}), kEpsilon);
    ASSERT_EQ(layout->transform().childCount(), 1);
    auto& skin = layout->transform().GetChild(0);
    EXPECT_EQ(skin.localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(world.HandedOut("PlaneLayout"), 1);
    EXPECT_EQ(world.HandedOut("JetModel"), 1);
}

TEST_F(AirplaneViewServiceTest, EveryFrameTheLayoutTakesTheInterpolatedPose) {
    service->CreateView(Row(), plane, "Ace");
    const Engine::Quaternion turned = Engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    // The pose changes after the view exists, so the layout can match it only through the update
    // run below.
    plane->interpolated->SetPosition({5.0f, 0.0f, 40.0f});
    plane->interpolated->SetRotation(turned);
    plane->physics->position = {99.0f, 99.0f, 99.0f};  // the raw pose is not what is drawn

    ASSERT_TRUE(gameLoop->HasUpdate(Z::IGameLoopService::EOrderName::AirplaneViewService));
    gameLoop->RunUpdate(0.016f);
    auto& transform = LayoutOf(0)->transform();
    EXPECT_LT(Engine::Vector3::Distance(transform.position(), {5.0f, 0.0f, 40.0f}), kEpsilon);
    EXPECT_LT(Engine::Quaternion::Angle(transform.rotation(), turned), 0.01f);
}

TEST_F(AirplaneViewServiceTest, LogicDisposedGivesLayoutAndSkinBackAndIgnoresPlanesWithoutAView) {
    auto model = service->CreateView(Row(), plane, "Ace");
    // The object is remembered now because index 0 need not be this layout once it has gone back
    // to the pool.
    auto* layoutObject = &LayoutOf(0)->sceneObject();

    // Neither of the next two reports removes a view: the stranger has none, and "gone" is already
    // in the Disposed state when it is reported. The count therefore stays at 2, for "Ace" and
    // "gone".
    service->LogicDisposed(FakeLogic::Make("stranger"));
    auto disposed = FakeLogic::Make("gone");
    service->CreateView(Row(), disposed, "gone");
    disposed->state = Z::EAirplaneLogicState::Disposed;
    service->LogicDisposed(disposed);
    EXPECT_EQ(service->ViewCount(), 2u);

    service->LogicDisposed(plane);
    EXPECT_EQ(service->ViewCount(), 1u);
    EXPECT_TRUE(model->HasDisposed());
    // One layout and one skin are idle, both from "Ace"; those of "gone" are still handed out.
    EXPECT_EQ(world.Idle("PlaneLayout"), 1);
    EXPECT_EQ(world.Idle("JetModel"), 1);
    // The old pilot's name stays until the layout is named again.
    EXPECT_EQ(layoutObject->name(), "PlaneLayout  Ace");
}

TEST_F(AirplaneViewServiceTest, ARefusedViewLeavesNothingHandedOut) {
    service->CreateView(Row(), plane, "Ace");
    // The same logic may not have two views. The count of 1 afterwards belongs to the first view,
    // so the refused call holds no layout.
    EXPECT_THROW(service->CreateView(Row(), plane, "Ace"), Engine::ArgumentException);
    EXPECT_EQ(world.HandedOut("PlaneLayout"), 1);

    for (const char* row : {"bare", "plain"}) {
        SCOPED_TRACE(row);
        // A new logic is made for each row, so the refusal comes from the row's assets and not
        // from the duplicate check above. With "plain" the layout is fetched correctly and has to
        // go back when the skin fails.
        EXPECT_THROW(service->CreateView(Row(row), FakeLogic::Make("b"), "b"), Z::GameException);
        EXPECT_EQ(world.HandedOut("Bare"), 0);
        EXPECT_EQ(world.HandedOut("PlaneLayout"), 1);
        EXPECT_EQ(world.HandedOut("JetModel"), 1);
    }
}

TEST_F(AirplaneViewServiceTest, AReusedSkinIsFetchedAsASkinSoItsTrailIsCleared) {
    service->CreateView(Row(), plane, "Ace");
    auto& skin = LayoutOf(0)->transform().GetChild(0);
    // The raw pointer stays usable across LogicDisposed because the skin is pooled, not destroyed.
    auto* trail = skin.sceneObject().GetComponent<Z::AirplaneViewSkinPoolItem>()->TrailRenderers[0].Get();
    // Two points are added so that the zero count at the end proves a clearing and not a trail
    // that was empty all along.
    trail->AddPosition({0.0f, 0.0f, 1.0f});
    trail->AddPosition({0.0f, 0.0f, 2.0f});
    service->LogicDisposed(plane);

    service->CreateView(Row(), FakeLogic::Make("Next"), "Next");
    EXPECT_EQ(&LayoutOf(0)->transform().GetChild(0), &skin);  // the same skin again
    // One run for the view of "Ace" and one for "Next"; fetching the skin as a plain object would
    // skip the preprocessor and leave the old points.
    EXPECT_EQ(trailClearing->runs, 2);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(AirplaneViewServiceTest, DisposeTearsDownEveryViewLeavesTheLoopAndDestroysTheRoot) {
    service->CreateView(Row(), plane, "Ace");
    service->CreateView(Row(), FakeLogic::Make("Bot"), "Bot");
    service->Dispose();
    // A frame passes before the checks, so a destroy that the engine puts off until the end of the
    // frame has also taken effect.
    engine.RunFrames(1);

    EXPECT_EQ(service->ViewCount(), 0u);
    EXPECT_EQ(world.Idle("PlaneLayout"), 2);
    EXPECT_EQ(world.Idle("JetModel"), 2);
    EXPECT_FALSE(gameLoop->HasUpdate(Z::IGameLoopService::EOrderName::AirplaneViewService));
    EXPECT_EQ(Engine::SceneObject::Find("AirplaneViewService"), nullptr);
    EXPECT_EQ(engine.Console().Count(Engine::LogType::Error), 0u);
}

TEST_F(AirplaneViewServiceTest, TheContainerFactoryBuildsTheServiceUnderTheGivenParent) {
    // These four bindings cover the service's dependencies; the parent transform is not bound but
    // passed to Create as the factory's argument.
    container->Bind<Z::ISceneObjectPoolService>().FromInstance(world.service);
    container->Bind<KalvoraGames::MVVM::IViewBehaviourFactory>().FromInstance(behaviourFactory);
    container->Bind<Z::IPreprocessorPool>().FromInstance(preprocessorPool);
    container->Bind<Z::IGameLoopService>().FromInstance(gameLoop);
    container->BindFactory<AirplaneViewService, Engine::Transform*>();

    auto other = Engine::SceneObject::Create("Other root");
    auto built = container->Resolve<AirplaneViewService::Factory>()->Create(&other->transform());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->LayoutParent()->parent(), &other->transform());
    // Disposed by hand while its parent object is still alive.
    built->Dispose();
}

// A null logic is accepted, and the model then answers with fixed values: 10000 on each axis and
// no rotation.
TEST(AirplaneViewModelTest, WithoutALogicTheModelIsFarAwayAndUnturned) {
    Z::AirplaneViewModel model(nullptr);
    EXPECT_EQ(model.Position(), (Engine::Vector3{10000.0f, 10000.0f, 10000.0f}));
    EXPECT_EQ(model.Rotation(), Engine::Quaternion::identity());
}

TEST(AirplaneViewLayoutTest, TheOriginNameDropsTheCloneSuffixInAnyLetterCase) {
    Testing::TestEngine engine;
    // Only the bracketed word is cut, whatever its case. The space in "Jet (clone)" stays, giving
    // "Jet " with a trailing blank, and a name without the suffix is unchanged.
    for (const auto& [name, origin] : std::vector<std::pair<std::string, std::string>>{
             {"Jet(Clone)", "Jet"}, {"Jet(CLONE)", "Jet"}, {"Jet (clone)", "Jet "}, {"Jet", "Jet"}}) {
        auto object = Engine::SceneObject::Create(name);
        EXPECT_EQ(object->AddComponent<AirplaneViewLayout>()->OriginName(), origin) << name;
    }
}

}  // namespace
