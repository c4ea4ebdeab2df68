#pragma once

#include <string>

namespace Engine {

// Persistent preferences: string keys to ints, floats and strings, kept as one JSON
// object in "prefs.json" of the persistent data folder (Application::persistentDataPath).
// The file is read on first use, and read again when the data folder changes (a new
// EngineLoop or test folder); changes stay in memory until Save(), which replaces the
// file atomically. The engine saves at quit. A key holds one type: reading it as another
// type gives the default. A file that cannot be parsed is moved aside to
// "prefs.json.corrupt" (or ".corrupt-2", ...), logged as an error, and the preferences
// start empty. Temporary files that killed saves left behind are removed when the file is read.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the preferences when they changed since the last load or save. Throws
    // IOException when the file cannot be written (the old file stays). While the data folder
    // is read-only (Application::persistentDataReadOnly) the changes stay in memory unwritten.
    static void Save();

    // The file name inside the data folder.
    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace Engine
