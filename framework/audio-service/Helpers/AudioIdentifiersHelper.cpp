/*
 * Keeps a process-wide registry of identifier tables and reads the two volume identifiers from it.
 * Tables under one name form a stack: RegisterTable pushes, UnregisterTable pops, and FindTable
 * looks at the top, so removing a table brings the one before it back into use. Nothing here takes
 * a lock.
 */
#include "framework/audio-service/Helpers/AudioIdentifiersHelper.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/Core/Exception.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/audio-service/Helpers/AudioServiceConstants.h"

namespace KalvoraGames::Audio {
namespace {

// Full name -> the tables registered under it, oldest first.
std::map<std::string, std::vector<std::vector<AudioIdentifiersHelper::Field>>>& Tables() {
    // A local static is built on first use, so static initialisers in other source files can
    // register tables whatever order they run in.
    static std::map<std::string, std::vector<std::vector<AudioIdentifiersHelper::Field>>> tables;
    return tables;
}

}  // namespace

bool AudioIdentifiersHelper::RegisterTable(const std::string& fullName, std::vector<Field> fields) {
    Tables()[fullName].push_back(std::move(fields));
    return true;
}

std::vector<AudioIdentifiersHelper::Field> AudioIdentifiersHelper::UnregisterTable(
    const std::string& fullName) {
    auto it = Tables().find(fullName);
    // Popping the last table leaves the name in the map with an empty list, so both cases have to
    // be checked.
    if (it == Tables().end() || it->second.empty()) {
        return {};
    }
    std::vector<Field> removed = std::move(it->second.back());
    it->second.pop_back();
    return removed;
}

GlobalVolumeID AudioIdentifiersHelper::GetSoundVolumeId() {
    Base::Log::Assert(FindTable() != nullptr, "");
    return ReadVolumeField(AudioServiceConstants::GeneratedIdentifiers::SoundVolumeFieldName);
}

GlobalVolumeID AudioIdentifiersHelper::GetMusicVolumeId() {
    Base::Log::Assert(FindTable() != nullptr, "");
    return ReadVolumeField(AudioServiceConstants::GeneratedIdentifiers::MusicVolumeFieldName);
}

const std::vector<AudioIdentifiersHelper::Field>* AudioIdentifiersHelper::FindTable() {
    auto it = Tables().find(AudioServiceConstants::GeneratedIdentifiers::FullName);
    if (it == Tables().end() || it->second.empty()) {
        return nullptr;
    }
    // The pointer leads into the stored list. Registering or unregistering under this name can
    // invalidate it, so use it at once and don't keep it.
    return &it->second.back();
}

GlobalVolumeID AudioIdentifiersHelper::ReadVolumeField(const char* fieldName) {
    const std::vector<Field>* table = FindTable();
    if (table == nullptr) {
        throw Engine::InvalidOperationException(
            fmt::format("No table '{0}' is registered, so its field '{1}' cannot "
                        "be read.",
                        AudioServiceConstants::GeneratedIdentifiers::FullName, fieldName));
    }
    for (const Field& field : *table) {
        if (field.name == fieldName) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. A
            // "SoundVolume" field holding an AudioEventID is therefore passed over, and the search
            // goes on to the exception below.
            if (const auto* id = std::any_cast<GlobalVolumeID>(&field.value)) {
                return *id;
            }
        }
    }
    throw Engine::InvalidOperationException(
        fmt::format("The table '{0}' has no field '{1}' of type GlobalVolumeID.",
                    AudioServiceConstants::GeneratedIdentifiers::FullName, fieldName));
}

}  // namespace KalvoraGames::Audio
