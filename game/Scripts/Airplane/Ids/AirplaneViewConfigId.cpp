/*
 * Wraps an optional string id and leaves blank tests and hashing to ConfigIdText, so a blank id is
 * invalid and hashes to 0, while ToString gives the stored text unchanged.
 */
#include "game/Scripts/Airplane/Ids/AirplaneViewConfigId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AirplaneViewConfigId::AirplaneViewConfigId(std::string id) : Id(std::move(id)) {
    // Tests the member, because the parameter id has already been moved from.
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool AirplaneViewConfigId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t AirplaneViewConfigId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

std::string AirplaneViewConfigId::ToString() const {
    return Id.value_or("");
}

}  // namespace KalvoraGames::Zelvane
