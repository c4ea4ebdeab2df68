/*
 * Fills a visited target from a parsed JSON object, using a stack of frames that tracks which node
 * is current. Each Field, Reference or Asset call resolves its name against the top frame through
 * Lookup, checks the shape and range of what it found, and assigns only after the checks pass. The
 * Begin calls that return true push a frame, so each needs its matching End call before the
 * parent's next field is visited. Lookup also records the names asked for, and the keys left over
 * become warnings in EndStruct and Finish. A failed check throws, leaving earlier fields assigned
 * and the open frames in place.
 */
#include "engine/Serialization/JsonReader.h"

#include <cmath>
#include <limits>

#include "engine/Core/Console.h"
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
#include "engine/Serialization/JsonText.h"
#include "engine/Serialization/SerializationException.h"

namespace Engine {
namespace {

// "a string \"abc\"", "an array of 2 elements", ... for messages.
std::string Describe(const Json& value) {
    // Strings are cut by Excerpt and containers are only summarised, so a message stays short
    // however large the wrong value is. The default case covers binary and discarded values.
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return std::string("the boolean ") + (value.get<bool>() ? "true" : "false");
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + value.dump();
        case Json::value_t::string: {
            return "the string " + JsonText::Excerpt(value);
        }
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size()) + " elements";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

// An empty parent path adds no dot: "speed" at the top of a file, but "weapon.speed" inside
// "weapon".
std::string JoinPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

// A component of the object whose full or short type name is `name`.
std::shared_ptr<Component> FindComponentByType(const SceneObject& object, const std::string& name) {
    // The first match in component order wins when several components share the type. The result
    // is null when none matches, which the caller turns into an error.
    for (const auto& component : object.components()) {
        if (RuntimeTypeName(*component) == name || RuntimeShortTypeName(*component) == name) {
            return component;
        }
    }
    return nullptr;
}

// Gives 0 to 15 for a digit in either case ('b' and 'B' are both 11) and -1 for any other
// character, so callers must test for a negative result before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// The bottom frame points at the caller's node without copying it. The path is moved into that
// frame only after the object check, because Fail still needs it there.
JsonReader::JsonReader(const Json& node, std::string file, std::string path,
                       const ReferenceResolver* resolver)
    : _file(std::move(file)), _resolver(resolver) {
    if (!node.is_object()) {
        Fail(path, "expected an object of fields, found " + Describe(node));
    }
    _frames.push_back({&node, std::move(path), true, {}});
}

// The bottom frame's set of seen names is complete only when the whole visit has returned. Called
// earlier, this would warn about fields that were still to be read.
void JsonReader::Finish() {
    ReportUnknownKeys(_frames.front());
}

void JsonReader::ReportUnknownKeys(const Frame& frame) const {
    // Array, element and optional frames check no keys themselves. An object inside one is opened
    // by BeginStruct with a null name, which pushes a checking frame for the same node, so its
    // keys are reported once.
    if (!frame.checksKeys || !frame.node->is_object()) {
        return;
    }
    for (const auto& [key, value] : frame.node->items()) {
        // The comparison is exact, so a key that differs only in case counts as unknown. The key
        // comes from the file and can be of any length, hence the shortening.
        if (!frame.seen.contains(key)) {
            Console::Warning(_file + ": " + JoinPath(frame.path, JsonText::Shorten(key)) +
                             ": unknown field (ignored)");
        }
    }
}

// Finds the value for a field and builds its path for messages. A null name means the current node
// itself, which is how array elements and the contents of optionals are read; it marks nothing as
// seen.
JsonReader::Found JsonReader::Lookup(const char* name) {
    Frame& frame = _frames.back();
    if (name == nullptr) {
        return {frame.node, frame.path};
    }
    std::string path = JoinPath(frame.path, name);
    // A named field needs an object to look in. If "items[2]" holds the number 5 and a field "id"
    // is asked for, the error names "items[2]", where the wrong value stands, and not
    // "items[2].id".
    if (!frame.node->is_object()) {
        Fail(frame.path,
             "expected an object with the field '" + std::string(name) + "', found " + Describe(*frame.node));
    }
    // Marked before the search, so the set holds every name asked for in this frame, whether or
    // not the file mentions it.
    frame.seen.insert(name);
    auto it = frame.node->find(name);
    if (it == frame.node->end()) {
        return {nullptr, std::move(path)};
    }
    return {&*it, std::move(path)};
}

void JsonReader::Fail(const std::string& path, const std::string& problem) const {
    throw SerializationException(_file, path, problem);
}

// Reads the found value to describe it, so callers must have handled the null case of an absent
// field first.
void JsonReader::Expected(const Found& found, const std::string& what) const {
    Fail(found.path, "expected " + what + ", found " + Describe(*found.value));
}

// Returns between minCount and maxCount doubles or throws, so callers may index up to minCount - 1
// without a check. Quaternion and Color pass 3 and 4 and then branch on the size.
std::vector<double> JsonReader::Numbers(const Found& found, std::size_t minCount, std::size_t maxCount,
                                        const std::string& what) const {
    const Json& value = *found.value;
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        Expected(found, what);
    }
    std::vector<double> numbers;
    for (const auto& element : value) {
        if (!element.is_number()) {
            Expected(found, what);
        }
        // Every consumer stores floats: 1e300 would become infinity.
        if (std::abs(element.get<double>()) > std::numeric_limits<float>::max()) {
            // Quotes the single element that is out of range, where the other failures describe
            // the whole array.
            Fail(found.path, "expected " + what + " in the float range, found " + JsonText::Excerpt(element));
        }
        numbers.push_back(element.get<double>());
    }
    return numbers;
}

std::vector<int> JsonReader::Integers(const Found& found, std::size_t count, const std::string& what) const {
    const Json& value = *found.value;
    // The exact count lets callers index the result directly: n[0] and n[1] for a count of 2.
    if (!value.is_array() || value.size() != count) {
        Expected(found, what);
    }
    std::vector<int> numbers;
    for (const auto& element : value) {
        if (!element.is_number_integer() || element.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            element.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Expected(found, what);
        }
        numbers.push_back(element.get<int>());
    }
    return numbers;
}

void JsonReader::Field(const char* name, bool& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // Only the two JSON literals pass; 0, 1 and "true" are refused.
    if (!found.value->is_boolean()) {
        Expected(found, "true or false");
    }
    value = found.value->get<bool>();
}

void JsonReader::Field(const char* name, int& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // True for signed and unsigned integers alike. A number written with a fraction or exponent,
    // such as 2.0, is parsed as floating point and refused, even when its value is whole.
    if (!found.value->is_number_integer()) {
        Expected(found, "an integer");
    }
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The parser stores non-negative integers as unsigned, so those are compared as unsigned. Read
    // as signed, 18446744073709551615 would turn into -1 and pass; compared this way it exceeds
    // 2147483647 and is refused.
    const bool inRange =
        found.value->is_number_unsigned()
            ? found.value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
            : found.value->get<std::int64_t>() >= kMin && found.value->get<std::int64_t>() <= kMax;
    if (!inRange) {
        Expected(found, "an integer between " + std::to_string(kMin) + " and " + std::to_string(kMax));
    }
    value = found.value->get<int>();
}

void JsonReader::Field(const char* name, std::int64_t& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // A value stored as signed fits by definition. Only an unsigned one can be too large, from
    // 9223372036854775808 upwards, and the conversion below would make it negative.
    if (!found.value->is_number_integer() ||
        (found.value->is_number_unsigned() &&
         found.value->get<std::uint64_t>() >
             static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
        Expected(found, "a 64-bit integer");
    }
    value = found.value->get<std::int64_t>();
}

void JsonReader::Field(const char* name, float& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // Integers count as numbers here, so 3 is as good as 3.0.
    if (!found.value->is_number()) {
        Expected(found, "a number");
    }
    double wide = found.value->get<double>();
    // Tested while still a double, because converting a double beyond the float range to float is
    // undefined behaviour. A value with more digits than a float holds is simply rounded.
    if (std::abs(wide) > std::numeric_limits<float>::max()) {
        Expected(found, "a number in the float range");
    }
    value = static_cast<float>(wide);
}

void JsonReader::Field(const char* name, double& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    if (!found.value->is_number()) {
        Expected(found, "a number");
    }
    // Integers are accepted too, but those beyond 2^53 may be rounded to the nearest double.
    value = found.value->get<double>();
}

void JsonReader::Field(const char* name, std::string& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // Null is refused as well: it does not stand for an empty string.
    if (!found.value->is_string()) {
        Expected(found, "a string");
    }
    value = found.value->get<std::string>();
}

void JsonReader::Field(const char* name, Vector2& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        // Numbers throws before the assignment, so a bad second element never leaves the vector
        // half written. The other vector overloads work the same way.
        auto n = Numbers(found, 2, 2, "an array of 2 numbers [x, y]");
        value = Vector2(static_cast<float>(n[0]), static_cast<float>(n[1]));
    }
}

void JsonReader::Field(const char* name, Vector3& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        auto n = Numbers(found, 3, 3, "an array of 3 numbers [x, y, z]");
        value = Vector3(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
    }
}

void JsonReader::Field(const char* name, Vector4& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        auto n = Numbers(found, 4, 4, "an array of 4 numbers [x, y, z, w]");
        value = Vector4(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                        static_cast<float>(n[3]));
    }
}

void JsonReader::Field(const char* name, Vector2Int& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        // Unlike the float vectors, whole numbers written as 1.0 are refused here.
        auto n = Integers(found, 2, "an array of 2 integers [x, y]");
        value = Vector2Int(n[0], n[1]);
    }
}

void JsonReader::Field(const char* name, Vector3Int& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        auto n = Integers(found, 3, "an array of 3 integers [x, y, z]");
        value = Vector3Int(n[0], n[1], n[2]);
    }
}

void JsonReader::Field(const char* name, Quaternion& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    const std::string what = "Euler degrees [x, y, z] or a quaternion [x, y, z, w]";
    auto n = Numbers(found, 3, 4, what);
    // The element count alone selects the form: [0, 90, 0] is taken as Euler angles, while [0, 0,
    // 0, 1] is taken as components.
    if (n.size() == 3) {
        value =
            Quaternion::Euler(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
        return;
    }
    // Components are scaled to unit length, so authored values need not be normalised: [0, 0, 0,
    // 2] has length 2 and becomes (0, 0, 0, 1). A length under 1e-6 gives no usable direction and
    // would make the divisions below meaningless.
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2] + n[3] * n[3]);
    if (length < 1e-6) {
        Fail(found.path, "expected a quaternion of non-zero length, found [0, 0, 0, 0]");
    }
    value = Quaternion(static_cast<float>(n[0] / length), static_cast<float>(n[1] / length),
                       static_cast<float>(n[2] / length), static_cast<float>(n[3] / length));
}

void JsonReader::Field(const char* name, Color& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    const std::string what = "a colour [r, g, b] or [r, g, b, a] (0..1) or \"#RRGGBB\" / \"#RRGGBBAA\"";
    if (found.value->is_string()) {
        const auto text = found.value->get<std::string>();
        // The two accepted lengths leave 6 or 8 digits after the '#', always whole pairs, so
        // text[i + 1] in the loop stays inside the string.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            Expected(found, what);
        }
        // Alpha starts at 1 because the six-digit form never reaches the fourth channel.
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
            int high = HexDigit(text[i]);
            int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                Expected(found, what);
            }
            // Maps a byte to 0..1. For "#FF8000", FF gives 255 / 255 = 1, 80 gives 8 * 16 + 0 =
            // 128 and so about 0.502, and 00 gives 0.
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        value = Color(channels[0], channels[1], channels[2], channels[3]);
        return;
    }
    auto n = Numbers(found, 3, 4, what);
    value = Color(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                  n.size() == 4 ? static_cast<float>(n[3]) : 1.0f);
}

void JsonReader::Field(const char* name, Rect& value) {
    auto found = Lookup(name);
    if (found.value != nullptr) {
        auto n = Numbers(found, 4, 4, "an array of 4 numbers [x, y, width, height]");
        value = Rect(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                     static_cast<float>(n[3]));
    }
}

void JsonReader::Field(const char* name, Bounds& value) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    const Json& node = *found.value;
    // No frame is pushed for this object, so stray keys would go unreported; requiring exactly two
    // members refuses them instead. The presence tests also guard the const lookups below, which
    // need an existing key.
    if (!node.is_object() || !node.contains("center") || !node.contains("size") || node.size() != 2) {
        Expected(found, "an object {\"center\": [x, y, z], \"size\": [x, y, z]}");
    }
    const std::string what = "an array of 3 numbers [x, y, z]";
    // The extended path lets an error point at the part that is wrong, such as "box.center" for a
    // field "box".
    auto center = Numbers({&node["center"], found.path + ".center"}, 3, 3, what);
    auto size = Numbers({&node["size"], found.path + ".size"}, 3, 3, what);
    value = Bounds(
        Vector3(static_cast<float>(center[0]), static_cast<float>(center[1]), static_cast<float>(center[2])),
        Vector3(static_cast<float>(size[0]), static_cast<float>(size[1]), static_cast<float>(size[2])));
}

void JsonReader::EnumField(const char* name, std::int64_t& value, std::span<const EnumName> names) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    // Without a name table there is nothing to match against, so integers are taken unchecked and
    // names cannot be used.
    if (names.empty()) {
        if (!found.value->is_number_integer()) {
            Expected(found, "an integer");
        }
        value = found.value->get<std::int64_t>();
        return;
    }
    // Both searches below fall through to the final error when nothing matches, and that error
    // lists these names in table order.
    std::string choices;
    for (const auto& entry : names) {
        choices += (choices.empty() ? "" : ", ") + std::string(entry.name);
    }
    if (found.value->is_string()) {
        const auto text = found.value->get<std::string>();
        for (const auto& entry : names) {
            if (entry.name == text) {
                value = entry.value;
                return;
            }
        }
    } else if (found.value->is_number_integer()) {
        // A number must belong to an entry of the table: with entries 0 and 1, the number 7 is
        // refused.
        const auto number = found.value->get<std::int64_t>();
        for (const auto& entry : names) {
            if (entry.value == number) {
                value = number;
                return;
            }
        }
    }
    Expected(found, "one of " + choices);
}

// Raises the caller's own problem at the place of the named field, or of the current node for a
// null name. It does not look the field up, so the field need not be in the file.
void JsonReader::Refuse(const char* name, const std::string& problem) {
    const Frame& frame = _frames.back();
    Fail(name == nullptr ? frame.path : JoinPath(frame.path, name), problem);
}

// Works in stages: null, then the shape, then the id through the resolver, then the named
// component if there is one. The field itself has the last word on whether the target fits.
void JsonReader::Reference(const char* name, RefField& field) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    const Json& node = *found.value;
    // Handled before the resolver is needed, so a null reference is accepted even where references
    // are not allowed.
    if (node.is_null()) {
        field.TrySet(nullptr);
        return;
    }
    const auto refIt = node.is_object() ? node.find("ref") : node.end();
    const auto componentIt = node.is_object() ? node.find("component") : node.end();
    // The member count refuses stray keys. {"ref": "a", "note": "x"} has two members but no
    // "component", so one is required and the check fails.
    const bool wellFormed = node.is_object() && refIt != node.end() && refIt->is_string() &&
                            node.size() == (componentIt == node.end() ? 1u : 2u) &&
                            (componentIt == node.end() || componentIt->is_string());
    if (!wellFormed) {
        Expected(
            found,
            "a reference {\"ref\": \"objectId\"} or {\"ref\": \"objectId\", \"component\": \"TypeName\"}");
    }
    const auto id = refIt->get<std::string>();
    if (_resolver == nullptr) {
        Fail(found.path,
             "references to scene objects are not allowed here (\"" + JsonText::Shorten(id) + "\")");
    }
    std::shared_ptr<Object> target = _resolver->Find(id);
    if (!target) {
        Fail(found.path,
             "dangling reference: no object or component has the id '" + JsonText::Shorten(id) + "'");
    }
    // Null when the id names a component. It keeps pointing at the object even after target is
    // replaced by one of its components, which the fallback further down relies on.
    auto* object = dynamic_cast<SceneObject*>(target.get());
    if (componentIt != node.end()) {
        const auto typeName = componentIt->get<std::string>();
        if (object == nullptr) {
            Fail(found.path, "'" + JsonText::Shorten(id) +
                                 "' is a component; \"component\" needs the id of a scene object");
        }
        auto component = FindComponentByType(*object, typeName);
        if (!component) {
            Fail(found.path, "the object '" + JsonText::Shorten(id) + "' has no component '" +
                                 JsonText::Shorten(typeName) + "'");
        }
        target = component;
    }
    if (field.TrySet(target)) {
        return;
    }
    // Only a reference without "component" gets the fallback. When a component was named and does
    // not fit, trying its siblings would quietly bind something the author did not ask for.
    if (object != nullptr && componentIt == node.end()) {
        // A reference to an object fills a component field with the object's first
        // component of the field's type, as dragging an object onto a field does.
        for (const auto& component : object->components()) {
            if (field.TrySet(component)) {
                return;
            }
        }
        Fail(found.path,
             "the object '" + JsonText::Shorten(id) + "' has no component of type " + field.TargetTypeName());
    }
    Fail(found.path, "'" + JsonText::Shorten(id) + "' is a " + RuntimeTypeName(*target) + ", expected " +
                         field.TargetTypeName());
}

void JsonReader::Asset(const char* name, AssetReference& field) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return;
    }
    const Json& node = *found.value;
    if (node.is_null()) {
        field.SetKey("");
        return;
    }
    // Exactly one member, a string under "asset". Only the form is checked here, not whether an
    // asset with that key exists.
    if (!node.is_object() || node.size() != 1 || !node.contains("asset") || !node["asset"].is_string()) {
        Expected(found, "an asset reference {\"asset\": \"key\"}");
    }
    field.SetKey(node["asset"].get<std::string>());
}

bool JsonReader::BeginStruct(const char* name) {
    auto found = Lookup(name);
    // A named field set to null is treated like an absent one, so the struct keeps its defaults.
    // With a null name, as for an array element, null goes on to the error below. False means no
    // frame was pushed, so EndStruct must not follow.
    if (found.value == nullptr || (name != nullptr && found.value->is_null())) {
        return false;
    }
    if (!found.value->is_object()) {
        Expected(found, "an object");
    }
    _frames.push_back({found.value, std::move(found.path), true, {}});
    return true;
}

// Reports before popping, because the frame owns the set of names seen in this object.
void JsonReader::EndStruct() {
    ReportUnknownKeys(_frames.back());
    _frames.pop_back();
}

// With fixedSize, size comes in as the required length and a different one throws. Otherwise its
// incoming value is ignored. In both cases it leaves as the length of the authored array, which
// the caller uses to visit the elements.
bool JsonReader::BeginArray(const char* name, std::size_t& size, bool fixedSize) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return false;
    }
    if (!found.value->is_array()) {
        Expected(found, fixedSize ? "an array of " + std::to_string(size) + " elements" : "an array");
    }
    if (fixedSize && found.value->size() != size) {
        Expected(found, "an array of " + std::to_string(size) + " elements");
    }
    size = found.value->size();
    _frames.push_back({found.value, std::move(found.path), false, {}});
    return true;
}

// The index must be below the size BeginArray gave, as the access is unchecked. The new frame is
// built completely before push_back can move the old ones, so reading the array's path through the
// reference is sound. Element 2 of "items" gets the path "items[2]".
void JsonReader::BeginElement(std::size_t index) {
    const Frame& array = _frames.back();
    _frames.push_back({&(*array.node)[index], array.path + "[" + std::to_string(index) + "]", false, {}});
}

void JsonReader::EndElement() {
    _frames.pop_back();
}

void JsonReader::EndArray() {
    _frames.pop_back();
}

// The result tells whether the field is authored, and present whether it holds a value. An
// authored null gives true with present false, and still pushes a frame, so EndOptional must
// follow whenever this returned true.
bool JsonReader::BeginOptional(const char* name, bool& present) {
    auto found = Lookup(name);
    if (found.value == nullptr) {
        return false;
    }
    present = !found.value->is_null();
    _frames.push_back({found.value, std::move(found.path), false, {}});
    return true;
}

// Nothing is reported here: an object held by the optional had its keys checked by its own
// EndStruct.
void JsonReader::EndOptional() {
    _frames.pop_back();
}

}  // namespace Engine
