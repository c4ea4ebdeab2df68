/*
 * Moves the player state between its file and an editable string. Loading takes the text unparsed,
 * so malformed JSON can still be viewed and corrected, while saving parses it before touching the
 * file. Both log exceptions instead of passing them on.
 */
#include "framework/core/Services/PlayerState/DebugLoadSaveService.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Core/Exception.h"
#include "engine/Loop/Application.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/File.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Core {

std::string DebugLoadSaveService::FilePath() {
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / FileName).string();
}

void DebugLoadSaveService::LoadJsonFile() {
    try {
        auto path = FilePath();
        // If the read throws, the assignment never happens and the previous text stays.
        _saveData = Engine::File::Exists(path) ? Engine::File::ReadAllText(path) : NoSaveDataText;
    } catch (...) {
        Base::Log::Exception("", std::current_exception());
    }
}

void DebugLoadSaveService::SaveJsonFile() {
    try {
        auto parsed = Engine::JsonText::Parse(_saveData, FilePath());
        // Valid JSON such as "[1]" gets this far and is refused here; NoSaveDataText already fails
        // in the parse.
        if (!parsed.is_object()) {
            throw Engine::ArgumentException("The player state must be a JSON object.");
        }
        Engine::File::WriteAllTextAtomic(FilePath(), parsed.dump());
    } catch (...) {
        Base::Log::Exception("", std::current_exception());
    }
}

void DebugLoadSaveService::Visit(Engine::FieldVisitor& visitor) {
    visitor("_saveData", _saveData);
}

}  // namespace KalvoraGames::Core

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Core::DebugLoadSaveService)
