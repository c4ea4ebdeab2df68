/*
 * Keeps the player's values in a vector of entries and mirrors them to one JSON file. The
 * constructor loads the file before it subscribes to anything; after that, SetCore only alters an
 * entry and raises _needSave, and OnUpdate, the quit handler or Dispose lead through SaveIfNeeded
 * to SaveData. Each save rebuilds the whole text from per-entry pieces, so a value that fails to
 * convert costs only its own piece. _needSave says a write is due, while _unsaved lists the keys
 * to name at exit; the two are cleared separately.
 */
#include "framework/core/Services/PlayerState/LoadSaveService.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <source_location>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/Core/Exception.h"
#include "engine/Core/TypeName.h"
#include "engine/Loop/Application.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/File.h"
#include "foundation/Base/Runtime/Misc/Log.h"
#include "framework/core/Services/PlayerState/InvalidCastException.h"

namespace KalvoraGames::Core {
namespace {

using Base::Log;
using Base::LogCaller;

// The type named in conversion errors for a value still held as it was parsed from the file.
constexpr const char* kJsonObjectTypeName = "JSON object";

// The cast throws std::bad_any_cast unless the value holds exactly T, so ReadPlainValue must set
// value and toJson as a matching pair in each case.
template <class T>
nlohmann::ordered_json PlainToJson(const std::any& value) {
    // Parentheses matter: with braces the JSON library may take the value as a one-element array.
    return nlohmann::ordered_json(std::any_cast<const T&>(value));
}

// A member of the saved object that is not a JSON object, as the plain value it reads back as:
// bool, 64-bit integer, double, string, null, or a JSON array.
void ReadPlainValue(const nlohmann::ordered_json& json, std::any& value,
                    ILoadSaveService::ToJsonFunction& toJson) {
    switch (json.type()) {
        case nlohmann::ordered_json::value_t::boolean:
            value = json.get<bool>();
            toJson = &PlainToJson<bool>;
            break;
        case nlohmann::ordered_json::value_t::number_integer:
            value = json.get<std::int64_t>();
            toJson = &PlainToJson<std::int64_t>;
            break;
        // The parser gives non-negative integers this tag, so they are narrowed to the signed type
        // when they fit: 5 is held as std::int64_t, 9223372036854775808 as std::uint64_t.
        case nlohmann::ordered_json::value_t::number_unsigned:
            if (json.get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                value = json.get<std::int64_t>();
                toJson = &PlainToJson<std::int64_t>;
            } else {
                value = json.get<std::uint64_t>();
                toJson = &PlainToJson<std::uint64_t>;
            }
            break;
        case nlohmann::ordered_json::value_t::number_float:
            value = json.get<double>();
            toJson = &PlainToJson<double>;
            break;
        case nlohmann::ordered_json::value_t::string:
            value = json.get<std::string>();
            toJson = &PlainToJson<std::string>;
            break;
        case nlohmann::ordered_json::value_t::null:
            // The std::any then holds a std::nullptr_t and is not empty, so the key still counts
            // as present.
            value = nullptr;
            toJson = &PlainToJson<std::nullptr_t>;
            break;
        default:
            // Arrays (and anything else) as the library's default JSON value. The file's depth
            // limit bounds the recursion of this conversion.
            value = nlohmann::json(json);
            toJson = &PlainToJson<nlohmann::json>;
            break;
    }
}

// An exception_ptr can't be inspected directly; rethrowing it is how its message is reached.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

LoadSaveService::LoadSaveService(std::shared_ptr<Base::IUpdateSender> updateSender)
    : _updateSender(std::move(updateSender)),
      _filePath((std::filesystem::path(Engine::Application::persistentDataPath()) / FileName).string()) {
    if (!_updateSender) {
        throw Engine::ArgumentException("LoadSaveService needs an update sender");
    }
    Engine::File::RemoveStaleTemporaries(_filePath);
    std::error_code ignored;
    // With no entries yet this writes "{}". A failed write doesn't throw here: SaveData leaves
    // _needSave set and the first frame update tries again.
    if (!std::filesystem::exists(_filePath, ignored)) {
        SaveData();
    }
    // Asked again because the file may still be absent after a failed or refused write; loading
    // then would report a missing file as a corrupt one.
    if (std::filesystem::exists(_filePath, ignored)) {
        LoadData();
    }
    // Both callbacks capture this, so they are registered last: an exception thrown earlier in the
    // constructor leaves no callback pointing at a dead object.
    _updateSubscription = _updateSender->OnUpdate().Add<&LoadSaveService::OnUpdate>(this);
    _quittingHandle = Engine::Application::AddQuitting([this] {
        SaveIfNeeded();
        ReportUnsaved();
    });
}

LoadSaveService::~LoadSaveService() {
    try {
        Dispose();
    } catch (...) {
        // Dispose logs its own failures; nothing may leave a destructor.
    }
}

void LoadSaveService::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before saving, so a nested call returns at once and a later SetCore knows it must write
    // by itself.
    _disposed = true;
    SaveIfNeeded();
    ReportUnsaved();
    _updateSubscription.Dispose();
    Engine::Application::RemoveQuitting(_quittingHandle);
    _quittingHandle = 0;
}

// Leaves _needSave alone: after a Set and a DeleteData in the same frame, the pending update still
// writes "{}".
void LoadSaveService::DeleteData() {
    _saveData.clear();
}

// An entry loaded as a JSON object stays in that form after a read, so each call builds a new
// value; changes to a returned record reach the file only once it is passed to Set.
bool LoadSaveService::TryGetCore(const std::string& key, const ReadRequest& request, std::any& result) {
    Entry* entry = Find(key);
    if (entry == nullptr) {
        return false;
    }
    if (entry->isJsonObject) {
        std::string text = entry->jsonObject.dump();
        try {
            result = request.fromJsonText(text);
            return true;
        } catch (const nlohmann::json::exception& error) {
            Log::Error(
                fmt::format("Can't deserialize to '{0}', object from key:'{1}', for file:'{2}', data:'{3}', "
                            "data type:'{4}, {5}'",
                            request.typeName, key, _filePath, Engine::JsonText::Shorten(std::move(text)),
                            kJsonObjectTypeName, error.what()),
                LogCaller(std::source_location::current().file_name(), "TryGet"));
            throw;
        }
    }
    // Types must match exactly, with no numeric conversion: a 5 loaded from the file is a
    // std::int64_t and asking for int throws.
    if (entry->value.type() != request.type) {
        throw InvalidCastException(fmt::format("The value under key '{0}' is a {1}, not a {2}.", key,
                                               Engine::DottedTypeName(entry->value.type()),
                                               request.typeName));
    }
    // Copies the std::any: a shared_ptr still points to the stored object, while a plain record
    // comes back as a separate copy.
    result = entry->value;
    return true;
}

void LoadSaveService::SetCore(const std::string& key, std::any value, ToJsonFunction toJson) {
    Entry* entry = Find(key);
    if (entry == nullptr) {
        Entry added;
        added.key = key;
        _saveData.push_back(std::move(added));
        // Taken after push_back, which may reallocate the vector and move its entries.
        entry = &_saveData.back();
    }
    // Every field describing the old value is reset except written, which WriteEntry relies on as
    // the fallback text.
    entry->isJsonObject = false;
    entry->jsonObject = nullptr;
    entry->value = std::move(value);
    entry->toJson = toJson;
    entry->asRead = false;
    // Must come before the save below, because a successful SaveData replaces the list; marking
    // afterwards would report a key that is already in the file.
    MarkUnsaved(key);
    _needSave = true;
    if (_disposed) {
        // No frame update will come any more.
        SaveIfNeeded();
    }
}

void LoadSaveService::OnUpdate(float deltaTime) {
    static_cast<void>(deltaTime);
    SaveIfNeeded();
}

void LoadSaveService::SaveIfNeeded() {
    if (!_needSave) {
        return;
    }
    // Cleared before the call, since SaveData raises it again when the write has to be retried;
    // clearing it afterwards would drop that retry.
    _needSave = false;
    SaveData();
}

void LoadSaveService::SaveData() {
    if (Engine::Application::persistentDataReadOnly()) {
        // The host has said once that nothing is saved in this run; the change stays pending.
        _needSave = true;
        return;
    }
    // _needSave stays false here, so there is no retry each frame, but the keys remain in _unsaved
    // and are named at exit. _lastWriteFailed serves to log this once.
    if (_writeBlocked) {
        if (!_lastWriteFailed) {
            Log::Error(
                fmt::format("Not saved: '{0}' could not be moved aside and is kept as it is.", _filePath));
            _lastWriteFailed = true;
        }
        return;
    }
    std::vector<std::string> skipped;
    const std::string text = Serialize(skipped);
    try {
        Engine::File::WriteAllTextAtomic(_filePath, text);
        _lastWriteFailed = false;
        // After a successful write only the skipped keys are missing from the file. They don't
        // trigger a retry by themselves, but the next write attempts them again.
        _unsaved = std::move(skipped);
    } catch (...) {
        // The file system may recover (space freed, folder back); try again next frame, and
        // log only the first failure of a run of them.
        if (!_lastWriteFailed) {
            Log::Exception("", std::current_exception());
        }
        _lastWriteFailed = true;
        _needSave = true;
    }
}

void LoadSaveService::LoadData() {
    try {
        auto parsed =
            Engine::JsonText::Parse<nlohmann::ordered_json>(Engine::File::ReadAllText(_filePath), _filePath);
        if (!parsed.is_object()) {
            throw Engine::InvalidOperationException(
                fmt::format("'{0}' holds a JSON {1}, not an object.", _filePath, parsed.type_name()));
        }
        // Filled apart from _saveData and moved in at the end, so a failure halfway leaves the
        // store empty rather than partly loaded.
        std::vector<Entry> loaded;
        loaded.reserve(parsed.size());
        for (auto& [key, member] : parsed.items()) {
            Entry entry;
            entry.key = key;
            if (member.is_object()) {
                entry.isJsonObject = true;
                entry.jsonObject = std::move(member);
            } else {
                ReadPlainValue(member, entry.value, entry.toJson);
                // Keeps the original text because nlohmann::json sorts members: [{"b":1,"a":2}]
                // would otherwise be written back with "a" first.
                entry.written = member.dump();
                entry.asRead = true;
            }
            loaded.push_back(std::move(entry));
        }
        _saveData = std::move(loaded);
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        Log::Exception("", error);
        KeepAside(Describe(error));
    }
}

// Tries ".corrupt", then ".corrupt-2", ".corrupt-3" and so on until a name is free, so earlier
// copies survive. After a successful move no new file appears until a change is saved.
void LoadSaveService::KeepAside(const std::string& reason) {
    std::error_code ignored;
    std::string aside = _filePath + ".corrupt";
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = _filePath + ".corrupt-" + std::to_string(n);
    }
    try {
        Engine::File::Move(_filePath, aside);
        Log::Error(
            fmt::format("'{0}' could not be read ({1}); kept aside as '{2}', starting with an empty player "
                        "state.",
                        _filePath, reason, aside));
    } catch (const std::exception& error) {
        _writeBlocked = true;
        Log::Error(
            fmt::format("'{0}' could not be read ({1}) nor moved aside ({2}); it is left as it is and "
                        "nothing is saved in this run.",
                        _filePath, reason, error.what()));
    }
}

std::string LoadSaveService::Serialize(std::vector<std::string>& skipped) {
    std::string text = "{";
    std::string object;
    for (Entry& entry : _saveData) {
        // Values that were Set are converted again at every save, so changes made through a
        // shared_ptr since the last write are picked up too.
        if (!entry.isJsonObject && !entry.asRead && !WriteEntry(entry)) {
            skipped.push_back(entry.key);
        }
        // Both branches are lvalues, so the reference binds without a copy; object lives outside
        // the loop to back it.
        const std::string& member = entry.isJsonObject ? (object = entry.jsonObject.dump()) : entry.written;
        // JSON text is never empty, even for an empty string, so this means the entry has no
        // usable text.
        if (member.empty()) {
            continue;
        }
        // Tests the text rather than the position: if the first entry is skipped, the second must
        // not start with a comma.
        if (text.size() > 1) {
            text += ',';
        }
        // Dumping the key adds the quotes and escapes: a"b becomes "a\"b".
        text += nlohmann::json(entry.key).dump();
        text += ':';
        text += member;
    }
    text += '}';
    return text;
}

bool LoadSaveService::WriteEntry(Entry& entry) {
    try {
        // The assignment happens only once conversion and dump have succeeded, so an exception
        // leaves the previous text intact.
        entry.written = entry.toJson(entry.value).dump();
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Not saved: the value under key '{0}' cannot be written as JSON ({1}); {2}.",
                               entry.key, error.what(),
                               entry.written.empty() ? "the key is left out of the file"
                                                     : "the file keeps its last saved value"));
        return false;
    }
}

// Setting a, b, then a again lists a and b once each.
void LoadSaveService::MarkUnsaved(const std::string& key) {
    if (std::find(_unsaved.begin(), _unsaved.end(), key) == _unsaved.end()) {
        _unsaved.push_back(key);
    }
}

void LoadSaveService::ReportUnsaved() {
    // A read-only data folder was reported once by the host: nothing of this run is saved.
    if (_unsaved.empty() || Engine::Application::persistentDataReadOnly()) {
        return;
    }
    std::string keys;
    for (const std::string& key : _unsaved) {
        keys += (keys.empty() ? "'" : ", '") + key + "'";
    }
    Log::Error(
        fmt::format("Not saved at exit: the changes to {0} could not be written to '{1}'.", keys, _filePath));
    // Said once: the same changes are not reported again unless a later write fails too.
    _unsaved.clear();
}

// Linear search; the pointer is good only until _saveData grows, is cleared or is replaced.
LoadSaveService::Entry* LoadSaveService::Find(const std::string& key) {
    for (Entry& entry : _saveData) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace KalvoraGames::Core
