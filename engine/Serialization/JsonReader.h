#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/Json.h"
#include "engine/Serialization/ReferenceResolver.h"

namespace Engine {

// Loads visited fields from a JSON object. A field the object does not mention keeps its
// current (default) value; a value of the wrong shape throws SerializationException naming
// the file, the JSON path of the value and what was expected. Authored keys that no field
// takes are reported as console warnings when the object is finished (typos in content).
//
// Shapes: numbers, booleans and strings as themselves; Vector2/3/4 and the Int vectors as
// arrays [x, y(, z(, w))]; Quaternion as Euler degrees [x, y, z] (rotated z, then x, then y)
// or as components [x, y, z, w]; Color as [r, g, b(, a)] (0..1, alpha 1 when left out) or
// "#RRGGBB(AA)"; Rect as [x, y, width, height]; Bounds as {"center": [..], "size": [..]};
// enumerations as their number, or as a name of the name table when one is given;
// references as {"ref": "id"} or {"ref": "id", "component": "TypeName"}; asset references
// as {"asset": "key"}; structs as objects; sequences as arrays; null clears a reference,
// an asset reference or an optional.
class JsonReader final : public FieldVisitor {
public:
    // `node` must outlive the reader. `path` is the JSON path of `node` inside `file`.
    // Without a resolver, references are an error (configuration assets have none).
    JsonReader(const Json& node, std::string file, std::string path = "",
               const ReferenceResolver* resolver = nullptr);

    // Reads every visited field of the target, then reports unknown keys.
    template <class T>
    void Read(T& target) {
        target.Visit(*this);
        Finish();
    }
    // Reports the keys of the top object that no visited field took.
    void Finish();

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
    void Refuse(const char* name, const std::string& problem) override;
    bool BeginStruct(const char* name) override;
    void EndStruct() override;
    bool BeginArray(const char* name, std::size_t& size, bool fixedSize) override;
    void BeginElement(std::size_t index) override;
    void EndElement() override;
    void EndArray() override;
    bool BeginOptional(const char* name, bool& present) override;
    void EndOptional() override;

private:
    struct Frame {
        const Json* node;
        std::string path;
        bool checksKeys;  // an object whose unknown keys are reported
        std::set<std::string> seen;
    };
    struct Found {
        const Json* value = nullptr;  // null when the field is not authored
        std::string path;
    };

    Found Lookup(const char* name);
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const;
    [[noreturn]] void Expected(const Found& found, const std::string& what) const;
    void ReportUnknownKeys(const Frame& frame) const;
    std::vector<double> Numbers(const Found& found, std::size_t minCount, std::size_t maxCount,
                                const std::string& what) const;
    std::vector<int> Integers(const Found& found, std::size_t count, const std::string& what) const;

    std::string _file;
    const ReferenceResolver* _resolver;
    std::vector<Frame> _frames;
};

}  // namespace Engine
