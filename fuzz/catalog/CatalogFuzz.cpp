// "catalog.json" as the keyed asset store reads it, then looked up by key and label.
// Clean failure: SerializationException naming the file and the field.
#include <string>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Serialization/JsonText.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = Fuzzing::FuzzEngine::Get().Root();
    try {
        const auto document = Engine::JsonText::Parse(Fuzzing::Text(data, size), "catalog.json");
        const auto catalog = Engine::AssetCatalog::Parse(document, "catalog.json", root.string());
        for (const auto& entry : catalog.entries()) {
            catalog.Find(entry.key);
            catalog.FullPath(entry);
        }
    } catch (const Engine::SerializationException&) {
    }
    return 0;
}
