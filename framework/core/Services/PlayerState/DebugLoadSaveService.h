#pragma once

#include <string>
#include <utility>

#include "engine/Scene/Component.h"

namespace KalvoraGames::Core {

// An authoring aid: shows "PlayerState.json" of the persistent data folder as text for
// editing by hand, and writes the edited text back. The running game does not use it.
class DebugLoadSaveService final : public Engine::Component {
public:
    static constexpr const char* FileName = "PlayerState.json";
    static constexpr const char* NoSaveDataText = "No json save data found!!!";

    // The file's whole text, or NoSaveDataText when there is no file. A read error is logged.
    void LoadJsonFile();
    // Parses the text as a JSON object and writes it back compactly (atomically). Text that
    // is not a JSON object is logged and the file is left as it was.
    void SaveJsonFile();
    // Does nothing: removing the save is the debug panel's job.
    void RemoveFile() {}

    const std::string& SaveDataText() const noexcept { return _saveData; }
    void SetSaveDataText(std::string text) { _saveData = std::move(text); }

    void Visit(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override { LoadJsonFile(); }

private:
    static std::string FilePath();

    std::string _saveData;
};

}  // namespace KalvoraGames::Core
