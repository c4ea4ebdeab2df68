#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/audio-service/Identifiers/GlobalVolumeID.h"

namespace KalvoraGames::Audio {

// Reaches the game's generated identifier table without naming it in code: the table registers
// its fields under its full name at start-up (AudioServiceConstants::GeneratedIdentifiers), and
// the package looks them up here. When several tables register under the same name, the last one
// registered is used.
class AudioIdentifiersHelper {
public:
    // One public field of a table, in declaration order: its name and its identifier value.
    struct Field {
        std::string name;
        std::any value;
    };

    AudioIdentifiersHelper() = delete;

    // Returns true, so the call can initialise a static.
    static bool RegisterTable(const std::string& fullName, std::vector<Field> fields);
    // Removes the last table registered under the name and gives back its fields (empty when none).
    static std::vector<Field> UnregisterTable(const std::string& fullName);

    // The table's "SoundVolume" and "MusicVolume". Without a table a failed assertion is logged
    // and InvalidOperationException is thrown.
    static GlobalVolumeID GetSoundVolumeId();
    static GlobalVolumeID GetMusicVolumeId();

    // Every field of the table whose type is exactly T, in declaration order; empty without a table.
    template <class T>
    static std::vector<T> GetValuesOfType() {
        std::vector<T> values;
        if (const std::vector<Field>* table = FindTable()) {
            for (const Field& field : *table) {
                if (const T* value = std::any_cast<T>(&field.value)) {
                    values.push_back(*value);
                }
            }
        }
        return values;
    }

private:
    static const std::vector<Field>* FindTable();
    static GlobalVolumeID ReadVolumeField(const char* fieldName);
};

}  // namespace KalvoraGames::Audio
