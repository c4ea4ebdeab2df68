// "prefs.json" as the preferences read it: an unusable file is kept aside, values are read
// and written back. Reading documents no error; Save throws IOException only.
#include <string>

#include "engine/Storage/File.h"
#include "engine/Storage/IOException.h"
#include "engine/Storage/Prefs.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::Prefs;
    // A new data folder each time: the preferences read their file afresh.
    const auto folder = Fuzzing::FuzzEngine::Get().FreshDataFolder();
    Engine::File::WriteAllTextAtomic((folder / Prefs::kFileName).string(), Fuzzing::Text(data, size));
    for (const char* key : {"a", "Music", "Sound", "Vibration", ""}) {
        Prefs::GetInt(key, 1);
        Prefs::GetFloat(key, 1.0f);
        Prefs::GetString(key, "x");
        Prefs::HasKey(key);
    }
    Prefs::SetInt("Music", 1);
    Prefs::SetFloat("Sound", 0.5f);
    Prefs::SetString("Name", "x");
    Prefs::DeleteKey("a");
    try {
        Prefs::Save();
    } catch (const Engine::IOException&) {
    }
    return 0;
}
