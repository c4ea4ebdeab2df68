/*
 * Turns a parameter value into text and compares two values by content. ToString picks the text by
 * the held kind through TextOf, which calls MapText for a map; MapText calls ToString on each
 * entry, so nested maps are written recursively.
 */
#include "analytics/Core/ParameterValue.h"

#include <iterator>
#include <type_traits>

#include <fmt/format.h>

#include "analytics/Core/ParameterMap.h"

namespace KalvoraGames::AnalyticService {

namespace {

std::string MapText(const ParameterMap& map) {
    std::string text = "{";
    bool first = true;
    // A map with n = 45 and s = "x" gives {"n":45,"s":"x"}: only texts get quotes, numbers and
    // booleans go in bare.
    for (const auto& [key, value] : map) {
        text += first ? "\"" : ",\"";
        text += key;
        text += "\":";
        text += value.IsString() ? "\"" + value.ToString() + "\"" : value.ToString();
        first = false;
    }
    return text + "}";
}

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(std::int32_t value) const { return fmt::format("{}", value); }
    std::string operator()(std::int64_t value) const { return fmt::format("{}", value); }
    // fmt's default float form is the shortest text that reads back to the same value.
    std::string operator()(float value) const { return fmt::format("{}", value); }
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const ParameterValue::Map& value) const { return value ? MapText(*value) : "{}"; }
};

}  // namespace

// Copies of this value share the one map, which is const so that no holder changes it for the
// others.
ParameterValue::ParameterValue(ParameterMap value)
    : _value(std::make_shared<const ParameterMap>(std::move(value))) {}

std::string ParameterValue::ToString() const {
    return std::visit(TextOf{}, _value);
}

void ParameterValue::AppendText(std::string& text) const {
    std::visit(
        [&text]<typename T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                text += value;
            } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                // Formats straight into the buffer, without a temporary string. Booleans are kept
                // out because fmt would write "true" where TextOf writes "True".
                fmt::format_to(std::back_inserter(text), "{}", value);
            } else {
                text += TextOf{}(value);
            }
        },
        _value);
}

void ParameterValue::SetText(std::string_view text) {
    if (auto* held = std::get_if<std::string>(&_value)) {
        held->assign(text);
    } else {
        _value = std::string(text);
    }
}

bool operator==(const ParameterValue& a, const ParameterValue& b) {
    const auto* mapA = a.TryGet<ParameterValue::Map>();
    const auto* mapB = b.TryGet<ParameterValue::Map>();
    if (mapA && mapB) {
        // Equal pointers, two null ones included, settle it at once. Otherwise both must be set,
        // and the entries are compared in order: {a: 1, b: 2} differs from {b: 2, a: 1}.
        if (*mapA == *mapB) {
            return true;
        }
        return *mapA && *mapB &&
               static_cast<const OrderedMap<std::string, ParameterValue>&>(**mapA) ==
                   static_cast<const OrderedMap<std::string, ParameterValue>&>(**mapB);
    }
    // A 32-bit 1 and a 64-bit 1 differ here, since the variant compares kinds first.
    return a._value == b._value;
}

}  // namespace KalvoraGames::AnalyticService
