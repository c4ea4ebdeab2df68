/*
 * Gives a row name its validity check, hash and text form, leaving to ConfigIdText the decision of
 * what counts as blank.
 */
#include "game/Scripts/TrackZone/AccelerationZone/AccelerationZoneTableConfigId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AccelerationZoneTableConfigId::AccelerationZoneTableConfigId(std::string id) : Id(std::move(id)) {
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool AccelerationZoneTableConfigId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t AccelerationZoneTableConfigId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

std::string AccelerationZoneTableConfigId::ToString() const {
    // Validity is checked first because dereferencing an absent optional is undefined behaviour.
    return IsValid() ? *Id : std::string("<null>");
}

}  // namespace KalvoraGames::Zelvane
