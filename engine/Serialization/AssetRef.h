#pragma once

#include <string>
#include <utility>

#include "engine/Serialization/AssetReference.h"

namespace Engine {

// An asset reference that states the kind of asset it expects (a prefab, a text, a
// configuration type). The type is documentation for readers and a parameter for typed
// loads; the stored form is the key alone, like AssetReference.
template <class T>
class AssetRef : public AssetReference {
public:
    using AssetType = T;

    AssetRef() = default;
    explicit AssetRef(std::string key) : AssetReference(std::move(key)) {}
};

}  // namespace Engine
