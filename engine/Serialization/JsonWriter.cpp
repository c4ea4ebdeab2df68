/*
 * Builds a JSON tree from visited fields, in the shapes JsonReader accepts. A stack of pointers
 * marks the node being filled: Slot picks the place for a value in the top node, and the Begin and
 * End calls move down and up. Each Begin must be closed before its parent gets another field,
 * because adding a member can move the parent's other members in memory and leave pointers to them
 * dangling.
 */
#include "engine/Serialization/JsonWriter.h"

#include <charconv>
#include <string>

#include "engine/Core/TypeName.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector3Int.h"
#include "engine/Math/Vector4.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {
namespace {

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1
// rather than 0.10000000149011612.
double Clean(float value) {
    // The shortest form of a float fits easily, as in "-1.1754944e-38". No terminator is written,
    // so result.ptr marks the end of the text.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::stod(std::string(buffer, result.ptr));
}

Json Floats(std::initializer_list<float> values) {
    Json array = Json::array();
    for (float v : values) {
        array.push_back(Clean(v));
    }
    return array;
}

}  // namespace

// The root stays at the bottom of the stack, so Slot has a node to work on before any Begin call.
JsonWriter::JsonWriter(IdOf idOf) : _idOf(std::move(idOf)) {
    _stack.push_back(&_root);
}

// A null name means the current node itself, as for array elements and optionals. Indexing a null
// node by name turns it into an object, so an element needs no preparation to take named fields.
Json& JsonWriter::Slot(const char* name) {
    Json& current = *_stack.back();
    return name == nullptr ? current : current[name];
}

void JsonWriter::Field(const char* name, bool& value) {
    Slot(name) = value;
}
void JsonWriter::Field(const char* name, int& value) {
    Slot(name) = value;
}
void JsonWriter::Field(const char* name, std::int64_t& value) {
    Slot(name) = value;
}
void JsonWriter::Field(const char* name, float& value) {
    Slot(name) = Clean(value);
}
void JsonWriter::Field(const char* name, double& value) {
    Slot(name) = value;
}
void JsonWriter::Field(const char* name, std::string& value) {
    Slot(name) = value;
}
void JsonWriter::Field(const char* name, Vector2& value) {
    Slot(name) = Floats({value.x, value.y});
}
void JsonWriter::Field(const char* name, Vector3& value) {
    Slot(name) = Floats({value.x, value.y, value.z});
}
void JsonWriter::Field(const char* name, Vector4& value) {
    Slot(name) = Floats({value.x, value.y, value.z, value.w});
}
void JsonWriter::Field(const char* name, Vector2Int& value) {
    Slot(name) = Json::array({value.x, value.y});
}
void JsonWriter::Field(const char* name, Vector3Int& value) {
    Slot(name) = Json::array({value.x, value.y, value.z});
}
void JsonWriter::Field(const char* name, Quaternion& value) {
    // Written as three angles, which the reader recognises by their number and passes to
    // Quaternion::Euler. The four components themselves are not stored.
    Vector3 euler = value.eulerAngles();
    Slot(name) = Floats({euler.x, euler.y, euler.z});
}
void JsonWriter::Field(const char* name, Color& value) {
    Slot(name) = Floats({value.r, value.g, value.b, value.a});
}
void JsonWriter::Field(const char* name, Rect& value) {
    Slot(name) = Floats({value.x, value.y, value.width, value.height});
}
void JsonWriter::Field(const char* name, Bounds& value) {
    Vector3 size = value.size();
    // Built apart and moved in whole, with just the two members the reader insists on.
    Json node = Json::object();
    node["center"] = Floats({value.center.x, value.center.y, value.center.z});
    node["size"] = Floats({size.x, size.y, size.z});
    Slot(name) = std::move(node);
}

void JsonWriter::EnumField(const char* name, std::int64_t& value, std::span<const EnumName> names) {
    // The first entry wins when two names share a value. A value without an entry, or an empty
    // table, falls through to the plain number.
    for (const auto& entry : names) {
        if (entry.value == value) {
            Slot(name) = std::string(entry.name);
            return;
        }
    }
    Slot(name) = value;
}

void JsonWriter::Reference(const char* name, RefField& field) {
    auto target = field.Get();
    Json& slot = Slot(name);
    if (!target) {
        slot = nullptr;
        return;
    }
    // Without an id function, the object's name serves as its id.
    auto idOf = [&](const SceneObject& object) { return _idOf ? _idOf(object) : object.name(); };
    if (auto* object = dynamic_cast<SceneObject*>(target.get())) {
        slot = Json{{"ref", idOf(*object)}};
    } else if (auto* component = dynamic_cast<Component*>(target.get());
               component && component->isAttached()) {
        slot = Json{{"ref", idOf(component->sceneObject())}, {"component", RuntimeTypeName(*component)}};
    } else {
        slot = nullptr;
    }
}

void JsonWriter::Asset(const char* name, AssetReference& field) {
    Json& slot = Slot(name);
    if (field.IsSet()) {
        slot = Json{{"asset", field.key()}};
    } else {
        slot = nullptr;
    }
}

bool JsonWriter::BeginStruct(const char* name) {
    Json& slot = Slot(name);
    // Assigned before any field is visited, so a struct without fields still appears as {}.
    slot = Json::object();
    _stack.push_back(&slot);
    return true;
}

void JsonWriter::EndStruct() {
    _stack.pop_back();
}

bool JsonWriter::BeginArray(const char* name, std::size_t& size, bool) {
    Json& slot = Slot(name);
    slot = Json::array();
    // All elements are created up front. Growing the array during the visit could move elements
    // whose addresses are on the stack. The caller's size must therefore be final here.
    for (std::size_t i = 0; i < size; ++i) {
        slot.push_back(nullptr);
    }
    _stack.push_back(&slot);
    return true;
}

// The index must be below the size given to BeginArray. The pointer targets the null placeholder,
// which the element's value then replaces.
void JsonWriter::BeginElement(std::size_t index) {
    _stack.push_back(&(*_stack.back())[index]);
}
void JsonWriter::EndElement() {
    _stack.pop_back();
}
void JsonWriter::EndArray() {
    _stack.pop_back();
}

bool JsonWriter::BeginOptional(const char* name, bool& present) {
    Json& slot = Slot(name);
    // Null stands unless the caller visits a value, which it does with a null name and so
    // overwrites this same slot. The frame is pushed either way, so EndOptional must follow even
    // for an empty optional.
    slot = nullptr;
    static_cast<void>(present);
    _stack.push_back(&slot);
    return true;
}

void JsonWriter::EndOptional() {
    _stack.pop_back();
}

}  // namespace Engine
