#include "tests/support/RaceHarness.h"

#include "tests/support/SynchronousPoolService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentScenes.h"
#include "engine/Assets/ProjectSettings.h"
#include "engine/Core/WallClock.h"
#include "engine/Input/Input.h"
#include "engine/Loop/Time.h"
#include "engine/Motion/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Screen.h"
#include "framework/pooling/Runtime/EReturnToPoolResult.h"
#include "game/Scripts/Airplane/AirplaneService.h"
#include "game/Scripts/Airplane/Bots/BotsConfig.h"
#include "game/Scripts/Airplane/IAirplaneSoundService.h"
#include "game/Scripts/Airplane/IAirplaneViewService.h"
#include "game/Scripts/Airplane/Modifiers/DefaultMovementPhysicsConfigModificator.h"
#include "game/Scripts/Airplane/Physics/AirplanePhysicsService.h"
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"
#include "game/Scripts/Cheats/NullCheatConfig.h"
#include "game/Scripts/CheckPoint/CheckPointService.h"
#include "game/Scripts/CollisionRegistry/CollisionRegistryService.h"
#include "game/Scripts/Config/ConfigSchemas.h"
#include "game/Scripts/GameLoop/GameLoopOrderList.h"
#include "game/Scripts/GameLoop/GameLoopService.h"
#include "game/Scripts/GlobalEvents/CustomDisposableAction.h"
#include "game/Scripts/GlobalEvents/GameEvents.h"
#include "game/Scripts/Input/GameplayInputConfig.h"
#include "game/Scripts/Input/GameplayInputService.h"
#include "game/Scripts/Input/ViewportPointInput.h"
#include "game/Scripts/Interpolation/InterpolationService.h"
#include "game/Scripts/Match/MatchService.h"
#include "game/Scripts/Misc/SequentialUpdate.h"
#include "game/Scripts/Track/SceneAssetsHolder.h"
#include "game/Scripts/Track/TrackService.h"

namespace Testing {

using namespace KalvoraGames::Zelvane;

namespace {

// The world pool of the race, over the content catalogue: Get clones the key's prefab
// template; returned objects are deactivated and reused for the same key.
class CataloguePool final : public Testing::SynchronousPoolService {
public:
    explicit CataloguePool(Engine::AssetStore& store) : _store(store) {}

    std::shared_ptr<Engine::SceneObject> Get(const std::string& key, Engine::Transform* parent) override {
        auto object = Engine::Instantiate(*_store.LoadPrefab(key), parent);
        object->SetName(key);
        object->SetActive(true);
        _live.push_back(object);
        return object;
    }
    Engine::Task<> CacheAssetPrototypesAsync(const std::vector<std::string>& keys,
                                             std::shared_ptr<KalvoraGames::Base::IProgress<float>>) override {
        for (const auto& key : keys) {
            _store.LoadPrefab(key);
        }
        co_return;
    }
    std::shared_ptr<Engine::SceneObject> GetTemplate(const std::string& key) override {
        return _store.LoadPrefab(key);
    }
    KalvoraGames::Pooling::EReturnToPoolResult TryReturnToPool(
        const std::shared_ptr<Engine::SceneObject>& object) override {
        object->SetActive(false);
        return KalvoraGames::Pooling::EReturnToPoolResult::Ok;
    }
    using ISceneObjectPoolService::Get;

private:
    Engine::AssetStore& _store;
    std::vector<std::shared_ptr<Engine::SceneObject>> _live;
};

template <class TService>
class TrackPoolFactory final : public TService::Factory {
public:
    TrackPoolFactory(std::shared_ptr<ITrackService> track, std::shared_ptr<ISceneObjectPoolService> pool)
        : _track(std::move(track)), _pool(std::move(pool)) {}
    std::shared_ptr<TService> Create(Engine::Transform* parent) override {
        return std::make_shared<TService>(parent, _track, _pool);
    }

private:
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ISceneObjectPoolService> _pool;
};

class NoViews final : public IAirplaneViewService {
public:
    std::shared_ptr<IAirplaneViewModel> CreateView(const ConfigTables::AirplaneViewConfig&,
                                                   const std::shared_ptr<IAirplaneLogic>&,
                                                   const std::string&) override {
        return nullptr;
    }
    void LogicDisposed(const std::shared_ptr<IAirplaneLogic>&) override {}
    void Dispose() override {}
};

class NoSoundController final : public IAirplaneSoundController {
public:
    EAirplaneSoundControllerState State() const override { return EAirplaneSoundControllerState::Inited; }
    void HandleOnUpdate(float) override {}
    void PlayHit() override {}
    void PlayDestroy() override {}
    void Dispose() override {}
};

class NoSounds final : public IAirplaneSoundService {
public:
    std::shared_ptr<IAirplaneSoundController> CreateController(
        AirplaneConfigId, std::shared_ptr<IAirplanePilot>, std::shared_ptr<SpeedReference>,
        std::shared_ptr<const ITransformReference>) override {
        return std::make_shared<NoSoundController>();
    }
    void DisposeController(const std::shared_ptr<IAirplaneSoundController>&) override {}
    void Dispose() override {}
};

}  // namespace

struct RaceHarness::Services {
    // The wall clock follows the simulated clock for the harness's lifetime, so whatever
    // reads it (the bots' noise timers) gives the same result on every run of a seed.
    Engine::WallClock::ScopedSource Clock{[] {
        return static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1000.0));
    }};
    std::unique_ptr<Engine::AssetStore> Store;
    std::shared_ptr<CataloguePool> Pool;
    std::shared_ptr<CollisionRegistry::CollisionRegistryService> Registry;
    std::shared_ptr<InterpolationService> Interpolation;
    std::shared_ptr<AirplanePhysicsService> Physics;
    std::vector<std::shared_ptr<CustomDisposableAction>> Subscriptions;
};

RaceHarness::RaceHarness(const Options& options)
    : _services(std::make_unique<Services>()), _options(options) {
    const std::string content = Engine::ContentFolder::Locate();
    Engine::Physics::LoadLayerMatrix(Engine::ProjectSettings::Load(content));
    Engine::ContentScenes::Install(content);
    if (!ConfigTables::ConfigSchemas::LoadDatabase(content + "/config/database.json")) {
        throw std::runtime_error("the configuration tables of " + content + " did not load");
    }
    Engine::Random::InitState(options.Seed);
    Engine::SceneManager::LoadScene(options.Level);
    Engine.RunFrames(1);

    auto& s = *_services;
    s.Store = std::make_unique<Engine::AssetStore>(content);
    s.Pool = std::make_shared<CataloguePool>(*s.Store);
    auto holder = Engine::Ref<SceneAssetsHolder>(Engine::FindObjectOfType<SceneAssetsHolder>());

    Relay = SequentialUpdate::Create();
    GameLoop = std::make_shared<GameLoopService>(Relay);
    GameLoop->Initialize(GameLoopOrderList::CreateLevelOrder());
    Events = std::make_shared<GameEvents>();
    s.Registry = std::make_shared<CollisionRegistry::CollisionRegistryService>(GameLoop);
    s.Interpolation = std::make_shared<InterpolationService>(GameLoop);
    if (!holder) {
        throw std::runtime_error("scene " + options.Level + " has no SceneAssetsHolder");
    }
    Track = std::make_shared<TrackService>(holder.Lock());
    auto cheats = std::make_shared<NullCheatConfig>();
    auto movementFactory = std::make_shared<TrackPoolFactory<MovementPhysicsService>>(Track, s.Pool);
    auto obstaclesFactory = std::make_shared<TrackPoolFactory<ObstaclesPhysicsService>>(Track, s.Pool);
    auto pool = s.Pool;
    auto gameLoop = GameLoop;
    Airplanes = std::make_shared<AirplaneService>(
        [=](Engine::Transform* parent) {
            return std::make_shared<AirplanePhysicsService>(parent, pool, movementFactory, obstaclesFactory,
                                                            gameLoop, cheats);
        },
        [](Engine::Transform*) { return std::make_shared<NoViews>(); },
        [] { return std::make_shared<NoSounds>(); }, Track, GameLoop, s.Registry, s.Interpolation, s.Pool,
        Events);

    auto botsConfig = std::make_shared<BotsConfig>(s.Store->LoadConfig<BotsConfig>("BotsConfig"));
    auto inputConfig = std::make_shared<GameplayInputConfig>(
        s.Store->LoadConfig<GameplayInputConfig>("GameplayInputConfig"));
    Pilots = std::make_shared<AirplanePilotService>(botsConfig, GameLoop);
    Input =
        std::make_shared<GameplayInputService>(std::make_shared<ViewportPointInput>(), inputConfig, GameLoop);
    Match = std::make_shared<MatchService>(Airplanes, GameLoop, Events);
    CheckPoints = std::make_shared<CheckPointService>(Airplanes, Track, GameLoop);

    Track->InitializeTrack(nullptr).GetResult();
    s.Subscriptions.push_back(Events->AirplaneCrashed().Subscribe(
        [this](std::shared_ptr<IAirplaneLogic> plane) { Crashed.push_back(plane); }));
}

RaceHarness::~RaceHarness() {
    Engine::Input::SetTouches({});
    auto& s = *_services;
    s.Subscriptions.clear();
    CheckPoints->Dispose();
    Match->Dispose();
    Airplanes->Dispose();
    Pilots->Dispose();
    Input->Dispose();
    s.Interpolation->Dispose();
    s.Registry->Dispose();
    Track->Dispose();
    GameLoop->Dispose();
}

std::shared_ptr<IMovementPhysicsConfigModificator> RaceHarness::Modificator(
    const AirplaneConfigId& id) const {
    const auto* row = Airplanes->GetAirplanePhysicsConfig(id);
    if (row == nullptr) {
        throw std::runtime_error("no physics row for a plane of the race");
    }
    return std::make_shared<DefaultMovementPhysicsConfigModificator>(*row);
}

void RaceHarness::StartRace() {
    const auto& botConfigs = Pilots->BotConfigs();
    const AirplaneConfigId userPlane(AirplaneViewConfigId("airplane_001"),
                                     AirplanePhysConfigId("airplane_phys_001"));
    Airplanes->CacheTemplatesAsync(userPlane).GetResult();
    for (const auto& config : botConfigs) {
        Airplanes->CacheTemplatesAsync(config->AirplaneConfigId).GetResult();
    }
    User =
        Airplanes->CreateLogic(PlayerUniqueId(0), userPlane,
                               Pilots->CreatePilot(Input->TouchPositionUserInput()), Modificator(userPlane));
    Planes.push_back(User);
    for (int i = 0; i < _options.Bots; ++i) {
        const auto config = botConfigs[static_cast<std::size_t>(i) % botConfigs.size()];
        Planes.push_back(Airplanes->CreateLogic(PlayerUniqueId(i + 1), config->AirplaneConfigId,
                                                Pilots->CreatePilot(config),
                                                Modificator(config->AirplaneConfigId)));
    }
    const int rows = (_options.Bots + 1 + 4) / 5;
    Track->SetStartPoints(
        Track->GenerateMovementStartTrackPoints(_options.Bots + 1 + rows, 5.0f, {0.0f, 0.0f}));
    Airplanes->ResetAirplanesToStartTrackPositions();
    Airplanes->StartGame();
    Match->StartGame();
    CheckPoints->StartGame();
}

void RaceHarness::SetFinger(float screenFraction) {
    if (screenFraction < 0.0f) {
        Engine::Input::SetTouches({});
        return;
    }
    Engine::Input::SetTouches(
        {{0, Engine::Vector2(screenFraction * static_cast<float>(Engine::Screen::width()), 100.0f)}});
}

bool RaceHarness::AllDone() const {
    for (const auto& plane : Planes) {
        if (!Airplanes->IsFinishReached(*plane) &&
            std::find(Crashed.begin(), Crashed.end(), plane) == Crashed.end()) {
            return false;
        }
    }
    return true;
}

}  // namespace Testing
