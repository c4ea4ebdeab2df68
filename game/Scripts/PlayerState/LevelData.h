#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Scripts/PlayerState/RecordJson.h"

namespace KalvoraGames::Zelvane {

// The saved level: the number of the level to play, never wrapped. JSON {"LevelId":1}; a
// missing member reads as 0. A LevelId that is not a whole number of int's range is refused
// as the JSON library refuses a value of the wrong kind.
struct LevelData {
    int LevelId = 0;

    LevelData() = default;
    explicit LevelData(int levelId) : LevelId(levelId) {}

    bool operator==(const LevelData& other) const = default;

    template <class BasicJsonType>
    friend void to_json(BasicJsonType& json, const LevelData& data) {
        json = BasicJsonType::object();
        json["LevelId"] = data.LevelId;
    }
    template <class BasicJsonType>
    friend void from_json(const BasicJsonType& json, LevelData& data) {
        data = LevelData();
        if (const BasicJsonType* levelId = RecordJson::Member(json, "LevelId")) {
            data.LevelId = ReadLevelId(*levelId);
        }
    }

private:
    template <class BasicJsonType>
    static int ReadLevelId(const BasicJsonType& value) {
        if (!value.is_number_integer()) {
            throw nlohmann::detail::type_error::create(
                302, std::string("LevelId must be an integer number, but is ") + value.type_name(), &value);
        }
        const bool fits = value.is_number_unsigned()
                              ? value.template get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : value.template get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    value.template get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            throw nlohmann::detail::out_of_range::create(406, "LevelId is out of range: " + value.dump(),
                                                         &value);
        }
        return value.template get<int>();
    }
};

}  // namespace KalvoraGames::Zelvane
