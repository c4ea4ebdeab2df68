/*
 * Checks and hashes track ids: the constructor's assert and IsValid apply the same blank test from
 * ConfigIdText, which also supplies the hash.
 */
#include "game/Scripts/Track/TrackId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

TrackId::TrackId(std::string id) : Id(std::move(id)) {
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool TrackId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t TrackId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

}  // namespace KalvoraGames::Zelvane
