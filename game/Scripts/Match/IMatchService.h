#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "foundation/Base/Runtime/Initialization/IInitializable.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Airplane/Bots/BotConfig.h"
#include "game/Scripts/Airplane/Ids/AirplaneConfigId.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"

namespace KalvoraGames::Zelvane {

// Finish places and standings of the running race.
class IMatchService : public KalvoraGames::Base::IInitializable, public virtual KalvoraGames::IDisposable {
public:
    // One plane of the standings.
    struct ParticipantInfo {
        // Null for the user's plane.
        std::shared_ptr<const KalvoraGames::Zelvane::BotConfig> BotConfig;
        KalvoraGames::Zelvane::AirplaneConfigId AirplaneConfigId;
        KalvoraGames::Zelvane::PlayerUniqueId PlayerUniqueId;
        // 1 = first.
        int Place = 0;
        bool HasFinished = false;

        bool IsUser() const { return BotConfig == nullptr; }
    };

    // The user's entry in the current standings; none without a user entry.
    virtual std::optional<ParticipantInfo> FindUserPlayerParticipantInfo() const = 0;
    virtual std::optional<ParticipantInfo> FindPlayerParticipantInfo(
        const PlayerUniqueId& playerId) const = 0;
    // The places alone (0 without an entry), for callers that ask every step: a service may
    // answer them without building the entries.
    virtual int FindUserPlayerPlace() const {
        const auto info = FindUserPlayerParticipantInfo();
        return info ? info->Place : 0;
    }
    virtual int FindPlayerPlace(const PlayerUniqueId& playerId) const {
        const auto info = FindPlayerParticipantInfo(playerId);
        return info ? info->Place : 0;
    }
    // The place of each plane of playerIds into places (of the same length), as
    // FindPlayerPlace gives it: a service may read the standings once for all of them.
    virtual void FindPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const {
        for (std::size_t i = 0; i < playerIds.size(); ++i) {
            places[i] = FindPlayerPlace(playerIds[i]);
        }
    }
    // FindUserPlayerPlace's answer, with FindPlayerPlaces' into places: a service may read the
    // standings once for all of them.
    virtual int FindUserAndPlayerPlaces(std::span<const PlayerUniqueId> playerIds, std::span<int> places) const {
        const int userPlace = FindUserPlayerPlace();
        FindPlayerPlaces(playerIds, places);
        return userPlace;
    }
    // Forgets all finish places.
    virtual void ResetPlaces() = 0;
    // Forgets the places and starts finish detection.
    virtual void StartGame() = 0;
    // Stops finish detection.
    virtual void FinishGame() = 0;
};

}  // namespace KalvoraGames::Zelvane
