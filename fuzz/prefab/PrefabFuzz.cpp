// A prefab file as the asset store reads it: parsed and built inactive, then destroyed.
// Clean failure: SerializationException naming the file.
#include <string>

#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SceneFile.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::FuzzEngine::Get();
    static Engine::Scene& scene = Engine::SceneManager::CreateScene("Fuzz");
    Engine::SceneManager::SetActiveScene(scene);
    try {
        const auto document = Engine::JsonText::Parse(Fuzzing::Text(data, size), "fuzz.json");
        auto prefab = Engine::SceneFile::BuildPrefab(document, "fuzz.json");
        Engine::DestroyImmediate(prefab);
    } catch (const Engine::SerializationException&) {
    }
    return 0;
}
