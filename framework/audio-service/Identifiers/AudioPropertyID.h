#pragma once

#include <cstddef>
#include <functional>

#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

namespace KalvoraGames::Audio {

// Identifies the name of a parameter of one playing event instance ("speed").
class AudioPropertyID final : public AudioIdentifierBase<AudioPropertyID> {
public:
    using AudioIdentifierBase::AudioIdentifierBase;
};

}  // namespace KalvoraGames::Audio

template <>
struct std::hash<KalvoraGames::Audio::AudioPropertyID> {
    std::size_t operator()(const KalvoraGames::Audio::AudioPropertyID& id) const { return id.GetHashCode(); }
};
