/*
 * Creates bot and user pilots, updates them on each fixed step and disposes them. Both CreatePilot
 * overloads add to one active list, which the fixed-update handler walks and DisposePilot shrinks.
 * The bot counts come from the configuration and are limited here, so that a race does not ask for
 * more bots than were prepared.
 */
#include "game/Scripts/Airplane/Pilots/AirplanePilotService.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/Motion/Random.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Bots/PerlinNoiseBotPilot.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotConfig.h"
#include "game/Scripts/Airplane/Bots/SimpleAiBotPilot.h"
#include "game/Scripts/Airplane/Pilots/AirplanePositionUserPilot.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

AirplanePilotService::AirplanePilotService(std::shared_ptr<BotsConfig> botsConfig,
                                           std::shared_ptr<IGameLoopService> gameLoopService)
    : _botsConfig(std::move(botsConfig)), _gameLoopService(std::move(gameLoopService)) {
    // A missing configuration is replaced by a default one, so the other methods can use it
    // without a null check.
    if (_botsConfig == nullptr) {
        _botsConfig = std::make_shared<BotsConfig>();
    }
    // The handler captures this, so it must be removed before the service dies; Dispose does that,
    // and the destructor calls it.
    _fixedUpdateHandler =
        _gameLoopService->AddFixedUpdate(IGameLoopService::EOrderName::AirplanePilotService,
                                         [this](float deltaTime) { HandleOnFixedUpdate(deltaTime); });
}

AirplanePilotService::~AirplanePilotService() {
    Dispose();
}

std::shared_ptr<const BotConfig> AirplanePilotService::GetRandomBotConfig() const {
    const auto& configs = _botsConfig->Configs;
    if (configs.empty()) {
        throw GameException("BotsConfig has no bot configurations (Configs is empty): no bot can be drawn");
    }
    // Each list entry has its own place in the draw, so a configuration listed twice has two. The
    // index relies on Range leaving out its upper bound: 3 entries must give 0, 1 or 2.
    return configs[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(configs.size())))];
}

// The configuration's runtime type picks the pilot: SimpleAiBotConfig gets the simple AI, and
// anything else, null included, gets the Perlin noise pilot.
std::shared_ptr<IAirplanePilot> AirplanePilotService::CreatePilot(std::shared_ptr<const BotConfig> config) {
    // Counted up for each bot and not given back on disposal, so later bots get new numbers.
    const int number = ++_botCreationId;
    std::shared_ptr<IAirplanePilot> pilot;
    if (auto simpleAiConfig = std::dynamic_pointer_cast<const SimpleAiBotConfig>(config)) {
        pilot = std::make_shared<SimpleAiBotPilot>(std::move(simpleAiConfig), number);
    } else {
        // A failed cast leaves config intact, so it can still be moved here.
        pilot = std::make_shared<PerlinNoiseBotPilot>(std::move(config), number);
    }
    _activePilots.push_back(pilot);
    return pilot;
}

// User pilots join the same list but take no bot number.
std::shared_ptr<IAirplanePilot> AirplanePilotService::CreatePilot(
    std::shared_ptr<IAirplanePositionUserInput> positionUserInput) {
    auto pilot = std::make_shared<AirplanePositionUserPilot>(std::move(positionUserInput));
    _activePilots.push_back(pilot);
    return pilot;
}

void AirplanePilotService::DisposePilot(const std::shared_ptr<IAirplanePilot>& pilot) {
    if (pilot == nullptr) {
        return;
    }
    // Keep the pilot alive through its own disposal even when the list held the last owner.
    const auto keep = pilot;
    if (const auto found = std::find(_activePilots.begin(), _activePilots.end(), keep);
        found != _activePilots.end()) {
        // Removed before its disposal runs, so code called from there no longer finds it active. A
        // pilot that is not listed is still disposed.
        _activePilots.erase(found);
    }
    keep->Dispose();
}

void AirplanePilotService::DisposeAllPilots() {
    // A copy, because DisposePilot erases from the list being walked.
    const auto pilots = _activePilots;
    for (const auto& pilot : pilots) {
        DisposePilot(pilot);
    }
}

bool AirplanePilotService::CheckCounts() const {
    const bool fits = _botsConfig->BotsPerLevelPoolCount >= _botsConfig->BotsPerLevelCount;
    // Asserted only when it fails: the assert's caller names its member from the signature
    // text, which costs more than the race step's own use of the count (asked every frame).
    if (!fits) {
        Base::Log::Assert(false,
                          fmt::format("BotsConfig: BotsPerLevelCount {0} is more than "
                                      "BotsPerLevelPoolCount {1}; the race gets {1} bots",
                                      _botsConfig->BotsPerLevelCount, _botsConfig->BotsPerLevelPoolCount));
    }
    return fits;
}

int AirplanePilotService::GetBotsPerLevelCount() const {
    // More bots than prepared configurations would index past the prepared pool.
    const int count = CheckCounts() ? _botsConfig->BotsPerLevelCount : _botsConfig->BotsPerLevelPoolCount;
    return std::max(count, 0);
}

int AirplanePilotService::GetBotsCachedCount() const {
    // Called only for its report; the pool size is the answer either way.
    CheckCounts();
    return std::max(_botsConfig->BotsPerLevelPoolCount, 0);
}

void AirplanePilotService::HandleOnFixedUpdate(float deltaTime) {
    // By index, re-reading the length: a pilot registered during the walk runs in it too.
    for (std::size_t i = 0; i < _activePilots.size(); ++i) {
        // A copy of the pointer, so the pilot stays alive and reachable if its Update changes the
        // list.
        const auto pilot = _activePilots[i];
        pilot->Update(deltaTime);
    }
}

// Can run again from the destructor after an explicit call: by then the list is empty and the
// handler null.
void AirplanePilotService::Dispose() {
    DisposeAllPilots();
    if (_fixedUpdateHandler != nullptr) {
        _gameLoopService->RemoveFixedUpdate(_fixedUpdateHandler);
        _fixedUpdateHandler = nullptr;
    }
}

}  // namespace KalvoraGames::Zelvane
