/*
 * Writes a struct to JSON, reads the result into a second one and writes that again, so that
 * writer and reader are held to the same format. Both go through the same Visit methods, which
 * keeps the keys in step. A few printed values are also checked directly, because a shape that
 * both sides got wrong in the same way would survive the round trip.
 */
#include "engine/Serialization/JsonWriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Serialization/AssetReference.h"
#include "engine/Serialization/JsonReader.h"

namespace JsonWriterTests {

using Engine::Json;

enum class ESide { Left, Right };

// Serves as the list element, so the round trip also covers structs nested in an array.
struct Point {
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    float size = 1.0f;
    void Visit(Engine::FieldVisitor& v) {
        v("position", position);
        v("size", size);
    }
};

struct Track {
    std::string name;
    float width = 0.0f;
    ESide side = ESide::Left;
    Engine::Quaternion tilt = Engine::Quaternion::identity();
    Engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::AssetReference environment;
    std::vector<Point> points;
    std::optional<int> laps;

    void Visit(Engine::FieldVisitor& v) {
        v("name", name);
        v("width", width);
        // The same name table serves both directions: the writer prints "Right" and the reader
        // turns it back into the value.
        v("side", side, {{ESide::Left, "Left"}, {ESide::Right, "Right"}});
        v("tilt", tilt);
        v("color", color);
        v("environment", environment);
        v("points", points);
        v("laps", laps);
    }
};

TEST(JsonWriterTest, PrintsTheShapesTheReaderReads) {
    Track track;
    track.name = "Canyon";
    track.width = 0.1f;
    track.side = ESide::Right;
    track.tilt = Engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    track.color = Engine::Color(0.5f, 0.25f, 1.0f, 1.0f);
    track.environment = Engine::AssetReference("Env_Canyon");
    track.points = {{Engine::Vector3(1.0f, 2.0f, 3.0f), 2.0f}, {Engine::Vector3(0.0f, 0.0f, 9.0f), 0.5f}};

    const Json printed = Engine::JsonWriter::Write(track);
    // Widened to double, 0.1f is about 0.100000001490116. The writer has to print the short form
    // that still reads back as the same float.
    EXPECT_EQ(printed["width"].dump(), "0.1");
    EXPECT_EQ(printed["side"], "Right");
    EXPECT_EQ(printed["environment"], Json({{"asset", "Env_Canyon"}}));
    // An empty optional is written as null, not left out. A missing key would let the reader keep
    // whatever the target held.
    EXPECT_TRUE(printed["laps"].is_null());
    ASSERT_EQ(printed["tilt"].size(), 3u);  // Euler degrees
    // The angles are worked out from the quaternion, so they come back near 10 but not exactly.
    EXPECT_NEAR(printed["tilt"][0].get<double>(), 10.0, 1e-3);

    Track read;
    // Set beforehand so that the null in the document has something to clear; otherwise the last
    // check would pass without the reader doing anything.
    read.laps = 3;
    Engine::JsonReader(printed, "printed").Read(read);
    EXPECT_EQ(read.name, "Canyon");
    EXPECT_FLOAT_EQ(read.width, 0.1f);
    EXPECT_EQ(read.side, ESide::Right);
    EXPECT_EQ(read.tilt, track.tilt);
    EXPECT_EQ(read.color, track.color);
    EXPECT_EQ(read.environment, track.environment);
    ASSERT_EQ(read.points.size(), 2u);
    EXPECT_EQ(read.points[1].position, Engine::Vector3(0.0f, 0.0f, 9.0f));
    EXPECT_FALSE(read.laps.has_value());
    // Printing again gives the same document (the Euler angles up to float rounding).
    Json again = Engine::JsonWriter::Write(read);
    Json original = printed;
    // The angles may differ in their last digits after a second conversion, which exact comparison
    // would not forgive, so they are removed from both sides.
    again.erase("tilt");
    original.erase("tilt");
    EXPECT_EQ(again, original);
}

}  // namespace JsonWriterTests
