#include "app/ScreenReader.h"

#include <cctype>
#include <limits>

#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "engine/UI/Text.h"
#include "game/Scripts/UI/GameScreen/GameScreenViewLayout.h"
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"

namespace App {
namespace {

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
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(Engine::Screen::width()) ||
        point.y >= static_cast<float>(Engine::Screen::height())) {
        return std::nullopt;
    }
    const Engine::RaycastResult hit = Engine::EventSystem::RaycastTopmost(point);
    if (!hit.isValid() || !IsInside(hit.gameObject.Get(), control->sceneObject())) {
        return std::nullopt;
    }
    return point;
}

std::optional<int> ScreenReader::ShownLevel() {
    const Objects shown = ActiveObjects();
    const Engine::Text* label = nullptr;
    if (const auto* race = FindShown<KalvoraGames::Zelvane::GameScreenViewLayout>(shown)) {
        label = race->LevelNameLabel.Get();
    } else if (const auto* lobby = FindShown<KalvoraGames::Zelvane::LobbyScreenViewLayout>(shown)) {
        label = lobby->LevelNameLabel();
    }
    return label != nullptr ? FirstNumber(label->text()) : std::nullopt;
}

std::optional<int> ScreenReader::FirstNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    if (at == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

}  // namespace App
