/*
 * Gives sound event paths their own type, so a music identifier cannot be passed in their place.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

namespace KalvoraGames::Audio {

// Identifies a sound event's path ("event:/jet/jet_hit").
class AudioEventID final : public AudioIdentifierBase<AudioEventID> {
public:
    using AudioIdentifierBase::AudioIdentifierBase;
};

}  // namespace KalvoraGames::Audio

// Lets the identifier be a key in unordered containers.
template <>
struct std::hash<KalvoraGames::Audio::AudioEventID> {
    std::size_t operator()(const KalvoraGames::Audio::AudioEventID& id) const { return id.GetHashCode(); }
};
