#pragma once

#include <string>
#include <utility>

namespace Engine {

// An authored reference to an asset of the keyed store, written {"asset": "key"} in
// content files. It holds only the key: loading is the asset store's business, so a
// reference can be read, cloned and printed without touching the store.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& key() const noexcept { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    // True when a key was authored.
    bool IsSet() const noexcept { return !_key.empty(); }

    friend bool operator==(const AssetReference& a, const AssetReference& b) { return a._key == b._key; }

private:
    std::string _key;
};

}  // namespace Engine
