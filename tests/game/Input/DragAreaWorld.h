#pragma once

// A 1000 x 2000 screen with a canvas, an event system and the race screen's drag area
// over the lower half of the screen (y below 1000), Active.

#include <memory>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RaycastTarget.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Scripts/Input/DragComponent.h"
#include "tests/support/TestEngine.h"

namespace DragAreaWorld {

struct World {
    Testing::TestEngine Engine;
    KalvoraGames::Zelvane::DragComponent* Drag = nullptr;

    World() {
        Engine::Input::Reset();
        Engine::Screen::SetResolution(1000, 2000);
        auto canvas = Engine::SceneObject::Create("Canvas");
        auto* canvasRect = canvas->AddComponent<Engine::RectTransform>();
        canvasRect->SetAnchorMin({0, 0});
        canvasRect->SetAnchorMax({1, 1});
        canvasRect->SetSizeDelta({0, 0});
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        auto area = Engine::SceneObject::Create("DragArea", &canvas->transform());
        auto* rect = area->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 0.5f});
        rect->SetSizeDelta({0, 0});
        area->AddComponent<Engine::RaycastTarget>();
        Drag = area->AddComponent<KalvoraGames::Zelvane::DragComponent>();
        Drag->SetState(KalvoraGames::Zelvane::DragComponent::EState::Active);
    }
    ~World() {
        Engine::Input::Reset();
        Engine::Screen::Reset();
    }

    // The fingers down from the next frame, then one frame.
    void Fingers(const std::vector<Engine::Input::TouchPoint>& fingers) {
        Engine::Input::SetTouches(fingers);
        Engine.RunFrames(1);
    }
};

}  // namespace DragAreaWorld
