#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Serialization/FieldVisitor.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// A number of the lobby's level strip: the label on a background sized to its digits, the
// level's icon, and a checkmark for a passed level.
class LevelIndexWidgetViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<Engine::RectTransform> Root;
    Engine::Ref<Engine::Text> LevelIndexLabel;
    Engine::Ref<Engine::Image> LevelIcon;
    Engine::Ref<Engine::SceneObject> Checkmark;
    Engine::Ref<Engine::RectTransform> BackgroundLevelIndex;
    Engine::Ref<Engine::Image> BackgroundLevelIndexLevelImage;
    // Canvas units: the background's width for a one-digit number, then for two or more.
    std::vector<int> BgLevelLabelWidths;
    float ScaleForCurrentLevel = 1.0f;
    float ScaleForOtherLevels = 1.0f;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
