/*
 * Answers questions about the screen from the loaded scene trees and their UI components. A
 * recursive walk from the active roots builds the object list, and ShownLevel searches it in order
 * for the screen whose label it reads. TapPoint works from the other end: it raycasts at a
 * control's centre and climbs from the object hit towards the control. No state is kept between
 * calls.
 */
#include "app/ScreenReader.h"

#include <cctype>
#include <limits>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneWorld.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/Text.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"

namespace App {
namespace {

// Below an object that is active in the hierarchy, a child is when it is active itself and not
// destroyed: activation is held back only from a clone being built, and a look at the screen
// never comes while one is. So the walk asks no child about its parents.
void CollectActive(Engine::SceneObject& object, ScreenReader::Objects& objects) {
    // A parent goes in before its children, and this order decides which component FindShown meets
    // first.
    objects.push_back(&object);
    const Engine::Transform& transform = object.transform();
    const int children = transform.childCount();
    for (int i = 0; i < children; ++i) {
        Engine::SceneObject& child = transform.GetChild(i).sceneObject();
        if (child.activeSelf() && !child.IsDestroyed()) {
            CollectActive(child, objects);
        }
    }
}

void CollectActive(const Engine::Scene& scene, ScreenReader::Objects& objects) {
    for (const auto& root : scene.GetRootGameObjects()) {
        // The full check at the root is what lets the walk below test each child by itself.
        if (root->activeInHierarchy()) {
            CollectActive(*root, objects);
        }
    }
}

// Climbs the parents. The control counts as inside itself, and a null object is inside nothing.
bool IsInside(const Engine::SceneObject* object, const Engine::SceneObject& control) {
    for (; object != nullptr; object = object->transform().parent() != nullptr
                                           ? &object->transform().parent()->sceneObject()
                                           : nullptr) {
        if (object == &control) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ScreenReader::ActiveObjects(Objects& objects) {
    objects.clear();
    Engine::SceneWorld& world = Engine::SceneWorld::Instance();
    for (const auto& scene : world.scenes()) {
        CollectActive(*scene, objects);
    }
    // Walked last, so a lookup prefers a match in the loaded scenes to one in here.
    if (const Engine::Scene* keep = world.dontDestroyOnLoadScene()) {
        CollectActive(*keep, objects);
    }
}

std::optional<Engine::Vector2> ScreenReader::TapPoint(const Engine::Component* control) {
    if (control == nullptr || !control->isActiveAndEnabled()) {
        return std::nullopt;
    }
    if (const auto* button = dynamic_cast<const Engine::Button*>(control);
        button != nullptr && !button->IsInteractable()) {
        return std::nullopt;
    }
    const auto* rect = control->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const Engine::Rect area = rect->WorldRect();
    const Engine::Vector2 point = area.center();
    // The far edges are outside: a screen 1000 wide takes x from 0 up to, but not including, 1000.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(Engine::Screen::width()) ||
        point.y >= static_cast<float>(Engine::Screen::height())) {
        return std::nullopt;
    }
    const Engine::RaycastResult hit = Engine::EventSystem::RaycastTopmost(point);
    // A hit on a child, such as a button's label, counts as the control; a hit elsewhere means
    // something covers it.
    if (!hit.isValid() || !IsInside(hit.gameObject.Get(), control->sceneObject())) {
        return std::nullopt;
    }
    return point;
}

std::optional<int> ScreenReader::ShownLevel() {
    const Objects shown = ActiveObjects();
    const Engine::Text* label = nullptr;
    // The race screen decides alone once it shows: if its label is missing, the lobby is not
    // asked.
    if (const auto* race = FindShown<KalvoraGames::Zelvane::GameScreenViewLayout>(shown)) {
        label = race->LevelNameLabel.Get();
    } else if (const auto* lobby = FindShown<KalvoraGames::Zelvane::LobbyScreenViewLayout>(shown)) {
        label = lobby->LevelNameLabel();
    }
    return label != nullptr ? FirstNumber(label->text()) : std::nullopt;
}

std::optional<int> ScreenReader::FirstNumber(const std::string& text) {
    std::size_t at = 0;
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so the wider value cannot overflow: 2147483647 is returned,
        // 2147483648 gives empty.
        if (value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

}  // namespace App
