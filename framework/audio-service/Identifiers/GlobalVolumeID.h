#pragma once

#include <cstddef>
#include <functional>

#include "framework/audio-service/Identifiers/AudioIdentifierBase.h"

namespace KalvoraGames::Audio {

// Identifies the path of a mixer bus whose volume is set ("bus:/sfx").
class GlobalVolumeID final : public AudioIdentifierBase<GlobalVolumeID> {
public:
    using AudioIdentifierBase::AudioIdentifierBase;
};

}  // namespace KalvoraGames::Audio

template <>
struct std::hash<KalvoraGames::Audio::GlobalVolumeID> {
    std::size_t operator()(const KalvoraGames::Audio::GlobalVolumeID& id) const { return id.GetHashCode(); }
};
