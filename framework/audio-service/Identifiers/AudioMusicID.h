/*
 * Gives music paths their own type, so PlayMusic cannot be handed a sound event identifier.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

namespace KalvoraGames::Audio {

// Identifies a music event's path.
class AudioMusicID final : public AudioIdentifierBase<AudioMusicID> {
public:
    using AudioIdentifierBase::AudioIdentifierBase;
};

}  // namespace KalvoraGames::Audio

// Lets the identifier be a key in unordered containers.
template <>
struct std::hash<KalvoraGames::Audio::AudioMusicID> {
    std::size_t operator()(const KalvoraGames::Audio::AudioMusicID& id) const { return id.GetHashCode(); }
};
