#pragma once

#include <cstddef>
#include <functional>

#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

namespace KalvoraGames::Audio {

// Identifies the name of a global parameter of the audio system.
class GlobalPropertyID final : public AudioIdentifierBase<GlobalPropertyID> {
public:
    using AudioIdentifierBase::AudioIdentifierBase;
};

}  // namespace KalvoraGames::Audio

template <>
struct std::hash<KalvoraGames::Audio::GlobalPropertyID> {
    std::size_t operator()(const KalvoraGames::Audio::GlobalPropertyID& id) const { return id.GetHashCode(); }
};
