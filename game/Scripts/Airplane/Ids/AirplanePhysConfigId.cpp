/*
 * Wraps an optional row name and leaves both the blank test and the hash to ConfigIdText.
 */
#include "game/Scripts/Airplane/Ids/AirplanePhysConfigId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AirplanePhysConfigId::AirplanePhysConfigId(std::string id) : Id(std::move(id)) {
    // Checks the member because the parameter has already been moved from.
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool AirplanePhysConfigId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t AirplanePhysConfigId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

std::string AirplanePhysConfigId::ToString() const {
    // Absent and empty ids give the same text, although operator== tells them apart.
    return Id.value_or("");
}

}  // namespace KalvoraGames::Zelvane
