/*
 * Turns a JSON document into live scene objects. One Builder serves one document: Create walks the
 * tree depth first, making objects and components, recording their ids and queueing each
 * component's "fields" node, and ReadFields then works through that queue with the Builder itself
 * resolving ids. The queue points into the document, so the document must stay alive and unchanged
 * until ReadFields is done, and ReadFields must follow the last Create. Wrong shapes found here
 * are thrown through Builder::Fail, while unknown members only give a console warning. A prefab
 * additionally starts deactivated, gets its active flag at the end and is destroyed when building
 * throws.
 */
#include "engine/Serialization/SceneFile.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/LayerMask.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/JsonReader.h"
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/ReferenceResolver.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

// The authored pose of an object's Transform.
struct TransformFields {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    void Visit(FieldVisitor& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// An empty path is the document itself, so no leading dot appears: Join("", "name") gives "name",
// Join("objects[2]", "name") gives "objects[2].name".
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}
std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Words for error messages. Integer, unsigned and floating-point values are separate kinds to the
// JSON library and all reach the default.
std::string Shape(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        default:
            return "a number";
    }
}

// State for building a single document. Ids, queued fields and the first object pile up across
// Create calls and are never reset, so each document needs a fresh Builder.
class Builder final : public ReferenceResolver {
public:
    explicit Builder(std::string file) : _file(std::move(file)) {}

    std::shared_ptr<Object> Find(const std::string& id) const override {
        // The map is complete only after every Create has returned. A lookup made earlier would
        // miss ids that come later in the document.
        auto it = _ids.find(id);
        return it == _ids.end() ? nullptr : it->second.object;
    }

    // Pass 1: the object, its components and its children, without fields.
    std::shared_ptr<SceneObject> Create(const Json& node, const std::string& path, Transform* parent,
                                        bool deactivateFirst, std::size_t depth = 1) {
        // A top-level object has depth 1, its children 2. The test comes before anything is
        // created, so it also bounds this function's recursion.
        if (depth > kMaxObjectDepth) {
            Fail(path, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        if (!node.is_object()) {
            Fail(path, "expected an object, found " + Shape(node));
        }
        WarnUnknownKeys(node, path,
                        {"name", "id", "layer", "tag", "active", "transform", "components", "children"});

        std::string name = SceneObject::kDefaultName;
        if (auto it = node.find("name"); it != node.end()) {
            name = Expect<std::string>(*it, Join(path, "name"), "a string");
        }
        auto object = SceneObject::Create(name, parent);
        // Done before any component is attached, so the whole tree below is assembled under an
        // inactive root. Children are created with false because only the root needs this.
        if (deactivateFirst) {
            object->SetActive(false);
        }
        // The recursion is parent first, so for a prefab this is its root. It is stored before the
        // remaining members are checked, so BuildPrefab can destroy the tree if one of them fails.
        if (!_root) {
            _root = object;
        }
        if (auto it = node.find("id"); it != node.end()) {
            AddId(Expect<std::string>(*it, Join(path, "id"), "a string"), object, Join(path, "id"));
        }
        if (auto it = node.find("layer"); it != node.end()) {
            auto layerPath = Join(path, "layer");
            // Range-checked as a 64-bit number: 4294967296 must not wrap to layer 0.
            const std::int64_t layer = it->is_number_integer() ? it->get<std::int64_t>() : -1;
            // Anything that is not an integer, such as 6.5 or "6", has become -1 and fails here
            // with the same message as a number out of range. The range test runs before the cast,
            // so the cast to int loses nothing.
            if (layer < 0 || layer > 31 || !LayerMask::IsValidLayer(static_cast<int>(layer))) {
                Fail(layerPath, "expected a layer number 0..31, found " + JsonText::Excerpt(*it));
            }
            object->SetLayer(static_cast<int>(layer));
        }
        if (auto it = node.find("tag"); it != node.end()) {
            object->SetTag(Expect<std::string>(*it, Join(path, "tag"), "a string"));
        }
        if (auto it = node.find("transform"); it != node.end()) {
            TransformFields pose;
            // No resolver is passed: a pose holds no references, so it can be read at once instead
            // of waiting for the second pass.
            JsonReader(*it, _file, Join(path, "transform")).Read(pose);
            Transform& transform = object->transform();
            transform.SetLocalPosition(pose.position);
            transform.SetLocalRotation(pose.rotation);
            transform.SetLocalScale(pose.scale);
        }
        if (auto it = node.find("components"); it != node.end()) {
            const auto listPath = Join(path, "components");
            if (!it->is_array()) {
                Fail(listPath, "expected an array of components, found " + Shape(*it));
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                AddComponent(*object, (*it)[i], Index(listPath, i));
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            const auto listPath = Join(path, "children");
            if (!it->is_array()) {
                Fail(listPath, "expected an array of objects, found " + Shape(*it));
            }
            for (std::size_t i = 0; i < it->size(); ++i) {
                Create((*it)[i], Index(listPath, i), &object->transform(), false, depth + 1);
            }
        }
        // Handled after components and children are in place. The prefab root's flag is only
        // remembered, because activating it here would come before its fields are read;
        // BuildPrefab applies it later.
        if (auto it = node.find("active"); it != node.end()) {
            bool active = Expect<bool>(*it, Join(path, "active"), "true or false");
            if (deactivateFirst) {
                _rootActive = active;
            } else {
                object->SetActive(active);
            }
        }
        return object;
    }

    // Pass 2: the fields of every component, now that every id is known.
    void ReadFields() {
        // Runs in the order components were created: an object's own components first, then those
        // of its children. Passing `this` lets the reader look up ids through Find.
        for (const auto& pending : _pending) {
            JsonReader(*pending.fields, _file, pending.path, this).Read(*pending.component);
        }
    }

    const std::shared_ptr<SceneObject>& root() const { return _root; }
    bool rootActive() const { return _rootActive; }

    // Public because BuildScene reports problems with the document before any object exists. An
    // empty path leaves the path out of the message.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw SerializationException(_file, path, problem);
    }

private:
    // What an id stands for, with the place it was first given so that a duplicate can be reported
    // against it.
    struct IdEntry {
        std::shared_ptr<Object> object;
        std::string path;
    };
    // Owns neither pointer: `fields` refers to a node inside the caller's document, and
    // `component` is expected to live on through the object it was attached to.
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string path;
    };

    // Checks the JSON kind without converting, so 5 is not accepted as a string nor 1 as a
    // boolean. A new T needs its own branch: without one `ok` stays false and every value is
    // rejected.
    template <class T>
    T Expect(const Json& value, const std::string& path, const std::string& what) const {
        bool ok = false;
        if constexpr (std::is_same_v<T, std::string>) {
            ok = value.is_string();
        } else if constexpr (std::is_same_v<T, bool>) {
            ok = value.is_boolean();
        }
        if (!ok) {
            Fail(path, "expected " + what + ", found " + JsonText::Excerpt(value));
        }
        return value.get<T>();
    }

    void WarnUnknownKeys(const Json& node, const std::string& path,
                         std::initializer_list<const char*> known) const {
        for (const auto& [key, value] : node.items()) {
            bool isKnown = false;
            for (const char* name : known) {
                isKnown = isKnown || key == name;
            }
            if (!isKnown) {
                Console::Warning(_file + ": " + Join(path, JsonText::Shorten(key)) +
                                 ": unknown member (ignored)");
            }
        }
    }

    // Objects and components share one id space, so a component may not reuse the id of an object.
    void AddId(const std::string& id, std::shared_ptr<Object> object, const std::string& path) {
        if (id.empty()) {
            Fail(path, "expected a non-empty id");
        }
        // When the id is taken, emplace keeps the first entry and `it` points to it, so the
        // message can name both places: `path` for the repeat, the stored path for the original.
        auto [it, added] = _ids.emplace(id, IdEntry{std::move(object), path});
        if (!added) {
            Fail(path,
                 "duplicate id '" + JsonText::Shorten(id) + "' (first given at " + it->second.path + ")");
        }
    }

    void AddComponent(SceneObject& object, const Json& node, const std::string& path) {
        if (!node.is_object()) {
            Fail(path, "expected a component {\"type\": ..., \"fields\": {...}}, found " + Shape(node));
        }
        WarnUnknownKeys(node, path, {"type", "id", "enabled", "fields"});
        auto typeIt = node.find("type");
        if (typeIt == node.end()) {
            Fail(path, "a component needs a \"type\"");
        }
        const auto typePath = Join(path, "type");
        const auto typeName = Expect<std::string>(*typeIt, typePath, "a type name");
        // Both spellings are refused because every object already has its Transform, which Create
        // fills from the "transform" member.
        if (typeName == "Transform" || typeName == "Engine.Transform") {
            Fail(typePath, "the Transform is authored in the object's \"transform\" member");
        }
        std::string problem;
        // An empty result means the name could not be resolved, with the reason left in `problem`.
        // Checking first means Create is called only with a name that resolves.
        if (ComponentRegistry::Resolve(typeName, &problem).empty()) {
            Fail(typePath, problem);
        }
        auto component = ComponentRegistry::Create(typeName);
        // Set before attaching, so the component joins its object with the authored flag already
        // in place.
        if (auto it = node.find("enabled"); it != node.end()) {
            component->SetEnabled(Expect<bool>(*it, Join(path, "enabled"), "true or false"));
        }
        object.AddComponent(component);
        if (auto it = node.find("id"); it != node.end()) {
            AddId(Expect<std::string>(*it, Join(path, "id"), "a string"), component, Join(path, "id"));
        }
        // Only the location of the fields is queued, since they may name ids not yet recorded. A
        // component without this member is not queued and keeps the values it was created with.
        if (auto it = node.find("fields"); it != node.end()) {
            if (!it->is_object()) {
                Fail(Join(path, "fields"), "expected an object of fields, found " + Shape(*it));
            }
            _pending.push_back({component.get(), &*it, Join(path, "fields")});
        }
    }

    // Each object level takes two levels of JSON (the object, its "children" array), so no
    // parsed file reaches this; a document built in memory may.
    static constexpr std::size_t kMaxObjectDepth = JsonText::kMaxDepth / 2;

    std::string _file;
    std::unordered_map<std::string, IdEntry> _ids;
    std::vector<PendingFields> _pending;
    std::shared_ptr<SceneObject> _root;
    // Stays true when the prefab leaves out "active".
    bool _rootActive = true;
};

}  // namespace

Json SceneFile::Read(const std::string& path) {
    return JsonText::ReadFile(path);
}

void SceneFile::BuildScene(const Json& document, const std::string& file) {
    Builder builder(file);
    if (!document.is_object() || !document.contains("objects")) {
        builder.Fail("", "expected a scene {\"objects\": [...]}, found " + Shape(document));
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            Console::Warning(file + ": " + JsonText::Shorten(key) + ": unknown member (ignored)");
        }
    }
    const Json& objects = document["objects"];
    if (!objects.is_array()) {
        builder.Fail("objects", "expected an array of objects, found " + Shape(objects));
    }
    // Nothing is deactivated here, so each object's own "active" flag takes effect within Create.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        builder.Create(objects[i], Index("objects", i), nullptr, false);
    }
    // Called once after the loop, not per object, so that objects[0] can refer to an id given in
    // objects[5].
    builder.ReadFields();
}

void SceneFile::LoadScene(const std::string& path) {
    // The temporary document lives until this full expression ends, which covers the pointers into
    // it that the Builder queues.
    BuildScene(Read(path), path);
}

std::shared_ptr<SceneObject> SceneFile::BuildPrefab(const Json& document, const std::string& file,
                                                    Transform* parent) {
    Builder builder(file);
    try {
        // The empty path makes messages start at the member itself, such as "components[0].type",
        // since a prefab document is the object.
        auto root = builder.Create(document, "", parent, true);
        builder.ReadFields();
        // Must come after ReadFields: activating earlier would start components whose fields are
        // still unread.
        root->SetActive(builder.rootActive());
        return root;
    } catch (...) {
        // There is no root when Create failed before making one, for example because the document
        // is an array or "name" is a number. The original exception is then passed on unchanged.
        if (builder.root()) {
            DestroyImmediate(builder.root());
        }
        throw;
    }
}

std::shared_ptr<SceneObject> SceneFile::LoadPrefab(const std::string& path, Transform* parent) {
    return BuildPrefab(Read(path), path, parent);
}

}  // namespace Engine
