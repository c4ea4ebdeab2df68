#pragma once

#include <deque>
#include <utility>

#include "engine/ConfigTables/ConfigField.h"

namespace Engine {

// A field holding one plain value per row (string, float, bool, 2-vector, curve, or the
// row name), in table order.
template <class T>
class ConfigValueField final : public ConfigField {
public:
    ConfigValueField(const ConfigTable& table, ConfigId id, std::string name, ConfigFieldKind kind)
        : ConfigField(table, id, std::move(name), kind) {}

    // The value at the row index; raises ConfigTableException outside the table.
    const T& Value(int index) const {
        CheckIndex(index, static_cast<int>(_values.size()));
        return _values[static_cast<std::size_t>(index)];
    }
    int Count() const { return static_cast<int>(_values.size()); }

    // Loading only: the value of the next row.
    void Append(T value) { _values.push_back(std::move(value)); }

private:
    // A deque, not a vector: values are handed out by reference, bool included.
    std::deque<T> _values;
};

}  // namespace Engine
