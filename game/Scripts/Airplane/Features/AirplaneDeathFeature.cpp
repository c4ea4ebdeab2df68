/*
 * Runs the timed explosion sequence of a crashed plane as coroutines. Both public entry points end
 * in DeathProcess, which reads the plane's position once, lets Explosions spawn the effects and
 * destroys them after the last wait. Each run owns its list of effects, so overlapping deaths
 * share only the loaded template and the cancellation source. Initialize has to store the template
 * before a run can spawn anything, and Dispose cancels the source that the delays watch.
 */
#include "game/Scripts/Airplane/Features/AirplaneDeathFeature.h"

#include "engine/Motion/Random.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Tasks/DelayType.h"
#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane::Death {

using KalvoraGames::Base::Log;

AirplaneDeathFeature::AirplaneDeathFeature(std::shared_ptr<IVirtualCameraService> cameraService,
                                           std::shared_ptr<AssetService::IAssetsService> assetsService)
    : _cameraService(std::move(cameraService)), _assetsService(std::move(assetsService)) {}

AirplaneDeathFeature::~AirplaneDeathFeature() = default;

Engine::Task<> AirplaneDeathFeature::Initialize(std::shared_ptr<KalvoraGames::Base::IProgressReceiver>) {
    // Held in the coroutine frame so that the feature still exists when the load resumes and
    // writes _vfxTemplate.
    auto self = shared_from_this();
    auto asset = co_await _assetsService->LoadAssetAsync<Engine::SceneObject>(
        AssetService::AssetData(_explosionTemplate));
    if (asset == nullptr) {
        throw GameException(std::string("AirplaneDeathFeature: the explosion template '") +
                            _explosionTemplate + "' is not a scene object template");
    }
    _vfxTemplate = std::move(asset);
}

Engine::Task<> AirplaneDeathFeature::UserDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) {
    auto self = shared_from_this();
    Engine::VirtualCamera* gameCamera = nullptr;
    Engine::VirtualCamera* deathCamera = nullptr;
    // The lookups short-circuit: if either camera is missing, the death camera stays where it is
    // and the death sequence runs all the same.
    if (_cameraService != nullptr && _cameraService->TryGetCameraByKey(EVirtualCameraKey::Game, gameCamera) &&
        _cameraService->TryGetCameraByKey(EVirtualCameraKey::Death, deathCamera) && gameCamera != nullptr &&
        deathCamera != nullptr) {
        // Only the position is set, and only once: with the race camera at (0, 5, 20) the death
        // camera goes to (0, 15, 20) and does not follow it afterwards.
        deathCamera->transform().SetPosition(gameCamera->transform().position() + DeathCameraOffset());
    }
    co_await DeathProcess(std::move(airplaneLogic), true);
}

Engine::Task<> AirplaneDeathFeature::BotDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) {
    auto self = shared_from_this();
    co_await DeathProcess(std::move(airplaneLogic), false);
}

Engine::Task<> AirplaneDeathFeature::DeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic,
                                                  bool withWait) {
    // The death keeps the feature alive; Dispose ends it through the token.
    auto self = shared_from_this();
    const Engine::CancellationToken token = _cancellationTokenSource.Token();
    std::vector<Engine::Ref<Engine::SceneObject>> spawned;
    Engine::Vector3 centre;
    // The centre is sampled before the first wait, so the explosions stay around the crash point
    // even if the plane is moved or reset meanwhile. Without a plane or a pose it keeps the
    // vector's default value.
    if (airplaneLogic != nullptr) {
        if (const auto pose = airplaneLogic->InterpolatedTransformReference()) {
            centre = pose->Position();
        }
    }
    if (_vfxTemplate == nullptr) {
        Log::Error(std::string("The explosion template '") + _explosionTemplate +
                   "' is not loaded (Initialize did not complete): no explosions");
    } else {
        co_await Explosions(spawned, _effectsCount, centre, _effectScale, token);
    }
    // Explosions already waits after its last effect, so an uncancelled player death takes about 5
    // * 0.05 + 1 = 1.25 s of game time.
    if (withWait && !token.IsCancellationRequested()) {
        co_await Engine::Tasks::SuppressCancellationThrow(Engine::Tasks::Delay(
            _timeToWait, Engine::Tasks::DelayType::Scaled, Engine::Tasks::PlayerLoopTiming::Update, token));
    }
    // Cancelled delays return instead of throwing, so control reaches this loop after Dispose too
    // and no effect is left in the scene.
    for (const auto& effect : spawned) {
        Engine::Destroy(effect);
    }
}

Engine::Task<> AirplaneDeathFeature::Explosions(std::vector<Engine::Ref<Engine::SceneObject>>& spawned,
                                                int count, Engine::Vector3 centre, int scale,
                                                Engine::CancellationToken token) {
    for (int i = 0; i < count && !token.IsCancellationRequested(); ++i) {
        auto effect = Engine::Instantiate(*_vfxTemplate);
        // Recorded before the next wait, so that the caller can destroy this effect even when the
        // run is cancelled during the delay.
        spawned.emplace_back(effect);
        // Drawn in the order x, y, z.
        const float x = Engine::Random::Range(-3.0f, 3.0f);
        const float y = Engine::Random::Range(-2.0f, 2.0f);
        const float z = Engine::Random::Range(-4.0f, 4.0f);
        auto& transform = effect->transform();
        transform.SetPosition(centre + Engine::Vector3{x, y, z});
        // Multiplies the template's own scale rather than replacing it: a template scaled 0.5 is
        // shown at 2.5.
        transform.SetLocalScale(transform.localScale() * static_cast<float>(scale));
        co_await Engine::Tasks::SuppressCancellationThrow(Engine::Tasks::Delay(
            _effectsDelay, Engine::Tasks::DelayType::Scaled, Engine::Tasks::PlayerLoopTiming::Update, token));
    }
}

void AirplaneDeathFeature::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before cancelling, so a nested call made while the waits are being cancelled returns at
    // once.
    _disposed = true;
    _cancellationTokenSource.Cancel();
    _cancellationTokenSource.Dispose();
}

}  // namespace KalvoraGames::Zelvane::Death
