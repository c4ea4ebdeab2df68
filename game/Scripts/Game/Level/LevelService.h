#pragma once

#include <memory>
#include <string>

#include "analytics/Core/IAnalyticsService.h"
#include "analytics/Core/ParameterMap.h"
#include "engine/DI/Deps.h"
#include "game/Scripts/Game/Level/ILevelService.h"
#include "game/Scripts/Game/Level/IMaxLevelCountProvider.h"

namespace KalvoraGames::Zelvane {

// The application-wide level service; its PassThroughLevelIndex survives level loads.
//
// LoadLevel sends "LevelLoadingStart", loads the scene, sends "LevelLoadingEnd" with
// "loading_time" (game seconds) and, one frame later, "LevelStart". While a load is in
// flight a further LoadLevel or LoadBootstrap only logs a warning. An analytics send that
// fails is logged and the load goes on. Main thread only.
class LevelService final : public ILevelService, public std::enable_shared_from_this<LevelService> {
public:
    using Inject = Engine::DI::Deps<IMaxLevelCountProvider, AnalyticService::IAnalyticsService>;

    static constexpr const char* Level = "Level";
    static constexpr const char* Bootstrap = "Bootstrap";

    LevelService(std::shared_ptr<IMaxLevelCountProvider> maxLevelCountProvider,
                 std::shared_ptr<AnalyticService::IAnalyticsService> analyticsService);

    Engine::Task<> LoadLevel(int levelNumber) override;
    Engine::Task<> LoadBootstrap() override;
    int RestrictedLevelIndex() const override;
    int PrevRestrictLevelIndex() const override;
    int NextRestrictedLevelIndex() const override;
    int PassThroughLevelIndex() const override { return _passThroughLevelIndex; }
    void SetPassThroughLevelIndex(int levelNumber) override { _passThroughLevelIndex = levelNumber; }
    int MaxLevelIndex() const override { return _maxLevelCountProvider->MaxLevel(); }
    int MinLevelIndex() const override { return 1; }
    const ConfigTables::LevelConfig* GetLevelConfig(int levelNumber) const override;
    const ConfigTables::EnvironmentConfig* GetEnvironmentConfig(int levelNumber) const override;

    // "Level_001" for scene 1; numbers of four or more digits in full.
    static std::string SceneName(int sceneNumber);
    // True while a LoadLevel or LoadBootstrap has not completed.
    bool IsLoading() const { return _isLoading; }

private:
    int Wrapped(int levelNumber) const;
    // False, with a warning, while another load is in flight.
    bool TryBeginLoad(const std::string& what);
    void SendEvent(const std::string& id, const AnalyticService::ParameterMap& values = {});

    std::shared_ptr<IMaxLevelCountProvider> _maxLevelCountProvider;
    std::shared_ptr<AnalyticService::IAnalyticsService> _analyticsService;
    int _passThroughLevelIndex = 0;
    bool _isLoading = false;
    mutable bool _maxLevelErrorLogged = false;
};

}  // namespace KalvoraGames::Zelvane
