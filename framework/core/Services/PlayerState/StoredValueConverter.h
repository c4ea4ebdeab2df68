#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>

// Declares the conversions of a record kept by the player-state store, with its members
// written in the order given here (the order of the record's declaration):
//     struct Progress { std::vector<int> _unlockedAirplanesIds; int _currentAirplaneConfigId = 0;
//                       ZELVANE_STORED_RECORD(Progress, _unlockedAirplanesIds, _currentAirplaneConfigId) };
// NLOHMANN_DEFINE_TYPE_INTRUSIVE converts through the library's plain JSON value, whose
// objects sort their members: such records are still stored, members alphabetically.
#define ZELVANE_STORED_RECORD(Type, ...)                                                          \
    friend void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                  \
    }                                                                                             \
    friend void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))                \
    }

namespace KalvoraGames::Core {

// How a value kept by the player-state store turns into JSON and back. The store keeps
// member order (nlohmann::ordered_json); a type converts through the library's
// to_json/from_json for nlohmann::ordered_json (ZELVANE_STORED_RECORD), else through those
// for nlohmann::json. A std::shared_ptr<T> is written as the T it points to (null as null)
// and read back as a new T.
template <class T>
struct StoredValueConverter {
    static nlohmann::ordered_json ToJson(const T& value) {
        if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
            return nlohmann::ordered_json(value);
        } else {
            return nlohmann::ordered_json(nlohmann::json(value));
        }
    }
    static T FromJson(const nlohmann::ordered_json& json) {
        if constexpr (requires { json.get<T>(); }) {
            return json.get<T>();
        } else {
            return nlohmann::json(json).get<T>();
        }
    }
};

template <class T>
struct StoredValueConverter<std::shared_ptr<T>> {
    static nlohmann::ordered_json ToJson(const std::shared_ptr<T>& value) {
        return value ? StoredValueConverter<std::remove_const_t<T>>::ToJson(*value)
                     : nlohmann::ordered_json(nullptr);
    }
    static std::shared_ptr<T> FromJson(const nlohmann::ordered_json& json) {
        if (json.is_null()) {
            return nullptr;
        }
        return std::make_shared<T>(StoredValueConverter<std::remove_const_t<T>>::FromJson(json));
    }
};

}  // namespace KalvoraGames::Core
