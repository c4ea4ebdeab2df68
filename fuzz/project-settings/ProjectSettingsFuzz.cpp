// "project.json" as the engine reads it at start-up. Clean failure: SerializationException
// naming the file and the field.
#include <fstream>
#include <string>

#include "engine/Assets/ProjectSettings.h"
#include "engine/Serialization/SerializationException.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = Fuzzing::FuzzEngine::Get().FreshDataFolder();
    std::ofstream(folder / Engine::ProjectSettings::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const auto settings = Engine::ProjectSettings::Load(folder.string());
        settings.Collides(0, 1);
        settings.LayerIndex("Default");
    } catch (const Engine::SerializationException&) {
    }
    return 0;
}
