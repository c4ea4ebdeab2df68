#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Serialization/AssetReference.h"
#include "engine/Serialization/TypedRefField.h"

namespace Engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Vector2Int;
struct Vector3Int;
struct Quaternion;
struct Color;
struct Rect;
struct Bounds;

// One entry of an enumeration's name table: how a value is written in content files.
struct EnumName {
    std::int64_t value;
    std::string_view name;
};

// Visits the authored fields of a component, configuration asset or nested struct.
// A type lists its fields once:
//
//     void Visit(Engine::FieldVisitor& v) override { v("_speed", _speed); v("Spline", _spline); }
//
// and every visitor (the JSON reader, the JSON writer, the cloner) walks that list.
// The templated call operator sorts each field into one of the virtual hooks below.
// Accepted field types: bool, integral types (int and std::int64_t natively, others
// through std::int64_t), float, double, std::string, enumerations (as their number, or
// as a name when a name table is passed), the math types, Ref<T> to scene objects and
// components, AssetReference / AssetRef<T>, structs with a `void Visit(FieldVisitor&)`
// member, and std::vector, std::array and std::optional of any of these.
//
// Names: a null name means "the current value" - an array element or the content of an
// optional - rather than a named member of the enclosing object.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(const char* name, T& field) {
        Dispatch(name, field);
    }

    // An enumeration written by name: v("_mode", _mode, {{EMode::A, "A"}, {EMode::B, "B"}}).
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const char* name, E& field, std::initializer_list<std::pair<E, std::string_view>> names) {
        std::vector<EnumName> table;
        table.reserve(names.size());
        for (const auto& [value, text] : names) {
            table.push_back({static_cast<std::int64_t>(value), text});
        }
        auto number = static_cast<std::int64_t>(field);
        EnumField(name, number, table);
        field = static_cast<E>(number);
    }

    // ---- hooks, one per field kind; a concrete visitor implements all of them ----
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, std::int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vector2& value) = 0;
    virtual void Field(const char* name, Vector3& value) = 0;
    virtual void Field(const char* name, Vector4& value) = 0;
    virtual void Field(const char* name, Vector2Int& value) = 0;
    virtual void Field(const char* name, Vector3Int& value) = 0;
    virtual void Field(const char* name, Quaternion& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, Rect& value) = 0;
    virtual void Field(const char* name, Bounds& value) = 0;
    // An enumeration as its number; `names` is empty when the type has no name table.
    virtual void EnumField(const char* name, std::int64_t& value, std::span<const EnumName> names) = 0;
    virtual void Reference(const char* name, RefField& field) = 0;
    virtual void Asset(const char* name, AssetReference& field) = 0;

    // A value the visited field cannot take (an integer outside its type, a spline of one
    // point): a reader refuses the file, naming the field; visitors that copy or print
    // values already held ignore it.
    virtual void Refuse(const char* name, const std::string& problem) {
        static_cast<void>(name);
        static_cast<void>(problem);
    }

    // A nested struct: when BeginStruct returns true the struct's own Visit runs and
    // EndStruct follows; false skips it (a reader with no value for it keeps the default).
    virtual bool BeginStruct(const char* name) = 0;
    virtual void EndStruct() = 0;
    // A sequence. `size` holds the current element count on entry; a reader replaces it
    // with the authored count (a fixed-size array must keep its size). When it returns
    // true each element is visited between BeginElement(i) and EndElement() under a null
    // name, then EndArray follows.
    virtual bool BeginArray(const char* name, std::size_t& size, bool fixedSize) = 0;
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndArray() = 0;
    // An optional value. `present` holds whether it has a value on entry; a reader
    // replaces it. When it returns true and `present` is set, the value is visited under
    // a null name, then EndOptional follows.
    virtual bool BeginOptional(const char* name, bool& present) = 0;
    virtual void EndOptional() = 0;

private:
    template <class T>
    struct IsRef : std::false_type {};
    template <class T>
    struct IsRef<Ref<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsArray : std::false_type {};
    template <class T, std::size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    template <class T>
    static constexpr bool kDirect =
        std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
        std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
        std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
        std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int> || std::is_same_v<T, Quaternion> ||
        std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Bounds>;

    template <class T>
    void Dispatch(const char* name, T& field) {
        if constexpr (kDirect<T>) {
            Field(name, field);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::int64_t>(field);
            EnumField(name, number, {});
            if (!Fits<std::underlying_type_t<T>>(number)) {
                Refuse(name, "the number " + std::to_string(number) + " is outside the enumeration's range");
                return;
            }
            field = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            auto number = static_cast<std::int64_t>(field);
            Field(name, number);
            if (!Fits<T>(number)) {
                Refuse(name, "expected an integer between " + std::to_string(std::numeric_limits<T>::min()) +
                                 " and " + std::to_string(std::numeric_limits<T>::max()) + ", found " +
                                 std::to_string(number));
                return;
            }
            field = static_cast<T>(number);
        } else if constexpr (IsRef<T>::value) {
            TypedRefField typed(field);
            Reference(name, typed);
        } else if constexpr (std::is_base_of_v<AssetReference, T>) {
            Asset(name, static_cast<AssetReference&>(field));
        } else if constexpr (IsVector<T>::value) {
            std::size_t size = field.size();
            if (BeginArray(name, size, false)) {
                field.resize(size);
                VisitElements(field);
                EndArray();
            }
        } else if constexpr (IsArray<T>::value) {
            std::size_t size = field.size();
            if (BeginArray(name, size, true)) {
                VisitElements(field);
                EndArray();
            }
        } else if constexpr (IsOptional<T>::value) {
            bool present = field.has_value();
            if (BeginOptional(name, present)) {
                if (!present) {
                    field.reset();
                } else {
                    if (!field) {
                        field.emplace();
                    }
                    Dispatch(nullptr, *field);
                }
                EndOptional();
            }
        } else if constexpr (requires(T & t, FieldVisitor & v) { t.Visit(v); }) {
            if (BeginStruct(name)) {
                field.Visit(*this);
                EndStruct();
            }
        } else {
            static_assert(sizeof(T) == 0, "FieldVisitor: unsupported field type");
        }
    }

    // Whether an integral type holds the number (types of up to 64 bits).
    template <class T>
    static bool Fits(std::int64_t number) {
        if constexpr (std::is_signed_v<T>) {
            return number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                   number <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        } else {
            return number >= 0 && static_cast<std::uint64_t>(number) <=
                                      static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
    }

    template <class Sequence>
    void VisitElements(Sequence& sequence) {
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            BeginElement(i);
            Dispatch(nullptr, sequence[i]);
            EndElement();
        }
    }
};

}  // namespace Engine
