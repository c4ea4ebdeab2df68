/*
 * Validates, hashes and prints an obstacle id, leaving the blank test and the hash to
 * ConfigIdText.
 */
#include "game/Scripts/Obstacle/ObstacleConfigId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

ObstacleConfigId::ObstacleConfigId(std::string id) : Id(std::move(id)) {
    // Tests the member, since id has been moved from by now.
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool ObstacleConfigId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t ObstacleConfigId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

std::string ObstacleConfigId::ToString() const {
    // An absent id and an empty one print alike.
    return Id.value_or("");
}

}  // namespace KalvoraGames::Zelvane
