#pragma once

#include <memory>
#include <vector>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The lobby: buttons, the level name, the level-jump controls, the two sides' gradients
// (a default one, or the environment's image) and the slots of the level strip.
class LobbyScreenViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Button* SettingsButton() const { return _settingsButton.Get(); }
    Engine::Button* ShopButton() const { return _shopButton.Get(); }
    Engine::Button* PlayButton() const { return _playButton.Get(); }
    Engine::Text* LevelNameLabel() const { return _levelNameLabel.Get(); }
    Engine::InputField* LoadLevelInputField() const { return _loadLevelInputField.Get(); }
    Engine::Button* LoadLevelButton() const { return _loadLevelButton.Get(); }
    Engine::Button* LoadNextLevelButton() const { return _loadNextLevelButton.Get(); }
    Engine::Button* LoadPrevLevelButton() const { return _loadPrevLevelButton.Get(); }
    Engine::SceneObject* DefaultGradientLeftSceneObject() const {
        return _defaultGradientLeftSceneObject.Get();
    }
    Engine::SceneObject* DefaultGradientRightSceneObject() const {
        return _defaultGradientRightSceneObject.Get();
    }
    Engine::Image* GradientLeftImage() const { return _gradientLeftImage.Get(); }
    Engine::Image* GradientRightImage() const { return _gradientRightImage.Get(); }
    const std::vector<Engine::Ref<Engine::RectTransform>>& LevelIndexPositions() const {
        return _levelIndexPositions;
    }
    Engine::SceneObject& GradientLeftSceneObject() const { return _gradientLeftImage->sceneObject(); }
    Engine::SceneObject& GradientRightSceneObject() const { return _gradientRightImage->sceneObject(); }

    // Default gradient on the left, the environment's on the right.
    void ShowRightGradient();
    // The environment's gradient on the left, the default on the right.
    void ShowLeftGradient();
    // The environments' gradients on both sides.
    void ShowGradients();
    // A null sprite leaves its image as it was.
    void SetGradientSprites(std::shared_ptr<Engine::SpriteAsset> left,
                            std::shared_ptr<Engine::SpriteAsset> right);

    void Visit(Engine::FieldVisitor& v) override;

private:
    void SetGradients(bool defaultLeft, bool defaultRight, bool left, bool right);

    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Button> _shopButton;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Text> _levelNameLabel;
    Engine::Ref<Engine::InputField> _loadLevelInputField;
    Engine::Ref<Engine::Button> _loadLevelButton;
    Engine::Ref<Engine::Button> _loadNextLevelButton;
    Engine::Ref<Engine::Button> _loadPrevLevelButton;
    Engine::Ref<Engine::SceneObject> _defaultGradientLeftSceneObject;
    Engine::Ref<Engine::SceneObject> _defaultGradientRightSceneObject;
    Engine::Ref<Engine::Image> _gradientLeftImage;
    Engine::Ref<Engine::Image> _gradientRightImage;
    // Left to right.
    std::vector<Engine::Ref<Engine::RectTransform>> _levelIndexPositions;
};

}  // namespace KalvoraGames::Zelvane
