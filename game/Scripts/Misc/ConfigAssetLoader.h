#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Assets/AssetStore.h"
#include "engine/Assets/KeyedAssetStore.h"
#include "engine/Serialization/AssetReference.h"
#include "engine/Serialization/Json.h"
#include "game/Scripts/GameException.h"

namespace KalvoraGames::Zelvane {

// Reads the configuration asset behind an authored reference of a scene component, at once,
// from the program's keyed store. A reference left empty, an unknown key or a broken file
// throws GameException naming the component's field and the cause.
class ConfigAssetLoader {
public:
    template <class T>
    static std::shared_ptr<T> Load(const Engine::AssetReference& reference, const std::string& field) {
        return Read(reference, field, [](Engine::AssetStore& store, const std::string& key) {
            return std::make_shared<T>(store.LoadConfig<T>(key));
        });
    }

    // The document and the file it came from, for readers of their own.
    struct Document {
        Engine::Json Json;
        std::string File;
    };
    static Document LoadDocument(const Engine::AssetReference& reference, const std::string& field) {
        return Read(reference, field, [](Engine::AssetStore& store, const std::string& key) {
            return Document{store.LoadConfigJson(key), store.catalog().FullPath(store.Entry(key))};
        });
    }

private:
    template <class Reader>
    static std::invoke_result_t<Reader, Engine::AssetStore&, const std::string&> Read(
        const Engine::AssetReference& reference, const std::string& field, Reader read) {
        if (!reference.IsSet()) {
            throw GameException(field + ": no configuration asset is set");
        }
        try {
            Engine::AssetStore store(Engine::KeyedAssetStore::Main()->catalog());
            return read(store, reference.key());
        } catch (const std::exception& error) {
            throw GameException(field + ": '" + reference.key() + "': " + error.what());
        }
    }
};

}  // namespace KalvoraGames::Zelvane
