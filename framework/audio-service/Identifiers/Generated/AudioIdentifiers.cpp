/*
 * Registers the game's identifiers as one named table during static initialisation, so the audio
 * package can find them by text without including the generated header.
 */
#include "framework/audio-service/Identifiers/Generated/AudioIdentifiers.h"

#include "framework/audio-service/Helpers/AudioIdentifiersHelper.h"
#include "framework/audio-service/Helpers/AudioServiceConstants.h"

namespace KalvoraGames::Audio::Generated {
namespace {

using Field = AudioIdentifiersHelper::Field;

// The variable exists for the side effect of its initialiser. The header's constants are defined
// above it and so are built before they are copied here. The two volume names must match the field
// names in AudioServiceConstants, or reading them throws. List order is the order GetValuesOfType
// returns: for AudioMusicID, mus_menu and then mus_race.
[[maybe_unused]] const bool registered =
    AudioIdentifiersHelper::RegisterTable(AudioServiceConstants::GeneratedIdentifiers::FullName,
                                          {
                                              Field{"SoundVolume", AudioIdentifiers::SoundVolume},
                                              Field{"MusicVolume", AudioIdentifiers::MusicVolume},
                                              Field{"amb_mountains", AudioIdentifiers::amb_mountains},
                                              Field{"jet_engine", AudioIdentifiers::jet_engine},
                                              Field{"jet_explode", AudioIdentifiers::jet_explode},
                                              Field{"jet_hit", AudioIdentifiers::jet_hit},
                                              Field{"stg_win", AudioIdentifiers::stg_win},
                                              Field{"ui_click", AudioIdentifiers::ui_click},
                                              Field{"mus_menu", AudioIdentifiers::mus_menu},
                                              Field{"mus_race", AudioIdentifiers::mus_race},
                                              Field{"speed", AudioIdentifiers::speed},
                                          });

}  // namespace
}  // namespace KalvoraGames::Audio::Generated
