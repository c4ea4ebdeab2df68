/*
 * Switches the gradients on the two sides of the lobby and hands the layout's fields to a visitor.
 * Each side has a default object and an image for an environment's sprite; the Show methods choose
 * which is active, and SetGradientSprites fills the images without changing what is visible.
 */
#include "game/Scripts/UI/LobbyScreen/LobbyScreenViewLayout.h"

#include <utility>

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

void LobbyScreenViewLayout::ShowRightGradient() {
    SetGradients(true, false, false, true);
}

void LobbyScreenViewLayout::ShowLeftGradient() {
    SetGradients(false, true, true, false);
}

void LobbyScreenViewLayout::ShowGradients() {
    SetGradients(false, false, true, true);
}

// Sets all four objects at each call, so nothing remains from an earlier choice. The three callers
// keep one rule: on each side exactly one of the default and the environment's gradient is active.
void LobbyScreenViewLayout::SetGradients(bool defaultLeft, bool defaultRight, bool left, bool right) {
    _defaultGradientLeftSceneObject->SetActive(defaultLeft);
    _defaultGradientRightSceneObject->SetActive(defaultRight);
    GradientLeftSceneObject().SetActive(left);
    GradientRightSceneObject().SetActive(right);
}

void LobbyScreenViewLayout::SetGradientSprites(std::shared_ptr<Engine::SpriteAsset> left,
                                               std::shared_ptr<Engine::SpriteAsset> right) {
    // Null is a normal argument: for level 1 LobbyScreen passes no left sprite, as the left image
    // is hidden then.
    if (left != nullptr) {
        _gradientLeftImage->SetSprite(std::move(left));
    }
    if (right != nullptr) {
        _gradientRightImage->SetSprite(std::move(right));
    }
}

// The base class's fields come first; a new serialized reference has to be added here as well as
// to the class.
void LobbyScreenViewLayout::Visit(Engine::FieldVisitor& v) {
    UIViewLayout::Visit(v);
    v("_settingsButton", _settingsButton);
    v("_shopButton", _shopButton);
    v("_playButton", _playButton);
    v("_levelNameLabel", _levelNameLabel);
    v("_loadLevelInputField", _loadLevelInputField);
    v("_loadLevelButton", _loadLevelButton);
    v("_loadNextLevelButton", _loadNextLevelButton);
    v("_loadPrevLevelButton", _loadPrevLevelButton);
    v("_defaultGradientLeftSceneObject", _defaultGradientLeftSceneObject);
    v("_defaultGradientRightSceneObject", _defaultGradientRightSceneObject);
    v("_gradientLeftImage", _gradientLeftImage);
    v("_gradientRightImage", _gradientRightImage);
    v("_levelIndexPositions", _levelIndexPositions);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::LobbyScreenViewLayout)
