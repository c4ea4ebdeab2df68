/*
 * Keeps string-keyed settings in one process-wide JSON object and writes them to a file on
 * request. The public calls go through WithValues, which takes the mutex, has Loaded read the file
 * again when the data folder has changed, and runs a small lambda on the shared state. Setters
 * edit memory and raise the dirty flag; Save writes the object out and lowers it. Reading falls
 * back to an empty object when the file is missing, unreadable or malformed, so getters then
 * return their defaults.
 */
#include "engine/Storage/Prefs.h"

#include <filesystem>
#include <mutex>

#include "engine/Core/Console.h"
#include "engine/Loop/Application.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Storage/File.h"
#include "engine/Storage/IOException.h"

namespace Engine {
namespace {

// Guarded as a whole by its mutex. The folder string acts as the cache key: a different data
// folder makes the loaded values stale.
struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    std::string folder;  // the data folder the values were read from
    std::filesystem::path folderPath;
    std::string path;  // the file in it
    std::string text;  // the last text written, whose room the next save reuses
    // Must stay a JSON object, since the lookups by key depend on it.
    Json values = Json::object();
    bool dirty = false;
};

// A function-local static is built on first use, so a call made while other globals are being
// initialized finds it ready.
PrefsState& State() {
    static PrefsState state;
    return state;
}

std::string PathIn(const std::string& folder) {
    return (std::filesystem::path(folder) / Prefs::kFileName).string();
}

// Moves an unreadable file out of the way so the next Save cannot overwrite it.
void KeepAside(const std::string& path, const std::string& reason) {
    std::string aside = path + ".corrupt";
    // Probes for a free name so that files kept earlier survive: with prefs.json.corrupt taken it
    // tries prefs.json.corrupt-2, then prefs.json.corrupt-3.
    for (int n = 2; File::Exists(aside); ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
    }
    try {
        File::Move(path, aside);
        Console::Error("Prefs: '" + path + "' is not a valid preferences file (" + reason +
                       "); kept aside as '" + aside + "', starting with empty preferences");
    } catch (const IOException& error) {
        Console::Error("Prefs: '" + path + "' is not a valid preferences file (" + reason +
                       ") and could not be kept aside: " + error.what());
    }
}

// Returns a JSON object on each path: the failures caught here are logged and give an empty one,
// while a missing file gives one silently.
Json ReadFile(const std::string& path) {
    if (!File::Exists(path)) {
        return Json::object();
    }
    std::string text;
    try {
        text = File::ReadAllText(path);
    } catch (const IOException& error) {
        Console::Error(std::string("Prefs: ") + error.what() + "; starting with empty preferences");
        return Json::object();
    }
    Json parsed;
    try {
        parsed = JsonText::Parse(text, path);
    } catch (const SerializationException& error) {
        KeepAside(path, error.problem());
        return Json::object();
    }
    // Valid JSON such as [1, 2] parses but has no string keys, so it is treated like a malformed
    // file.
    if (!parsed.is_object()) {
        KeepAside(path, "expected a JSON object");
        return Json::object();
    }
    return parsed;
}

// Returns the state, loaded for the current data folder. Called with the mutex held.
PrefsState& Loaded(PrefsState& state) {
    const std::string& folder = Application::persistentDataPath();
    // Switching folders discards values not yet saved for the old one, because the object is
    // replaced and dirty is reset.
    if (!state.loaded || state.folder != folder) {
        state.folder = folder;
        state.folderPath = folder;
        // Without a folder the values live in memory alone, starting empty.
        state.path = folder.empty() ? std::string() : PathIn(folder);
        if (!folder.empty()) {
            File::RemoveStaleTemporaries(PathIn(folder));
        }
        state.values = folder.empty() ? Json::object() : ReadFile(PathIn(folder));
        state.dirty = false;
        state.loaded = true;
    }
    return state;
}

// Runs f under the lock and returns its result by value, so a string is copied before the lock is
// released. f must not call back into Prefs, because the mutex is not recursive.
template <class F>
auto WithValues(F&& f) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return f(Loaded(state));
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return WithValues([&](PrefsState& s) {
        // find, unlike operator[], does not insert a null entry for a missing key.
        auto it = s.values.find(key);
        return it != s.values.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
    });
}

void Prefs::SetInt(const std::string& key, int value) {
    WithValues([&](PrefsState& s) {
        s.values[key] = value;
        s.dirty = true;
    });
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return WithValues([&](PrefsState& s) {
        auto it = s.values.find(key);
        // An integer entry does not count as a float: after SetInt("x", 3), GetFloat("x", 0.5f)
        // returns 0.5.
        return it != s.values.end() && it->is_number_float() ? it->get<float>() : defaultValue;
    });
}

void Prefs::SetFloat(const std::string& key, float value) {
    WithValues([&](PrefsState& s) {
        // Stored as a double so that the file keeps a floating-point number ("1.0") and the
        // type survives a reload even for whole values.
        s.values[key] = static_cast<double>(value);
        s.dirty = true;
    });
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return WithValues([&](PrefsState& s) {
        auto it = s.values.find(key);
        return it != s.values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
    });
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    WithValues([&](PrefsState& s) {
        // A text replacing a text keeps its room (the funnel record, rewritten at every step).
        if (auto it = s.values.find(key); it != s.values.end() && it->is_string()) {
            it->get_ref<std::string&>() = value;
        } else {
            s.values[key] = value;
        }
        s.dirty = true;
    });
}

bool Prefs::HasKey(const std::string& key) {
    return WithValues([&](PrefsState& s) { return s.values.contains(key); });
}

void Prefs::DeleteKey(const std::string& key) {
    WithValues([&](PrefsState& s) {
        // Deleting an absent key leaves the flag alone, so it causes no file write.
        if (s.values.erase(key) > 0) {
            s.dirty = true;
        }
    });
}

void Prefs::DeleteAll() {
    WithValues([&](PrefsState& s) {
        s.values = Json::object();
        s.dirty = true;
    });
}

void Prefs::Save() {
    WithValues([&](PrefsState& s) {
        // This exit comes before the folder check, so an unchanged or read-only state returns
        // quietly even with no folder set. In the read-only case dirty stays as it is for a later
        // Save.
        if (!s.dirty || Application::persistentDataReadOnly()) {
            return;
        }
        if (s.folder.empty()) {
            throw IOException("Prefs: no persistent data folder is set");
        }
        std::error_code error;
        // The error_code overload reports failure without throwing; a folder that could not be
        // made then shows up when the file is written.
        std::filesystem::create_directories(s.folderPath, error);
        JsonText::DumpInto(s.values, 2, s.text);
        s.text += '\n';
        File::WriteAllTextAtomic(s.path, s.text);
        // Cleared last: if the write throws, the changes stay marked and the next Save tries
        // again.
        s.dirty = false;
    });
}

}  // namespace Engine
