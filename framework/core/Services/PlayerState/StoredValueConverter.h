#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace KalvoraGames::Core {

// How a value kept by the player-state store turns into JSON and back. Records convert through
// the JSON library's to_json/from_json for nlohmann::json (NLOHMANN_DEFINE_TYPE_INTRUSIVE and
// friends); a std::shared_ptr<T> is written as the T it points to (null as null) and read back
// as a new T.
template <class T>
struct StoredValueConverter {
    static nlohmann::json ToJson(const T& value) { return nlohmann::json(value); }
    static T FromJson(const nlohmann::json& json) { return json.get<T>(); }
};

template <class T>
struct StoredValueConverter<std::shared_ptr<T>> {
    static nlohmann::json ToJson(const std::shared_ptr<T>& value) {
        return value ? StoredValueConverter<std::remove_const_t<T>>::ToJson(*value) : nlohmann::json(nullptr);
    }
    static std::shared_ptr<T> FromJson(const nlohmann::json& json) {
        if (json.is_null()) {
            return nullptr;
        }
        return std::make_shared<T>(StoredValueConverter<std::remove_const_t<T>>::FromJson(json));
    }
};

}  // namespace KalvoraGames::Core
