/*
 * Copies fields by visiting the original and then the copy with two visitors that share a tape.
 * The first pass appends values, sequence sizes and optional flags; the second reads them back in
 * the same order and writes them into the copy, sending non-null references through the remap
 * function when there is one. Both sides must therefore visit the same kinds of fields in the same
 * order, and a difference in entry type or count throws. Install hands this copying, with creation
 * through the registry, to the component cloner.
 */
#include "engine/Serialization/FieldCloner.h"

#include <any>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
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
#include "engine/Scene/ComponentCloner.h"
#include "engine/Serialization/ComponentRegistry.h"

namespace Engine {
namespace {

// The original's fields in visiting order: leaf values, and the shape of structs, sequences
// (their sizes) and optionals (whether present), so the copy can be walked in step.
using Tape = std::vector<std::any>;

// The wrappers give references, sizes and flags entry types of their own, so a size is not
// accepted where an integer field is expected. The shared pointer also keeps the target alive
// while the tape exists.
struct ReferenceValue {
    std::shared_ptr<Object> target;
};
struct SizeValue {
    std::size_t size;
};
struct PresentValue {
    bool present;
};

// Each value is stored under its exact type, since playback casts without conversion: an int entry
// cannot be read as a 64-bit one. A vector of ints holding 4 and 7 becomes three entries: size 2,
// then 4, then 7.
class Recorder final : public FieldVisitor {
public:
    explicit Recorder(Tape& tape) : _tape(tape) {}

    void Field(const char*, bool& v) override { _tape.emplace_back(v); }
    void Field(const char*, int& v) override { _tape.emplace_back(v); }
    void Field(const char*, std::int64_t& v) override { _tape.emplace_back(v); }
    void Field(const char*, float& v) override { _tape.emplace_back(v); }
    void Field(const char*, double& v) override { _tape.emplace_back(v); }
    void Field(const char*, std::string& v) override { _tape.emplace_back(v); }
    void Field(const char*, Vector2& v) override { _tape.emplace_back(v); }
    void Field(const char*, Vector3& v) override { _tape.emplace_back(v); }
    void Field(const char*, Vector4& v) override { _tape.emplace_back(v); }
    void Field(const char*, Vector2Int& v) override { _tape.emplace_back(v); }
    void Field(const char*, Vector3Int& v) override { _tape.emplace_back(v); }
    void Field(const char*, Quaternion& v) override { _tape.emplace_back(v); }
    void Field(const char*, Color& v) override { _tape.emplace_back(v); }
    void Field(const char*, Rect& v) override { _tape.emplace_back(v); }
    void Field(const char*, Bounds& v) override { _tape.emplace_back(v); }
    void EnumField(const char*, std::int64_t& v, std::span<const EnumName>) override {
        _tape.emplace_back(v);
    }
    void Reference(const char*, RefField& field) override { _tape.emplace_back(ReferenceValue{field.Get()}); }
    void Asset(const char*, AssetReference& field) override { _tape.emplace_back(field); }
    bool BeginStruct(const char*) override { return true; }
    void EndStruct() override {}
    // Leaves size as it came, so the dispatcher's resize keeps the original vector unchanged.
    bool BeginArray(const char*, std::size_t& size, bool) override {
        _tape.emplace_back(SizeValue{size});
        return true;
    }
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndArray() override {}
    // An absent optional adds just this flag; its content is not visited and leaves no entry.
    bool BeginOptional(const char*, bool& present) override {
        _tape.emplace_back(PresentValue{present});
        return true;
    }
    void EndOptional() override {}

private:
    Tape& _tape;
};

class Player final : public FieldVisitor {
public:
    Player(const Tape& tape, const FieldCloner::Remap& remap) : _tape(tape), _remap(remap) {}

    void Field(const char* n, bool& v) override { v = Next<bool>(n); }
    void Field(const char* n, int& v) override { v = Next<int>(n); }
    void Field(const char* n, std::int64_t& v) override { v = Next<std::int64_t>(n); }
    void Field(const char* n, float& v) override { v = Next<float>(n); }
    void Field(const char* n, double& v) override { v = Next<double>(n); }
    void Field(const char* n, std::string& v) override { v = Next<std::string>(n); }
    void Field(const char* n, Vector2& v) override { v = Next<Vector2>(n); }
    void Field(const char* n, Vector3& v) override { v = Next<Vector3>(n); }
    void Field(const char* n, Vector4& v) override { v = Next<Vector4>(n); }
    void Field(const char* n, Vector2Int& v) override { v = Next<Vector2Int>(n); }
    void Field(const char* n, Vector3Int& v) override { v = Next<Vector3Int>(n); }
    void Field(const char* n, Quaternion& v) override { v = Next<Quaternion>(n); }
    void Field(const char* n, Color& v) override { v = Next<Color>(n); }
    void Field(const char* n, Rect& v) override { v = Next<Rect>(n); }
    void Field(const char* n, Bounds& v) override { v = Next<Bounds>(n); }
    void EnumField(const char* n, std::int64_t& v, std::span<const EnumName>) override {
        v = Next<std::int64_t>(n);
    }
    void Reference(const char* n, RefField& field) override {
        auto target = Next<ReferenceValue>(n).target;
        // A null target skips the remap and is passed on as null. The remap itself is tested
        // because calling an empty std::function throws, and the template overload of Copy passes
        // an empty one by default.
        if (target && _remap) {
            target = _remap(target);
        }
        field.TrySet(target);
    }
    void Asset(const char* n, AssetReference& field) override { field = Next<AssetReference>(n); }
    bool BeginStruct(const char*) override { return true; }
    void EndStruct() override {}
    // For a vector, the size set here is what the dispatcher resizes to before visiting elements.
    // A fixed array cannot be resized, so a recorded size of 3 against an array of 4 throws before
    // any element is read.
    bool BeginArray(const char* n, std::size_t& size, bool fixedSize) override {
        auto recorded = Next<SizeValue>(n).size;
        if (fixedSize && recorded != size) {
            Mismatch(n);
        }
        size = recorded;
        return true;
    }
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndArray() override {}
    bool BeginOptional(const char* n, bool& present) override {
        present = Next<PresentValue>(n).present;
        return true;
    }
    void EndOptional() override {}

    bool AtEnd() const { return _next == _tape.size(); }

private:
    // Mismatch does not return, so the range test protects the indexing and the null test protects
    // the dereference. The pointer form of any_cast yields null for another type instead of
    // throwing, which lets the error name the field.
    template <class T>
    T Next(const char* name) {
        if (_next >= _tape.size()) {
            Mismatch(name);
        }
        const T* value = std::any_cast<T>(&_tape[_next++]);
        if (value == nullptr) {
            Mismatch(name);
        }
        return *value;
    }

    // Array elements and the content of an optional are visited under a null name, hence the
    // placeholder.
    [[noreturn]] static void Mismatch(const char* name) {
        throw InvalidOperationException(
            std::string("FieldCloner: the copy visits its fields differently from the "
                        "original (at '") +
            (name != nullptr ? name : "<element>") + "')");
    }

    const Tape& _tape;
    const FieldCloner::Remap& _remap;
    std::size_t _next = 0;
};

}  // namespace

void FieldCloner::Copy(const std::function<void(FieldVisitor&)>& visitOriginal,
                       const std::function<void(FieldVisitor&)>& visitCopy, const Remap& remap) {
    Tape tape;
    Recorder recorder(tape);
    // The recording is finished before the copy is touched. A mismatch found during playback
    // leaves the fields already played written in the copy.
    visitOriginal(recorder);
    Player player(tape, remap);
    visitCopy(player);
    // Next cannot notice leftover entries: with 3 recorded and 2 read it succeeds each time, and
    // this test throws.
    if (!player.AtEnd()) {
        throw InvalidOperationException("FieldCloner: the copy visits fewer fields than the original");
    }
}

void FieldCloner::CopyComponent(Component& original, Component& copy, const Remap& remap) {
    // Even a base and a derived type are refused, as their Visit functions may list different
    // fields.
    if (typeid(original) != typeid(copy)) {
        throw ArgumentException("FieldCloner: cannot copy a " + RuntimeTypeName(original) + " onto a " +
                                RuntimeTypeName(copy));
    }
    Copy([&](FieldVisitor& v) { original.Visit(v); }, [&](FieldVisitor& v) { copy.Visit(v); }, remap);
}

void FieldCloner::Install() {
    ComponentCloner cloner;
    cloner.create = [](const Component& original) { return ComponentRegistry::CreateLike(original); };
    cloner.copy = [](Component& original, Component& copy, const ComponentCloner::Remap& remap) {
        CopyComponent(original, copy, remap);
    };
    ComponentCloner::Set(std::move(cloner));
}

}  // namespace Engine
