/*
 * Turns a pipeline's JSON into a list of ready renderer features. Factories enter a process-wide
 * table by type name; Load looks each entry's type up there, makes the feature, reads its settings
 * and calls Create, keeping the document's order. FromContent wraps this for callers that must go
 * on without a pipeline: a failure is logged and gives null.
 */
#include "engine/Rendering/RenderPipelineAsset.h"

#include <unordered_map>

#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/ScriptableRendererFeature.h"
#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

// A local static, because registrations run from static initialisers, whose order across source
// files is not fixed; a plain global might not be constructed when the first one runs.
std::unordered_map<std::string, RenderPipelineAsset::Factory>& Factories() {
    static std::unordered_map<std::string, RenderPipelineAsset::Factory> factories;
    return factories;
}

}  // namespace

// A later registration under the same name replaces the earlier one. The constant result lets the
// macro run this call as a static's initialiser.
bool RenderPipelineAsset::RegisterFeature(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

RenderPipelineAsset RenderPipelineAsset::Load(const Json& document, const std::string& file) {
    RenderPipelineAsset asset;
    if (!document.is_object()) {
        throw SerializationException(file, "", "expected an object");
    }
    const auto features = document.find("rendererFeatures");
    if (features == document.end()) {
        return asset;
    }
    if (!features->is_array()) {
        throw SerializationException(file, "rendererFeatures", "expected an array of renderer features");
    }
    // One bad entry fails the whole load: the exception leaves no partial asset behind for the
    // caller.
    for (std::size_t i = 0; i < features->size(); ++i) {
        const Json& entry = (*features)[i];
        const std::string path = "rendererFeatures[" + std::to_string(i) + "]";
        // An entry that is not an object gets end() here, and the check below stops before it
        // would dereference it.
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            throw SerializationException(file, path + ".type", "expected the renderer feature's type name");
        }
        const auto factory = Factories().find(type->get<std::string>());
        if (factory == Factories().end()) {
            throw SerializationException(
                file, path + ".type",
                "unknown renderer feature '" + JsonText::Shorten(type->get<std::string>()) + "'");
        }
        auto feature = factory->second();
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            JsonReader(*fields, file, path + ".fields").Read(*feature);
        }
        feature->Create();
        asset._features.push_back(std::move(feature));
    }
    return asset;
}

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::FromContent(const std::string& key) {
    try {
        std::string file;
        const Json document = KeyedAssetStore::Main()->LoadConfigJsonNow(key, file);
        return std::make_shared<RenderPipelineAsset>(Load(document, file));
    } catch (const std::exception& error) {
        Console::Error("The render pipeline '" + key +
                       "' cannot be loaded; pictures are drawn without its features: " + error.what());
        return nullptr;
    }
}

// The list itself is kept, so the asset still holds its features after they are disposed.
void RenderPipelineAsset::Dispose() {
    for (const auto& feature : _features) {
        feature->Dispose(true);
    }
}

}  // namespace Engine
