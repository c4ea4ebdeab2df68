/*
 * Construction and validity share the same ConfigIdText blank test, while hashing is left to
 * ConfigIdText::Hash.
 */
#include "game/Scripts/AnimatedTransform/AnimatedTransformId.h"

#include "foundation/Base/Runtime/Misc/Log.h"
#include "game/Scripts/Airplane/Ids/ConfigIdText.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

AnimatedTransformId::AnimatedTransformId(std::string id) : Id(std::move(id)) {
    Log::Assert(!ConfigIdText::IsBlank(Id));
}

bool AnimatedTransformId::IsValid() const {
    return !ConfigIdText::IsBlank(Id);
}

std::int32_t AnimatedTransformId::GetHashCode() const {
    return ConfigIdText::Hash(Id);
}

std::string AnimatedTransformId::ToString() const {
    // Absent and empty ids both print as "", although == tells them apart.
    return Id.value_or("");
}

}  // namespace KalvoraGames::Zelvane
