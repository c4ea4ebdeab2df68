#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ObjectOperations.h"

namespace App {

// What a person sees on the screen, read from the loaded scenes: which screen is up, where
// its controls are and what its labels say. Nothing here calls the game.
class ScreenReader {
public:
    ScreenReader() = delete;

    // The active objects of the loaded scenes, depth first in scene order (as
    // Engine::FindObjectOfType walks them). Nothing changes the world between the questions
    // of one look at the screen, so one list answers them all.
    using Objects = std::vector<Engine::SceneObject*>;
    static Objects ActiveObjects() {
        Objects objects;
        ActiveObjects(objects);
        return objects;
    }
    // The same into `objects` (replacing what it held, its room kept from look to look).
    static void ActiveObjects(Objects& objects);

    // The first component of the type on the objects, when it is active and enabled; else null.
    template <class T>
    static T* FindShown(const Objects& objects) {
        for (Engine::SceneObject* object : objects) {
            if (T* found = object->GetComponent<T>()) {
                return found->isActiveAndEnabled() ? found : nullptr;
            }
        }
        return nullptr;
    }
    // The same over the loaded scenes as they are now.
    template <class T>
    static T* FindShown() {
        return FindShown<T>(ActiveObjects());
    }

    // The screen point at the middle of the control, when a tap there reaches it: it is
    // active, its rectangle is on the screen, the topmost raycast target there is the control
    // or inside it, and (for a button) it is interactable.
    static std::optional<Engine::Vector2> TapPoint(const Engine::Component* control);

    // The level the screen names: the race screen's level label while that screen shows,
    // else the lobby's; empty when neither shows a number.
    static std::optional<int> ShownLevel();

    // The first whole number in the text ("LEVEL 12" gives 12, "#3" gives 3), or empty.
    static std::optional<int> FirstNumber(const std::string& text);
};

}  // namespace App
