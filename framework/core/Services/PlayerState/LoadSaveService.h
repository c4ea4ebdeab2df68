#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/DI/Deps.h"
#include "engine/Events/Subscription.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"
#include "framework/core/Services/PlayerState/ILoadSaveService.h"

namespace KalvoraGames::Core {

// The player's progress: string keys to values, kept in memory and saved whole as one compact
// JSON object in "PlayerState.json" of the persistent data folder (UTF-8, no byte-order mark,
// keys in the order they were first set; "{}" when new).
//
// Writes are deferred: a change marks the store, and the next frame update writes the file once
// however many changes came in. The file never holds a torn write: it is replaced atomically.
// Nothing set is lost on the way out: a change still pending is written when the store is
// disposed and when the application quits. A write that fails on the file system stays pending
// and is tried again at every frame update until it succeeds (the first failure of a run of
// failures is logged); while the data folder is read-only (Application::persistentDataReadOnly)
// no write is tried, changes stay pending and none is reported at exit. A value that cannot be serialised (a string that is not UTF-8)
// never holds back the others: each write logs its key and keeps the text last written for it (or leaves the
// key out when it was never written). Changes that could not be written when the store is
// disposed or the application quits are logged by key.
//
// A saved file that cannot be read, is not a JSON object or nests deeper than JsonText allows
// is never overwritten: it is renamed to "PlayerState.json.corrupt" (or ".corrupt-2", ...) and
// logged, and the store starts empty. Temporary files that killed writes left behind are removed
// when the store opens the folder.
//
// Main thread only.
class LoadSaveService final : public ILoadSaveService {
public:
    using Inject = Engine::DI::Deps<Base::IUpdateSender>;

    static constexpr const char* FileName = "PlayerState.json";

    // Reads the saved file (creating it as "{}" when there is none) and listens to the
    // sender's frame update.
    explicit LoadSaveService(std::shared_ptr<Base::IUpdateSender> updateSender);
    ~LoadSaveService() override;
    LoadSaveService(const LoadSaveService&) = delete;
    LoadSaveService& operator=(const LoadSaveService&) = delete;

    void DeleteData() override;
    // Writes a pending change, then stops listening to the frame update and the quit
    // notification. A second call does nothing.
    void Dispose() override;

    // The full path of the saved file.
    const std::string& FilePath() const noexcept { return _filePath; }
    // True while a change waits to be written.
    bool HasPendingChanges() const noexcept { return _needSave; }

protected:
    bool TryGetCore(const std::string& key, const ReadRequest& request, std::any& result) override;
    void SetCore(const std::string& key, std::any value, ToJsonFunction toJson) override;

private:
    struct Entry {
        std::string key;
        // A JSON object read from the file is kept as parsed until asked for.
        bool isJsonObject = false;
        nlohmann::ordered_json jsonObject;
        std::any value;
        ToJsonFunction toJson = nullptr;
        // The entry's text in the file as last written or read; empty when never written.
        std::string written;
        // A plain value read from the file and not set since: written back as it was read,
        // so objects inside arrays keep their member order.
        bool asRead = false;
    };

    void OnUpdate(float deltaTime);
    // Writes the whole map when a change is pending.
    void SaveIfNeeded();
    void SaveData();
    void LoadData();
    // Renames an unusable file out of the way before anything can overwrite it.
    void KeepAside(const std::string& reason);
    // The whole object; `skipped` gets the keys whose values could not be written.
    std::string Serialize(std::vector<std::string>& skipped);
    // Refreshes the entry's written text from its value; false (logged) when it cannot be written.
    bool WriteEntry(Entry& entry);
    // Logs the changes that are not in the file: called on the way out.
    void ReportUnsaved();
    void MarkUnsaved(const std::string& key);
    Entry* Find(const std::string& key);

    std::shared_ptr<Base::IUpdateSender> _updateSender;
    Engine::Subscription _updateSubscription;
    std::uint64_t _quittingHandle = 0;
    std::string _filePath;
    std::vector<Entry> _saveData;
    // Keys whose latest value is not in the file, in the order they were changed.
    std::vector<std::string> _unsaved;
    bool _needSave = false;
    bool _lastWriteFailed = false;
    // Set when an unusable file could not be moved aside: writing would destroy it.
    bool _writeBlocked = false;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Core
