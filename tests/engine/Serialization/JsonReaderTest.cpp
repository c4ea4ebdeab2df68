/*
 * Reads JSON into structs through their Visit methods and checks both the values and the errors.
 * Settings has one field for each supported kind, and ReadSettings gives the tests a fresh
 * instance, so what the JSON leaves out shows its default. Wrong input is covered by a table of
 * cases that run through one parameterised test, which examines the file, the path and the wording
 * of the exception. Misspelt keys are not errors but console warnings, so they are tested
 * separately with a captured console.
 */
#include "engine/Serialization/JsonReader.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"
#include "engine/Serialization/AssetRef.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/ConsoleCapture.h"

namespace JsonReaderTests {

using Engine::Json;

// The values have gaps, so a number read as a position in the list would not match: 3 must give
// Race, although Race is the second entry.
enum class EMode { Idle = 0, Race = 3, Finish = 7 };

struct Lap {
    int number = 0;
    float time = 0.0f;
    void Visit(Engine::FieldVisitor& v) {
        v("number", number);
        v("time", time);
    }
};

// Many defaults differ from zero, so a field that was skipped can be told from one that was
// wrongly reset.
struct Settings {
    bool enabled = true;
    int count = 5;
    std::int64_t big = 0;
    unsigned short small = 1;
    float speed = 2.5f;
    double precise = 0.0;
    std::string label = "default";
    EMode mode = EMode::Idle;
    EMode namedMode = EMode::Idle;
    Engine::Vector2 size{1.0f, 1.0f};
    Engine::Vector3 offset{0.0f, 0.0f, 0.0f};
    Engine::Vector2Int cell{0, 0};
    Engine::Quaternion rotation = Engine::Quaternion::identity();
    Engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Rect area{};
    Engine::Bounds box{};
    // Settings is still an incomplete type at this point, so AssetRef has to compile without
    // knowing the asset type's layout. The tests look at the key only.
    Engine::AssetRef<Settings> model;
    Lap best;
    std::vector<Lap> laps;
    std::array<float, 3> weights{1.0f, 1.0f, 1.0f};
    std::optional<int> limit = 4;

    void Visit(Engine::FieldVisitor& v) {
        v("enabled", enabled);
        v("count", count);
        v("big", big);
        v("small", small);
        // The key in the JSON differs from the member's name here; error paths and warnings use
        // the key.
        v("_speed", speed);
        v("precise", precise);
        v("label", label);
        v("mode", mode);
        // With a name table the field is written as text, and a number such as 5 is refused. The
        // field above has no table and is read from its number.
        v("namedMode", namedMode, {{EMode::Idle, "Idle"}, {EMode::Race, "Race"}, {EMode::Finish, "Finish"}});
        v("size", size);
        v("offset", offset);
        v("cell", cell);
        v("rotation", rotation);
        v("tint", tint);
        v("area", area);
        v("box", box);
        v("model", model);
        v("best", best);
        v("laps", laps);
        v("weights", weights);
        v("limit", limit);
    }
};

// The last argument is the path the reader starts from, which is why errors and warnings below
// begin with "fields.". Exceptions from the reader pass through to the caller.
Settings ReadSettings(const Json& fields) {
    Settings settings;
    Engine::JsonReader(fields, "level.json", "fields").Read(settings);
    return settings;
}

TEST(JsonReaderTest, MissingFieldsKeepTheirDefaults) {
    Settings settings = ReadSettings(Json::parse(R"({"count": 9})"));
    EXPECT_EQ(settings.count, 9);
    EXPECT_TRUE(settings.enabled);
    EXPECT_FLOAT_EQ(settings.speed, 2.5f);
    EXPECT_EQ(settings.label, "default");
    EXPECT_EQ(settings.weights[2], 1.0f);
    // An absent key leaves the optional at 4. That differs from an explicit null, which empties
    // it, as the next test shows.
    EXPECT_EQ(settings.limit, 4);
    EXPECT_TRUE(settings.laps.empty());
}

TEST(JsonReaderTest, ReadsEveryFieldKind) {
    // Some values are picked for their range or form: 9000000000 does not fit in 32 bits, "_speed"
    // is a whole number read into a float, and the first lap leaves out its time.
    Settings s = ReadSettings(Json::parse(R"({
        "enabled": false, "count": -3, "big": 9000000000, "small": 7, "_speed": 12, "precise": 0.125,
        "label": "Lap", "mode": 3, "namedMode": "Finish",
        "size": [2, 3], "offset": [1, 2, 3], "cell": [4, -5],
        "rotation": [0, 90, 0], "tint": "#FF000080", "area": [1, 2, 30, 40],
        "box": {"center": [0, 1, 0], "size": [2, 4, 6]},
        "model": {"asset": "Plane_01"},
        "best": {"number": 2, "time": 31.5},
        "laps": [{"number": 1}, {"number": 2, "time": 3.5}],
        "weights": [0.5, 0.25, 0],
        "limit": null
    })"));
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.count, -3);
    EXPECT_EQ(s.big, 9000000000LL);
    EXPECT_EQ(s.small, 7);
    EXPECT_FLOAT_EQ(s.speed, 12.0f);
    EXPECT_DOUBLE_EQ(s.precise, 0.125);
    EXPECT_EQ(s.label, "Lap");
    EXPECT_EQ(s.mode, EMode::Race);
    EXPECT_EQ(s.namedMode, EMode::Finish);
    EXPECT_EQ(s.size, Engine::Vector2(2.0f, 3.0f));
    EXPECT_EQ(s.offset, Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(s.cell, Engine::Vector2Int(4, -5));
    // Three numbers are taken as Euler angles in degrees; four would be taken as the quaternion's
    // components.
    EXPECT_EQ(s.rotation, Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FLOAT_EQ(s.tint.r, 1.0f);
    // The last two hex digits are the alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s.tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s.area, Engine::Rect(1.0f, 2.0f, 30.0f, 40.0f));
    EXPECT_EQ(s.box.size(), Engine::Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(s.model.key(), "Plane_01");
    EXPECT_EQ(s.best.number, 2);
    EXPECT_FLOAT_EQ(s.best.time, 31.5f);
    ASSERT_EQ(s.laps.size(), 2u);
    // Defaults hold for list elements too: a lap without a time keeps the 0 its struct starts
    // with.
    EXPECT_FLOAT_EQ(s.laps[0].time, 0.0f);
    EXPECT_FLOAT_EQ(s.laps[1].time, 3.5f);
    EXPECT_EQ(s.weights, (std::array<float, 3>{0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(s.limit.has_value());
}

TEST(JsonReaderTest, QuaternionAcceptsComponentsAndNormalisesThem) {
    // The length of this quaternion is 2, so dividing by it turns w from 2 into 1 and gives the
    // identity. A length of 0 cannot be divided by and is among the error cases below.
    Settings s = ReadSettings(Json::parse(R"({"rotation": [0, 0, 0, 2]})"));
    EXPECT_EQ(s.rotation, Engine::Quaternion::identity());
    EXPECT_FLOAT_EQ(s.rotation.w, 1.0f);
}

// One faulty document: the JSON text, the path the error must name exactly, and a fragment its
// message must contain.
struct BadCase {
    const char* fields;
    const char* path;
    const char* expected;
};

class JsonReaderErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonReaderErrorTest, WrongShapeNamesFilePathAndExpectation) {
    const BadCase& bad = GetParam();
    // Caught by hand because EXPECT_THROW would check the type alone, while the test needs the
    // exception's file, path and message.
    try {
        ReadSettings(Json::parse(bad.fields));
        FAIL() << "no error for " << bad.fields;
    } catch (const Engine::SerializationException& error) {
        EXPECT_EQ(error.file(), "level.json");
        EXPECT_EQ(error.path(), bad.path);
        EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos) << error.what();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with file and path in that order.
        EXPECT_EQ(std::string(error.what()).rfind("level.json: " + std::string(bad.path) + ": ", 0), 0u)
            << error.what();
    }
}

// The out-of-range cases sit where a plain conversion would hide the mistake: 65536 cut to 16 bits
// is 0, and 4294967296 cut to 32 bits is 0, which would pass as Idle. 3000000000 is above the int
// limit of 2147483647, and 1e39 is above the largest float, about 3.4e38. The nested cases check
// that the path grows on the way down, as in fields.laps[1].time for the second lap.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderErrorTest,
    ::testing::Values(
        BadCase{R"({"_speed": "fast"})", "fields._speed", "expected a number, found the string \"fast\""},
        BadCase{R"({"count": 1.5})", "fields.count", "expected an integer"},
        BadCase{R"({"count": 3000000000})", "fields.count", "between"},
        BadCase{R"({"enabled": 1})", "fields.enabled", "true or false"},
        BadCase{R"({"offset": [1, 2]})", "fields.offset", "3 numbers [x, y, z]"},
        BadCase{R"({"cell": [1, 2.5]})", "fields.cell", "2 integers"},
        BadCase{R"({"rotation": [0, 0, 0, 0]})", "fields.rotation", "non-zero length"},
        BadCase{R"({"tint": "#GG0000"})", "fields.tint", "colour"},
        BadCase{R"({"namedMode": "Fly"})", "fields.namedMode", "one of Idle, Race, Finish"},
        BadCase{R"({"namedMode": 5})", "fields.namedMode", "one of Idle, Race, Finish"},
        BadCase{R"({"model": "Plane_01"})", "fields.model", "{\"asset\": \"key\"}"},
        BadCase{R"({"laps": [{"number": 1}, {"time": "x"}]})", "fields.laps[1].time", "a number"},
        BadCase{R"({"weights": [1, 2]})", "fields.weights", "an array of 3 elements"},
        BadCase{R"({"best": [1]})", "fields.best", "expected an object"},
        BadCase{R"({"box": {"center": [0, 0, 0], "size": [1]}})", "fields.box.size", "3 numbers"},
        // Values the field's type cannot hold are refused, not wrapped or made infinite.
        BadCase{R"({"small": 65536})", "fields.small",
                "expected an integer between 0 and 65535, found 65536"},
        BadCase{R"({"small": -1})", "fields.small", "between 0 and 65535"},
        BadCase{R"({"mode": 4294967296})", "fields.mode", "outside the enumeration's range"},
        BadCase{R"({"offset": [0, 1e39, 0]})", "fields.offset", "in the float range, found 1e+39"},
        BadCase{R"({"tint": [1, 1, -1e300]})", "fields.tint", "in the float range"},
        BadCase{R"({"_speed": 1e300})", "fields._speed", "in the float range"},
        BadCase{R"({"label": 7, "x": 0})", "fields.label", "expected a string"}));

TEST(JsonReaderTest, ReferencesNeedAResolver) {
    struct WithRef {
        Engine::Ref<Engine::Object> target;
        void Visit(Engine::FieldVisitor& v) { v("target", target); }
    } value;
    const Json fields = Json::parse(R"({"target": {"ref": "plane"}})");
    // The reader is given a document and a file name but nothing that could turn the id "plane"
    // into an object, so it must throw instead of leaving the reference empty.
    EXPECT_THROW(Engine::JsonReader(fields, "config.json").Read(value), Engine::SerializationException);
}

TEST(JsonReaderTest, UnknownFieldsAreWarnedAboutWithTheirPath) {
    // The capture has to exist before the read, since the warnings are issued while reading.
    Testing::ConsoleCapture console;
    ReadSettings(Json::parse(R"({"_sped": 3, "best": {"numbr": 1}})"));
    EXPECT_TRUE(console.Contains(Engine::LogType::Warning, "level.json: fields._sped: unknown field"));
    EXPECT_TRUE(console.Contains(Engine::LogType::Warning, "level.json: fields.best.numbr: unknown field"));
    // Exactly two: each misspelt key is reported once, and the many fields missing from this
    // document cause no warning.
    EXPECT_EQ(console.Count(Engine::LogType::Warning), 2u);
}

TEST(JsonReaderTest, ANonObjectIsRejectedUpFront) {
    EXPECT_THROW(ReadSettings(Json::parse("[1, 2]")), Engine::SerializationException);
}

}  // namespace JsonReaderTests
