/*
 * Loads scenes and prefabs from JSON and checks the objects, the references between them, the
 * moment Awake runs and the text of the errors. Scene tests write a file into a content folder and
 * load it by name through SceneManager, while prefab tests hand a parsed document straight to
 * SceneFile. Mover and Follower record what they see in Awake, which shows whether fields and
 * references were ready by then. The error tests compare whole messages, so a change of wording in
 * the loader has to be matched here.
 */
#include "engine/Serialization/SceneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets/ContentScenes.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/Serialization/SerializationException.h"
#include "tests/support/TestEngine.h"

namespace SceneFileTests {

// Keeps the speed it had in Awake. The starting -1 means Awake has not run, and 1 would mean it
// ran before the fields were read.
class Mover : public Engine::Component {
public:
    float speed = 1.0f;
    float speedAtAwake = -1.0f;
    void Visit(Engine::FieldVisitor& v) override { v("_speed", speed); }
    void Awake() override { speedAtAwake = speed; }
};

// Covers references to an object, its transform, another component and a list of objects. The flag
// is not visited, so it reflects only what Awake found.
class Follower : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Mover> mover;
    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    bool targetSetAtAwake = false;
    void Visit(Engine::FieldVisitor& v) override {
        v("target", target);
        v("targetTransform", targetTransform);
        v("mover", mover);
        v("waypoints", waypoints);
    }
    void Awake() override { targetSetAtAwake = static_cast<bool>(target); }
};

}  // namespace SceneFileTests

ZELVANE_REGISTER_COMPONENT(SceneFileTests::Mover)
ZELVANE_REGISTER_COMPONENT(SceneFileTests::Follower)

namespace SceneFileTests {

using Engine::Json;
using Engine::SceneObject;

// Gives each test a running engine and a content folder for its scene files. The engine member
// supplies the folder's location, so SetUp can rely on it being constructed already.
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        content = engine.DataPath() / "content";
        // Opening an output file does not create missing folders, so this has to come before
        // WriteScene.
        std::filesystem::create_directories(content / "scenes");
        Engine::ContentScenes::Install(content.string());
    }

    std::string WriteScene(const std::string& name, const std::string& text) {
        auto path = content / "scenes" / (name + ".json");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the scene can be loaded right away.
        std::ofstream(path) << text;
        return path.string();
    }

    // The error a scene load throws.
    std::string LoadError(const std::string& text) {
        // The scene name is fixed, so messages start with the path of Broken.json and callers can
        // build the expected text from it.
        WriteScene("Broken", text);
        try {
            Engine::SceneManager::LoadScene("Broken");
        } catch (const Engine::SerializationException& error) {
            return error.what();
        }
        return "(no error)";
    }

    Testing::TestEngine engine;
    std::filesystem::path content;
};

TEST_F(SceneFileTest, SceneObjectsComponentsAndReferencesAreBuilt) {
    // The order matters: Chaser comes first and refers to "plane" and "gate", which appear later,
    // the second one as a child. A loader that resolved references while still creating objects
    // would not find them. The types are written once with and once without the namespace.
    WriteScene("Track", R"({"objects": [
        {"name": "Chaser", "components": [{"type": "SceneFileTests.Follower", "fields": {
            "target": {"ref": "plane"},
            "targetTransform": {"ref": "plane"},
            "mover": {"ref": "plane"},
            "waypoints": [{"ref": "gate"}, {"ref": "plane"}, null]}}]},
        {"name": "Plane", "id": "plane", "layer": 6, "tag": "Player",
         "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
         "components": [{"type": "Mover", "id": "planeMover", "fields": {"_speed": 14}}],
         "children": [{"name": "Gate", "id": "gate", "active": false}]}
    ]})");

    Engine::Scene& scene = Engine::SceneManager::LoadScene("Track");
    ASSERT_EQ(scene.rootCount(), 2);
    auto roots = scene.GetRootGameObjects();
    // Roots keep the order of the file, so index 1 is Plane. Gate is a child and does not count as
    // a root.
    auto& plane = *roots[1];
    EXPECT_EQ(plane.layer(), 6);
    EXPECT_EQ(plane.tag(), "Player");
    EXPECT_EQ(plane.transform().localPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(plane.transform().localRotation(), Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(plane.transform().localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    ASSERT_EQ(plane.transform().childCount(), 1);
    SceneObject& gate = plane.transform().GetChild(0).sceneObject();
    EXPECT_FALSE(gate.activeSelf());

    auto* mover = plane.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speedAtAwake, 14.0f);  // Awake ran after the fields were read

    auto* follower = roots[0]->GetComponent<Follower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->targetSetAtAwake);  // a reference to a later object is resolved
    EXPECT_EQ(follower->target.Get(), &plane);
    EXPECT_EQ(follower->targetTransform.Get(), &plane.transform());
    // The file names the object "plane", not the component's own id; the field's type selects the
    // Mover on it.
    EXPECT_EQ(follower->mover.Get(), mover);
    // The null entry keeps its place in the list as an empty reference, so there are three
    // elements and not two.
    ASSERT_EQ(follower->waypoints.size(), 3u);
    EXPECT_EQ(follower->waypoints[0].Get(), &gate);
    EXPECT_EQ(follower->waypoints[1].Get(), &plane);
    EXPECT_FALSE(follower->waypoints[2]);
}

TEST_F(SceneFileTest, ComponentReferencesCanNameTheTypeOrTheComponentId) {
    // Two more ways to point at a component: by its own id "m", or by the object's id together
    // with a type name. Transform can be named this way although the file does not list it as a
    // component.
    WriteScene("Refs", R"({"objects": [
        {"name": "A", "id": "a", "components": [{"type": "Mover", "id": "m"},
            {"type": "Follower", "fields": {"mover": {"ref": "m"}, "targetTransform": {"ref": "a", "component": "Transform"}}}]}
    ]})");
    auto roots = Engine::SceneManager::LoadScene("Refs").GetRootGameObjects();
    auto* follower = roots[0]->GetComponent<Follower>();
    EXPECT_EQ(follower->mover.Get(), roots[0]->GetComponent<Mover>());
    EXPECT_EQ(follower->targetTransform.Get(), &roots[0]->transform());
}

// A faulty scene and the message expected for it, without the file path, which the test puts in
// front.
struct BadScene {
    const char* text;
    const char* message;
};

// Takes the parameter through WithParamInterface because TestWithParam brings its own Test base,
// which would clash with the one from SceneFileTest.
class SceneFileErrorTest : public SceneFileTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneFileErrorTest, BrokenScenesNameTheFileThePathAndTheProblem) {
    // The folder depends on the running engine, so the full path is put together here and not in
    // the table.
    const std::string file = (content / "scenes" / "Broken.json").string();
    const std::string message = LoadError(GetParam().text);
    EXPECT_EQ(message, file + ": " + GetParam().message);
    // A load that fails must not leave a half-built scene that can be found by name.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Broken"), nullptr);
}

// The paths count from 0, so the second object is objects[1]. Where a reference fails, the message
// depends on how it was written: a missing match for the field's type gives the full name
// SceneFileTests.Mover, while a type named in the file is quoted as it stands there. The layer
// 4294967296 would become the valid layer 0 if cut to 32 bits, so it must be refused with its full
// value. The last case fails at the top of the document, where there is no path to print.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrorTest,
    ::testing::Values(
        BadScene{
            R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Mover", "fields": {"_speed": "x"}}]}]})",
            "objects[1].components[0].fields._speed: expected a number, found the string \"x\""},
        BadScene{R"({"objects": [{"components": [{"type": "Rocket"}]}]})",
                 "objects[0].components[0].type: unknown component type 'Rocket'"},
        BadScene{
            R"({"objects": [{"components": [{"type": "Follower", "fields": {"target": {"ref": "ghost"}}}]}]})",
            "objects[0].components[0].fields.target: dangling reference: no object or component has the id "
            "'ghost'"},
        BadScene{R"({"objects": [{"id": "a"}, {"children": [{"id": "a"}]}]})",
                 "objects[1].children[0].id: duplicate id 'a' (first given at objects[0].id)"},
        BadScene{
            R"({"objects": [{"id": "a", "components": [{"type": "Follower", "fields": {"mover": {"ref": "a"}}}]}]})",
            "objects[0].components[0].fields.mover: the object 'a' has no component of type "
            "SceneFileTests.Mover"},
        BadScene{
            R"({"objects": [{"id": "a", "components": [{"type": "Follower", "fields": {"mover": {"ref": "a", "component": "Mover"}}}]}]})",
            "objects[0].components[0].fields.mover: the object 'a' has no component 'Mover'"},
        BadScene{R"({"objects": [{"layer": 32}]})",
                 "objects[0].layer: expected a layer number 0..31, found 32"},
        BadScene{R"({"objects": [{"transform": {"position": [1, 2]}}]})",
                 "objects[0].transform.position: expected an array of 3 numbers [x, y, z], found an array of "
                 "2 elements"},
        BadScene{R"({"objects": [{"layer": 4294967296}]})",
                 "objects[0].layer: expected a layer number 0..31, found 4294967296"},
        BadScene{
            R"({"objects": [{"transform": {"position": [1e300, 0, 0]}}]})",
            "objects[0].transform.position: expected an array of 3 numbers [x, y, z] in the float range, "
            "found 1e+300"},
        BadScene{R"({"objects": [{"name": "a"}], "x": 1e309})",
                 "invalid JSON: number overflow parsing '1e309'"},
        BadScene{
            R"({"objects": [{"components": [{"type": "Engine.Spline", "fields": {"points": [{"position": [0, 0, 0]}]}}]}]})",
            "objects[0].components[0].fields.points: a spline needs at least two points, found 1"},
        BadScene{
            R"({"objects": [{"components": [{"type": "Engine.Spline", "fields": {"points": [{"size": 2}, {"position": [0, 0, 9], "size": -1}]}}]}]})",
            "objects[0].components[0].fields.points[1].size: expected a size above 0, found -1"},
        BadScene{R"({"objects": {}})", "objects: expected an array of objects, found an object"},
        BadScene{R"([])", "expected a scene {\"objects\": [...]}, found an array"}));

TEST_F(SceneFileTest, SyntaxErrorsGiveTheFileAndThePlace) {
    const std::string message = LoadError("{\"objects\": [\n  {\"name\": \"A\",}\n]}");
    EXPECT_NE(message.find("Broken.json: invalid JSON: parse error at line 2"), std::string::npos) << message;
}

// Damaged or hostile files: nothing recurses without bound and no message quotes a whole value.
TEST_F(SceneFileTest, DeepNestingIsRefusedBeforeAnythingRecurses) {
    // A name has to be a string, so this value is also of the wrong type. Getting the depth
    // message shows that nesting is checked before the loader looks at the fields.
    const std::string deepValue = std::string(80000, '[') + std::string(80000, ']');
    EXPECT_EQ(LoadError(R"({"objects": [{"name": )" + deepValue + "}]}"),
              (content / "scenes" / "Broken.json").string() +
                  ": arrays and objects nested deeper than 256 levels (line 1)");

    // Here the nesting has a valid form, children within children. Each round adds an object and
    // an array, so 10300 rounds give more than 20000 levels.
    std::string children = "{}";
    for (int i = 0; i < 10300; ++i) {
        children = R"({"name": "c", "children": [)" + children + "]}";
    }
    EXPECT_NE(LoadError(R"({"objects": [)" + children + "]}").find("nested deeper than 256 levels"),
              std::string::npos);

    // A document built in memory is held to the same bound by the builder itself.
    Json document = Json::object();
    // No text is parsed here, so the limit of 256 on text does not come into play. The loop makes
    // 201 objects inside each other, above the builder's own limit of 128. Moving the document in
    // each round avoids copying the whole tree again.
    for (int i = 0; i < 200; ++i) {
        document = Json{{"children", Json::array({std::move(document)})}};
    }
    try {
        Engine::SceneFile::BuildPrefab(document, "memory.json");
        FAIL();
    } catch (const Engine::SerializationException& error) {
        EXPECT_NE(std::string(error.what()).find("objects nested deeper than 128 levels"), std::string::npos)
            << error.what();
    }
}

TEST_F(SceneFileTest, ErrorsQuoteAShortExcerptOfAValue) {
    // Makes an array of 2001 ones, more than 4000 characters of text, in a place where a string is
    // expected.
    std::string longName = "[1";
    for (int i = 0; i < 2000; ++i) {
        longName += ",1";
    }
    const std::string message = LoadError(R"({"objects": [{"name": )" + longName + "]}]}");
    EXPECT_NE(message.find("objects[0].name: expected a string, found [1,1,1"), std::string::npos) << message;
    // The limit applies to the full message, including the path of the scene file, so only a short
    // piece of the value fits.
    EXPECT_LT(message.size(), 200u) << message;
    // The JSON library's own message quotes the token it read.
    const std::string overflow = LoadError(R"({"objects": [{"name": )" + std::string(5000, '1') + "}]}");
    // 5000 digits are far beyond the range of a double, so parsing fails in the library, whose
    // message would otherwise carry the whole number.
    EXPECT_NE(overflow.find("invalid JSON: number overflow parsing '111"), std::string::npos) << overflow;
    EXPECT_LT(overflow.size(), 200u) << overflow;
}

TEST_F(SceneFileTest, AMissingSceneNamesItsFile) {
    try {
        Engine::SceneManager::LoadScene("Nowhere");
        FAIL();
    } catch (const Engine::SerializationException& error) {
        // A missing file is reported with the same exception type as a faulty one, so callers can
        // handle both in one place.
        EXPECT_NE(std::string(error.what()).find("Nowhere.json: no scene named 'Nowhere'"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(Engine::SceneManager::LoadScene("../secrets"), Engine::SerializationException);
}

TEST_F(SceneFileTest, PrefabsWakeOnlyOnceTheirFieldsAreRead) {
    // Built without a scene file; the second argument only gives the name that errors would show.
    auto prefab = Engine::SceneFile::BuildPrefab(
        Json::parse(R"({"name": "Plane", "components": [{"type": "Mover", "fields": {"_speed": 3}}]})"),
        "Plane.json");
    EXPECT_TRUE(prefab->activeInHierarchy());
    // 3 shows that Awake ran after the fields were read; waking on creation would have recorded
    // the default of 1.
    EXPECT_FLOAT_EQ(prefab->GetComponent<Mover>()->speedAtAwake, 3.0f);

    // Neither a name nor any fields are given, so both may be left out of a prefab.
    auto inactive = Engine::SceneFile::BuildPrefab(
        Json::parse(R"({"active": false, "components": [{"type": "Mover"}]})"), "Idle.json");
    EXPECT_FALSE(inactive->activeSelf());
    // Still -1: an inactive object is built with its components, but their Awake does not run.
    EXPECT_FLOAT_EQ(inactive->GetComponent<Mover>()->speedAtAwake, -1.0f);
}

TEST_F(SceneFileTest, AFailedPrefabLeavesNothingBehind) {
    // Makes an empty scene the active one, so that objects left over from the failed build would
    // have a place to show up and be counted.
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Level");
    Engine::SceneManager::SetActiveScene(scene);
    // The unknown type sits on a child, so the failure comes from below the root and the whole
    // tree has to be given up, not just that child.
    EXPECT_THROW(Engine::SceneFile::BuildPrefab(
                     Json::parse(R"({"children": [{"components": [{"type": "Nope"}]}]})"), "Bad.json"),
                 Engine::SerializationException);
    EXPECT_EQ(scene.rootCount(), 0);
}

}  // namespace SceneFileTests
