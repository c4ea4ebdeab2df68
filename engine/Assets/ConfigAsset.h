#pragma once

#include <string>
#include <utility>

#include "engine/Core/Object.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/JsonReader.h"

namespace Engine {

// A configuration asset of the keyed asset store: the authored document, read into a typed
// configuration (a struct with defaults and a Visit) on demand. Its name is the file's stem.
class ConfigAsset final : public Object {
public:
    ConfigAsset(std::string name, std::string file, Json document)
        : Object(std::move(name)), _file(std::move(file)), _document(std::move(document)) {}

    const Json& document() const noexcept { return _document; }
    // The file the document came from, for messages.
    const std::string& file() const noexcept { return _file; }

    // A T with its defaults overwritten by the authored fields; throws SerializationException
    // naming the file and the field for a field of the wrong shape.
    template <class T>
    T Read() const {
        T config{};
        JsonReader(_document, _file).Read(config);
        return config;
    }

private:
    std::string _file;
    Json _document;
};

}  // namespace Engine
