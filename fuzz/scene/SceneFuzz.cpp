// A scene file as the scene loader reads it: parsed, built (Awake and OnEnable included) and
// then replaced by the next. Clean failure: SerializationException naming the file.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets/ContentScenes.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Serialization/SerializationException.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& engine = Fuzzing::FuzzEngine::Get();
    static const auto content = [&] {
        const auto folder = engine.Root() / "content";
        std::filesystem::create_directories(folder / "scenes");
        Engine::ContentScenes::Install(folder.string());
        std::ofstream(folder / "scenes" / "Empty.json") << R"({"objects": []})";
        return folder;
    }();
    std::ofstream(content / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        Engine::SceneManager::LoadScene("Fuzz");
    } catch (const Engine::SerializationException&) {
    }
    Engine::SceneManager::LoadScene("Empty");
    return 0;
}
