#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <utility>

#include "engine/Serialization/FieldVisitor.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Audio {

// The shape every audio identifier shares: one text `Id`, which may be absent (Invalid).
// TSelf is the identifier type itself, so identifiers of different kinds never compare equal.
//  - A blank text (absent, empty or white space) is still stored, but logs a failed assertion.
//  - Equality compares the two texts ordinally; an absent text equals only an absent one (so an
//    empty identifier is not Invalid, though both are blank and hash to 0).
//  - The text form is Id itself ("" when absent).
template <class TSelf>
class AudioIdentifierBase {
public:
    std::optional<std::string> Id;

    AudioIdentifierBase() = default;
    explicit AudioIdentifierBase(std::optional<std::string> id,
                                 Base::LogCaller caller = std::source_location::current())
        : Id(std::move(id)) {
        Base::Log::Assert(IsValid(), "", std::move(caller));
    }

    // The absent identifier (the default value).
    static const TSelf Invalid;

    bool IsValid() const { return !IsBlank(Id); }

    const std::string& ToString() const {
        static const std::string empty;
        return Id ? *Id : empty;
    }

    // 0 for a blank text.
    std::size_t GetHashCode() const { return IsBlank(Id) ? 0 : std::hash<std::string>{}(*Id); }

    // True only for an identifier of exactly this type with an equal text.
    bool Equals(const std::any& other) const {
        const auto* same = std::any_cast<TSelf>(&other);
        return same != nullptr && same->Id == Id;
    }

    friend bool operator==(const TSelf& a, const TSelf& b) { return a.Id == b.Id; }

    void Visit(Engine::FieldVisitor& visitor) { visitor("Id", Id); }

private:
    static bool IsBlank(const std::optional<std::string>& text) {
        if (!text) {
            return true;
        }
        for (char c : *text) {
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
                return false;
            }
        }
        return true;
    }
};

template <class TSelf>
const TSelf AudioIdentifierBase<TSelf>::Invalid{};

}  // namespace KalvoraGames::Audio
