/*
 * Supplies the sample database shared by the config table tests, once as JSON and once as the
 * schemas the code expects. The two descriptions must agree on table ids, field names, field ids
 * and kinds, because loading refuses a mismatch, so a change in one needs the same change in the
 * other. Tests also rely on the order of tables, fields and rows by index. Both functions build a
 * new value on each call, so a test may damage its copy freely.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ConfigTables/ConfigTableSchema.h"

namespace ConfigFixture {

// Two small tables: "Planes" with one field of every value kind, and "Hangars" that
// planes relate to. Ids are short, readable hex numbers.
inline constexpr const char* kPlanesId = "000000000000000000000000000000a1";
// Used both as the id of the Hangars table and as the relation target in the Planes schema.
inline constexpr const char* kHangarsId = "000000000000000000000000000000b1";

// Dereferences the parse result unchecked, so it is only for well-formed literals of 32 hex
// digits.
inline Engine::ConfigId Id(const char* hex) {
    return *Engine::ConfigId::Parse(hex);
}

inline nlohmann::json Database() {
    using nlohmann::json;
    // north has no id, so loading derives one, while south carries its own; this covers both ways
    // a row gets its id. Lists are spelled with json::array because nlohmann json reads a braced
    // list of string-led pairs as an object.
    json hangars = {
        {"name", "Hangars"},
        {"id", kHangarsId},
        {"fields",
         json::array({{{"name", "name"}, {"id", "000000000000000000000000000000b2"}, {"kind", "name"}}})},
        {"rows",
         json::array({{{"name", "north"}}, {{"name", "south"}, {"id", "0000000000000000000000000000c0de"}}})},
    };
    // The rows vary on purpose-relevant points: row 0 and row 2 share the name jet, ranges come as
    // object or array, and curve keys come as pairs or as time and value. Speed mixes whole and
    // fractional numbers, and the middle row has no hangar.
    json planes = {
        {"name", "Planes"},
        {"id", kPlanesId},
        {"fields", json::array({
                       {{"name", "name"}, {"id", "000000000000000000000000000000a2"}, {"kind", "name"}},
                       {{"name", "Key"}, {"id", "000000000000000000000000000000a3"}, {"kind", "string"}},
                       {{"name", "Speed"}, {"id", "000000000000000000000000000000a4"}, {"kind", "float"}},
                       {{"name", "Active"}, {"id", "000000000000000000000000000000a5"}, {"kind", "bool"}},
                       {{"name", "Range"}, {"id", "000000000000000000000000000000a6"}, {"kind", "vector2"}},
                       {{"name", "Curve"}, {"id", "000000000000000000000000000000a7"}, {"kind", "curve"}},
                       {{"name", "Hangar"},
                        {"id", "000000000000000000000000000000a8"},
                        {"kind", "relation"},
                        {"table", "Hangars"}},
                   })},
        {"rows", json::array({
                     {{"name", "jet"},
                      {"Key", "Jet_View"},
                      {"Speed", 40},
                      {"Active", true},
                      {"Range", {{"x", 0.5}, {"y", 2}}},
                      {"Curve", json::array({json::array({0, 0}), json::array({1, 2})})},
                      {"Hangar", "south"}},
                     {{"name", "prop"},
                      {"Key", "Prop_View"},
                      {"Speed", 25.5},
                      {"Active", false},
                      {"Range", {1, 3}},
                      {"Curve", json::array({{{"time", 0}, {"value", 1}}})},
                      {"Hangar", nullptr}},
                     {{"name", "jet"},
                      {"Key", "Second_Jet"},
                      {"Speed", 60},
                      {"Active", true},
                      {"Range", {0, 1}},
                      {"Curve", json::array()},
                      {"Hangar", "south"}},
                 })},
    };
    // Planes comes before the Hangars table it relates to, so a relation can only be resolved once
    // both tables are read. Tests address them as tables 0 and 1.
    return {{"tables", json::array({planes, hangars})}};
}

// The last entry of each field is the target table's id and stays empty except for Hangar. The
// JSON names that target as Hangars, whereas the schema holds its id.
inline std::vector<Engine::ConfigTableSchema> Schemas() {
    using Kind = Engine::ConfigFieldKind;
    return {
        {"Planes",
         Id(kPlanesId),
         {{"name", Id("000000000000000000000000000000a2"), Kind::Name, {}},
          {"Key", Id("000000000000000000000000000000a3"), Kind::String, {}},
          {"Speed", Id("000000000000000000000000000000a4"), Kind::Float, {}},
          {"Active", Id("000000000000000000000000000000a5"), Kind::Bool, {}},
          {"Range", Id("000000000000000000000000000000a6"), Kind::Vector2, {}},
          {"Curve", Id("000000000000000000000000000000a7"), Kind::Curve, {}},
          {"Hangar", Id("000000000000000000000000000000a8"), Kind::Relation, Id(kHangarsId)}},
         nullptr},
        {"Hangars",
         Id(kHangarsId),
         {{"name", Id("000000000000000000000000000000b2"), Kind::Name, {}}},
         nullptr},
    };
}

}  // namespace ConfigFixture
