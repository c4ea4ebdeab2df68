/*
 * Checks that copying objects field by field gives independent copies whose references point to
 * the right place. The first test builds a small tree from JSON, instantiates it and compares
 * addresses: references within the tree must move to the clone, while a reference to an object
 * outside stays as it was. The second copies a plain struct straight through FieldCloner. Both
 * rely on the Visit methods, so a field missing there would not be carried over.
 */
#include "engine/Serialization/FieldCloner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Assets/ContentScenes.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Serialization/AssetReference.h"
#include "engine/Serialization/ComponentRegistry.h"
#include "engine/Serialization/SceneFile.h"
#include "tests/support/TestEngine.h"

namespace FieldClonerTests {

class Thruster : public Engine::Component {
public:
    float thrust = 1.0f;
    // Starts at a value no test data uses, so the result tells when Awake ran: 7 means after the
    // fields were set, 1 means before, and -1 means not at all.
    float thrustAtAwake = -1.0f;
    void Visit(Engine::FieldVisitor& v) override { v("thrust", thrust); }
    void Awake() override { thrustAtAwake = thrust; }
};

// Holds the reference kinds a clone has to tell apart: an object, a component on another object,
// the component itself, a list of objects, and an asset named by its key.
class Squad : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> leader;
    Engine::Ref<Thruster> leaderEngine;
    Engine::Ref<Squad> self;
    std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
    Engine::AssetReference model;
    void Visit(Engine::FieldVisitor& v) override {
        v("leader", leader);
        v("leaderEngine", leaderEngine);
        v("self", self);
        v("waypoints", waypoints);
        v("model", model);
    }
};

}  // namespace FieldClonerTests

ZELVANE_REGISTER_COMPONENT(FieldClonerTests::Thruster)
ZELVANE_REGISTER_COMPONENT(FieldClonerTests::Squad)

namespace FieldClonerTests {

using Engine::SceneObject;

TEST(FieldClonerTest, InstantiateRemapsReferencesIntoTheCloneAndKeepsOutsideOnes) {
    Testing::TestEngine engine;
    Engine::ContentScenes::Install(engine.DataPath().string());
    auto beacon = SceneObject::Create("Beacon");
    // The ids are local to this document. The id "leader" serves both an object reference and a
    // Thruster reference; for the second, the field's type picks the component on that object.
    auto prefab = Engine::SceneFile::BuildPrefab(Engine::Json::parse(R"({
        "name": "Squad", "id": "root",
        "components": [{"type": "Squad", "fields": {
            "leader": {"ref": "leader"}, "leaderEngine": {"ref": "leader"}, "self": {"ref": "root"},
            "waypoints": [{"ref": "leader"}], "model": {"asset": "Plane_01"}}}],
        "children": [{"name": "Leader", "id": "leader", "transform": {"position": [0, 0, 5]},
                      "components": [{"type": "FieldClonerTests.Thruster", "fields": {"thrust": 7}}]}]
    })"),
                                                 "Squad.json");
    auto* original = prefab->GetComponent<Squad>();
    // The beacon has no id in the JSON, so it is added by hand. The list then holds one target
    // inside the tree and one outside it.
    original->waypoints.push_back(Engine::Ref<SceneObject>(beacon));

    auto clone = Engine::Instantiate(*prefab);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Squad(Clone)");
    auto* squad = clone->GetComponent<Squad>();
    ASSERT_NE(squad, nullptr);
    // Fatal check, because GetChild(0) on the next line needs the child to exist.
    ASSERT_EQ(clone->transform().childCount(), 1);
    SceneObject& leader = clone->transform().GetChild(0).sceneObject();

    // These compare addresses, not contents: a reference still pointing at the prefab's own Leader
    // would look the same by name but fail here.
    EXPECT_EQ(squad->leader.Get(), &leader);
    EXPECT_EQ(squad->leaderEngine.Get(), leader.GetComponent<Thruster>());
    EXPECT_EQ(squad->self.Get(), squad);
    ASSERT_EQ(squad->waypoints.size(), 2u);
    EXPECT_EQ(squad->waypoints[0].Get(), &leader);
    EXPECT_EQ(squad->waypoints[1].Get(), beacon.get());  // outside the cloned tree: unchanged
    EXPECT_EQ(squad->model.key(), "Plane_01");
    EXPECT_FLOAT_EQ(leader.GetComponent<Thruster>()->thrustAtAwake, 7.0f);
    EXPECT_EQ(leader.transform().localPosition(), Engine::Vector3(0.0f, 0.0f, 5.0f));
    // The original is untouched.
    EXPECT_EQ(original->leader.Get(), &prefab->transform().GetChild(0).sceneObject());
}

// Not a component, and its Visit is not virtual: the cloner works on a plain struct that offers
// Visit.
struct Record {
    std::vector<int> values;
    std::optional<std::string> note;
    float scale = 1.0f;
    void Visit(Engine::FieldVisitor& v) {
        v("values", values);
        v("note", note);
        v("scale", scale);
    }
};

TEST(FieldClonerTest, CopiesSequencesAndOptionalsWhateverTheCopyHeld) {
    Record original{{1, 2, 3}, std::nullopt, 4.0f};
    // The target starts out different in each field. The list has to grow from one element to
    // three, and the note has to be cleared, not just left alone because the source has none.
    Record copy{{9}, "old", 0.0f};
    Engine::FieldCloner::Copy(original, copy);
    EXPECT_EQ(copy.values, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(copy.note.has_value());
    EXPECT_FLOAT_EQ(copy.scale, 4.0f);
}

}  // namespace FieldClonerTests
