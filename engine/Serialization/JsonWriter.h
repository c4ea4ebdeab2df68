#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/Json.h"

namespace Engine {

class SceneObject;

// Prints visited fields as a JSON object, in the shapes JsonReader reads (a quaternion as
// Euler degrees [x, y, z]; an enumeration with a name table as its name). References are
// written {"ref": id} with the id the `idOf` function gives the target object (its name by
// default), plus "component" with the component's full type name for component fields.
class JsonWriter final : public FieldVisitor {
public:
    using IdOf = std::function<std::string(const SceneObject&)>;

    explicit JsonWriter(IdOf idOf = {});

    template <class T>
    static Json Write(T& source, IdOf idOf = {}) {
        JsonWriter writer(std::move(idOf));
        source.Visit(writer);
        return writer.result();
    }

    const Json& result() const { return _root; }

    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, std::int64_t& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, double& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Vector2& value) override;
    void Field(const char* name, Vector3& value) override;
    void Field(const char* name, Vector4& value) override;
    void Field(const char* name, Vector2Int& value) override;
    void Field(const char* name, Vector3Int& value) override;
    void Field(const char* name, Quaternion& value) override;
    void Field(const char* name, Color& value) override;
    void Field(const char* name, Rect& value) override;
    void Field(const char* name, Bounds& value) override;
    void EnumField(const char* name, std::int64_t& value, std::span<const EnumName> names) override;
    void Reference(const char* name, RefField& field) override;
    void Asset(const char* name, AssetReference& field) override;
    bool BeginStruct(const char* name) override;
    void EndStruct() override;
    bool BeginArray(const char* name, std::size_t& size, bool fixedSize) override;
    void BeginElement(std::size_t index) override;
    void EndElement() override;
    void EndArray() override;
    bool BeginOptional(const char* name, bool& present) override;
    void EndOptional() override;

private:
    Json& Slot(const char* name);

    IdOf _idOf;
    Json _root = Json::object();
    // The values being filled; each is inside the one before it, and only the last one grows.
    std::vector<Json*> _stack;
};

}  // namespace Engine
