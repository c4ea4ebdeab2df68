/*
 * Decides whether a plane is protected from a crash by comparing distances travelled along the
 * track. The constructor copies the rule into members, and IsIndestructible then evaluates it
 * afresh against the current user plane, keeping nothing between calls. A pilot without a bot
 * configuration is treated as the player.
 */
#include "game/Scripts/Airplane/Features/AirplaneIndestructibleFeature.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Physics/MovementPhysics/MovementPhysicsController.h"
#include "game/Scripts/Config/BotIndestructibleFeatureConfig.h"

namespace KalvoraGames::Zelvane::Death {

using KalvoraGames::Base::Log;

AirplaneIndestructibleFeature::AirplaneIndestructibleFeature(
    std::shared_ptr<IAirplaneService> airplaneService, std::shared_ptr<ICheatConfig> cheatConfig)
    : _airplaneService(std::move(airplaneService)), _cheatConfig(std::move(cheatConfig)) {
    const auto* row = ConfigTables::BotIndestructibleFeatureConfig::FindEntity();
    if (row == nullptr) {
        Log::Error(
            "Config table 'BotIndestructibleFeatureConfig' has no row: the bot indestructibility rule is "
            "off");
        return;
    }
    _isActive = row->IsActive();
    _offset = row->Offset();
}

float AirplaneIndestructibleFeature::TraveledDistance(const IAirplaneLogic& airplaneLogic) {
    const auto physics = airplaneLogic.PhysicsController();
    if (physics == nullptr) {
        return 0.0f;
    }
    const auto movement = physics->MovementController();
    // The movement body is null once the physics pair is disposed; the distance then comes from
    // the pair itself.
    return movement != nullptr ? movement->TotalTraveledDistance() : physics->TraveledDistance();
}

bool AirplaneIndestructibleFeature::IsIndestructible(const IAirplaneLogic& airplaneLogic) const {
    if (!_isActive) {
        return false;
    }
    const auto user = _airplaneService == nullptr ? nullptr : _airplaneService->UserPlayer();
    if (user == nullptr) {
        return false;
    }
    const auto pilot = airplaneLogic.AirplanePilot();
    if (pilot == nullptr) {
        return false;
    }
    if (pilot->BotConfig() == nullptr) {
        return _cheatConfig != nullptr && _cheatConfig->IsPlayerIndestructible();
    }
    // The difference is signed. With an offset of 50 and the player at 200, a bot at 250 is still
    // protected and one at 251 is not; a bot behind gives a negative value and stays protected.
    return TraveledDistance(airplaneLogic) - TraveledDistance(*user) <= _offset;
}

}  // namespace KalvoraGames::Zelvane::Death
