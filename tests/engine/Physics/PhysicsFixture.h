/*
 * Gives physics tests an engine that advances one fixed step per frame, builders for boxes and
 * bodies, and a recorder that turns trigger callbacks into text. Recorders added through the
 * fixture write to one shared log, so the order of its lines is the order in which callbacks ran
 * across objects. Tests step the engine, then compare the log or the resulting poses.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Loop/EngineLoop.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "tests/support/TestEngine.h"

namespace Testing {

// Records the trigger calls its object receives as "<object> enter <other object> @<fixed step>".
class TriggerRecorder final : public Engine::Component {
public:
    TriggerRecorder(std::shared_ptr<std::vector<std::string>> log,
                    std::function<void(Engine::Collider&)> onEnter = {})
        : _log(std::move(log)), _onEnter(std::move(onEnter)) {}

protected:
    // The line is logged before the callback runs, because the callback may destroy either object
    // and its name is needed first.
    void OnTriggerEnter(Engine::Collider& other) override {
        Record("enter", other);
        if (_onEnter) {
            _onEnter(other);
        }
    }
    void OnTriggerExit(Engine::Collider& other) override { Record("exit", other); }

private:
    // Gives, for example, "Plane enter Rock @2". The step comes from the current loop, so an
    // engine must be alive.
    void Record(const char* what, Engine::Collider& other) {
        _log->push_back(sceneObject().name() + " " + what + " " + other.sceneObject().name() + " @" +
                        std::to_string(Engine::EngineLoop::Current()->fixedStepCount()));
    }

    std::shared_ptr<std::vector<std::string>> _log;
    std::function<void(Engine::Collider&)> _onEnter;
};

// An engine with one fixed step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    // Tests also derive expected motion from this: speed 4 over 5 steps moves a body 4 * 0.02 * 5
    // = 0.4.
    static constexpr float kStep = 0.02f;

    TestEngine engine{kStep};
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    std::int64_t StepCount() { return engine.Loop().fixedStepCount(); }

    // A box collider on its own object.
    std::shared_ptr<Engine::SceneObject> Box(const std::string& name, int layer,
                                             const Engine::Vector3& position,
                                             const Engine::Vector3& size = Engine::Vector3::one(),
                                             bool isTrigger = false) {
        // Without a Rigidbody the box is a static collider. Size is the full edge length, so size
        // 1 at z = 5 has its near face at z = 4.5.
        auto object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(isTrigger);
        return object;
    }

    // Gravity is off unless asked for, so a velocity set by a test isn't changed by falling.
    Engine::Rigidbody* Body(Engine::SceneObject& object, bool kinematic = false, bool gravity = false) {
        auto* body = object.AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }

    // An object may carry several recorders; each logs its own line for the same contact.
    TriggerRecorder* Record(Engine::SceneObject& object,
                            std::function<void(Engine::Collider&)> onEnter = {}) {
        return object.AddComponent<TriggerRecorder>(log, std::move(onEnter));
    }
};

// Compares axis by axis, so the tolerance bounds each component and not the distance between the
// points.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

}  // namespace Testing
