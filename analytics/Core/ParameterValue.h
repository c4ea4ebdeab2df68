#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace KalvoraGames::AnalyticService {

class ParameterMap;

// The "object" of an analytics parameter: null, a boolean, a 32- or 64-bit integer, a float,
// a double, a text, or a nested parameter map (the packing formatter's single entry). The
// kind is what the caller gave; nothing converts between kinds.
class ParameterValue {
public:
    using Map = std::shared_ptr<const ParameterMap>;
    using Variant =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Map>;

    ParameterValue() = default;
    ParameterValue(std::nullptr_t) {}
    ParameterValue(bool value) : _value(value) {}
    ParameterValue(std::int32_t value) : _value(value) {}
    ParameterValue(std::int64_t value) : _value(value) {}
    ParameterValue(float value) : _value(value) {}
    ParameterValue(double value) : _value(value) {}
    ParameterValue(std::string value) : _value(std::move(value)) {}
    ParameterValue(const char* value) : _value(std::string(value)) {}
    ParameterValue(Map value) : _value(std::move(value)) {}
    ParameterValue(ParameterMap value);

    bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(_value); }
    bool IsString() const noexcept { return std::holds_alternative<std::string>(_value); }
    // Null when the value is not of that kind.
    template <typename T>
    const T* TryGet() const noexcept {
        return std::get_if<T>(&_value);
    }
    const Variant& Get() const noexcept { return _value; }

    // The value's default text: "" for null, "True"/"False", integers in decimal, floats and
    // doubles in their shortest round-trip form (45 gives "45", 0.5 gives "0.5"), texts as
    // they are, a map as a compact JSON-like object of these texts.
    std::string ToString() const;
    // Appends ToString's text to `text`.
    void AppendText(std::string& text) const;
    // Becomes that text, in the room of the text held before when there is one.
    void SetText(std::string_view text);

    // Same kind and equal value; maps compare by content.
    friend bool operator==(const ParameterValue& a, const ParameterValue& b);

private:
    Variant _value;
};

}  // namespace KalvoraGames::AnalyticService
