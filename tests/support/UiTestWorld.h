#pragma once

#include "engine/Input/Input.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Testing {

// A screen-covering canvas and an event system on a fresh engine, with helpers to place UI
// elements and to tap them through injected touches.
class UiTestWorld {
public:
    UiTestWorld() {
        Engine::Input::Reset();
        canvas = Stretched("Canvas", nullptr);
        canvas->AddComponent<Engine::Canvas>();
        eventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    ~UiTestWorld() { Engine::Input::Reset(); }

    // An object whose rectangle fills its parent's (the screen's without a parent).
    static Engine::SceneObject* Stretched(const char* name, Engine::SceneObject* parent) {
        auto object = Engine::SceneObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        return object.get();
    }
    // A hit area at (x, y) from the parent's bottom-left corner.
    static Engine::SceneObject* Element(const char* name, Engine::SceneObject& parent, float x, float y,
                                        float width, float height) {
        auto object = Engine::SceneObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({width, height});
        object->AddComponent<Engine::RaycastTarget>();
        return object.get();
    }

    // A finger pressed and lifted at the point, one frame each.
    void Tap(const Engine::Vector2& point, int finger = 0) {
        Press(point, finger);
        Release(point, finger);
    }
    void Press(const Engine::Vector2& point, int finger = 0) {
        Engine::Input::InjectTouch(finger, Engine::TouchPhase::Began, point);
        engine.RunFrames(1);
    }
    void Release(const Engine::Vector2& point, int finger = 0) {
        Engine::Input::InjectTouch(finger, Engine::TouchPhase::Ended, point);
        engine.RunFrames(1);
    }

    TestEngine engine;
    Engine::SceneObject* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
};

}  // namespace Testing
