#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Deps.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "framework/asset-service/Runtime/Assets/IAssetsService.h"
#include "game/Scripts/Airplane/Features/IAirplaneDeathFeature.h"
#include "game/Scripts/Game/GameplayCamera/IVirtualCameraService.h"

namespace KalvoraGames::Zelvane::Death {

// Plays a crashed plane's death: five explosions of the template "Explosion_002_Prefab"
// around the plane's drawn position, 0.05 s of game time apart, each scaled by 5; for the
// player the death camera is first moved 10 units above the race camera, and the sequence
// ends with a 1 s pause. The effects are destroyed at the end. Several deaths may run at
// once; Dispose cancels them all (a cancelled wait ends at once, never as an error, and
// the effects spawned so far are destroyed).
//
// Initialize loads the template and must complete before the first death; a template that
// fails to load fails Initialize. A death without a template is reported as an error and
// plays no explosions (the player's pause still runs). Must be owned by a shared_ptr.
class AirplaneDeathFeature final : public IAirplaneDeathFeature,
                                   public virtual KalvoraGames::IDisposable,
                                   public std::enable_shared_from_this<AirplaneDeathFeature> {
public:
    using Inject = Engine::DI::Deps<IVirtualCameraService, AssetService::IAssetsService>;

    AirplaneDeathFeature(std::shared_ptr<IVirtualCameraService> cameraService,
                         std::shared_ptr<AssetService::IAssetsService> assetsService);
    ~AirplaneDeathFeature() override;

    Engine::Task<> UserDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) override;
    Engine::Task<> BotDeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic) override;
    // The progress receiver is not used.
    Engine::Task<> Initialize(
        std::shared_ptr<KalvoraGames::Base::IProgressReceiver> progressReceiver) override;
    // A second call does nothing.
    void Dispose() override;

    static constexpr float _timeToWait = 1.0f;
    static constexpr float _effectsDelay = 0.05f;
    static constexpr int _effectsCount = 5;
    static constexpr int _effectScale = 5;
    static constexpr const char* _explosionTemplate = "Explosion_002_Prefab";
    static Engine::Vector3 DeathCameraOffset() { return {0.0f, 10.0f, 0.0f}; }

private:
    Engine::Task<> DeathProcess(std::shared_ptr<IAirplaneLogic> airplaneLogic, bool withWait);
    Engine::Task<> Explosions(std::vector<Engine::Ref<Engine::SceneObject>>& spawned, int count,
                              Engine::Vector3 centre, int scale, Engine::CancellationToken token);

    std::shared_ptr<IVirtualCameraService> _cameraService;
    std::shared_ptr<AssetService::IAssetsService> _assetsService;
    std::shared_ptr<Engine::SceneObject> _vfxTemplate;
    Engine::CancellationTokenSource _cancellationTokenSource;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane::Death
