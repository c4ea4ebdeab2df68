/*
 * Catalogues are parsed from JSON text in memory, so no content files are needed. The first tests
 * look up entries by key and label and read sprite borders; the parameterised test feeds in broken
 * catalogues and compares the whole error message. Parse takes the document, a name that errors
 * start with, and the folder that full paths are built on.
 */
#include "engine/Assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Serialization/SerializationException.h"

namespace AssetCatalogTests {

using Engine::AssetCatalog;
using Engine::Json;

TEST(AssetCatalogTest, FindsEntriesByKeyAndLabel) {
    auto catalog = AssetCatalog::Parse(Json::parse(R"({"assets": [
        {"key": "Plane_01", "type": "prefab", "path": "prefabs/Plane_01.json", "labels": ["planes", "preload"]},
        {"key": "Credits", "type": "text", "path": "text/credits.txt"},
        {"key": "Plane_02", "type": "prefab", "path": "prefabs/Plane_02.json", "labels": ["planes"]}
    ]})"),
                                       "catalog.json", "/content");
    ASSERT_NE(catalog.Find("Credits"), nullptr);
    EXPECT_EQ(catalog.Find("Credits")->type, Engine::AssetType::Text);
    EXPECT_EQ(catalog.Find("Nope"), nullptr);
    // Labels give entries in catalogue order. Plane_01 matches although it has a second label, and
    // Credits, which has no labels member at all, is left out without an error.
    auto planes = catalog.WithLabel("planes");
    ASSERT_EQ(planes.size(), 2u);
    EXPECT_EQ(planes[0]->key, "Plane_01");
    EXPECT_EQ(planes[1]->key, "Plane_02");
    EXPECT_EQ(catalog.FullPath(*planes[0]), "/content/prefabs/Plane_01.json");
}

TEST(AssetCatalogTest, ASpriteKeepsItsBorder) {
    auto catalog = AssetCatalog::Parse(Json::parse(R"({"assets": [
        {"key": "Frame", "type": "sprite", "path": "sprites/Frame.png", "border": [1, 2, 3, 4.5]},
        {"key": "Plain", "type": "sprite", "path": "sprites/Plain.png"}
    ]})"),
                                       "catalog.json", "/content");
    EXPECT_EQ(catalog.Find("Frame")->border, Engine::Vector4(1, 2, 3, 4.5f));
    // A sprite without a border member is valid and gets the default Vector4.
    EXPECT_EQ(catalog.Find("Plain")->border, Engine::Vector4());
}

// The message leaves out the "catalog.json: " prefix, which the test adds for each case. Both
// pointers refer to string literals, so they stay valid for as long as the registered cases are
// used.
struct BadCatalog {
    const char* text;
    const char* message;
};

// Has no state of its own; it only hands one BadCatalog to each run of the test.
class AssetCatalogErrorTest : public ::testing::TestWithParam<BadCatalog> {};

TEST_P(AssetCatalogErrorTest, BrokenEntriesNameTheField) {
    try {
        AssetCatalog::Parse(Json::parse(GetParam().text), "catalog.json", "/content");
        // Reached only when Parse accepts the broken text, so a case that stops raising an error
        // cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const Engine::SerializationException& error) {
        EXPECT_EQ(std::string(error.what()), std::string("catalog.json: ") + GetParam().message);
    }
}

// Each case breaks one rule, and the message must point at the exact place. Indexes count from 0:
// in ["x", 3] the bad label is labels[1], and a repeated key is reported at the second entry, with
// the first one named as well. The unknown member "label" is an error and not ignored, so a slip
// for "labels" cannot silently drop a label. A border has separate messages for the wrong asset
// type, a negative side and too few numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetCatalogErrorTest,
    ::testing::Values(
        BadCatalog{R"({"assets": {}})", "expected a catalogue {\"assets\": [...]}"},
        BadCatalog{R"({"assets": [{"type": "text", "path": "a.txt"}]})",
                   "assets[0].key: expected a non-empty string"},
        BadCatalog{R"({"assets": [{"key": "a", "type": "movie", "path": "a.mp4"}]})",
                   "assets[0].type: expected one of prefab, text, sprite, texture, config, found \"movie\""},
        BadCatalog{
            R"({"assets": [{"key": "a", "type": "text", "path": "../../etc/passwd"}]})",
            "assets[0].path: expected a path relative to the content folder, found \"../../etc/passwd\""},
        BadCatalog{R"({"assets": [{"key": "a", "type": "text", "path": "a.txt", "labels": ["x", 3]}]})",
                   "assets[0].labels[1]: expected a string"},
        BadCatalog{R"({"assets": [{"key": "a", "type": "text", "path": "a.txt", "label": "x"}]})",
                   "assets[0].label: unknown member (expected key, type, path, labels, border)"},
        BadCatalog{
            R"({"assets": [{"key": "a", "type": "texture", "path": "a.png", "border": [1, 1, 1, 1]}]})",
            "assets[0].border: only a sprite has a border"},
        BadCatalog{
            R"({"assets": [{"key": "a", "type": "sprite", "path": "a.png", "border": [1, 1, -1, 1]}]})",
            "assets[0].border: expected [left, bottom, right, top] in pixels, each 0 or more"},
        BadCatalog{R"({"assets": [{"key": "a", "type": "sprite", "path": "a.png", "border": [1, 1]}]})",
                   "assets[0].border: expected [left, bottom, right, top] in pixels"},
        BadCatalog{
            R"({"assets": [{"key": "a", "type": "text", "path": "a.txt"}, {"key": "a", "type": "text", "path": "b.txt"}]})",
            "assets[1].key: duplicate key 'a' (first at assets[0])"}));

}  // namespace AssetCatalogTests
