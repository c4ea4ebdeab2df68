#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "foundation/Utilities/Engine/SelectablePanel.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// One plane button of the hangar's list: its thumbnail, the frame of its state (locked,
// unlocked, current, selected), a loading panel and the rectangle whose visibility in the
// list decides whether the thumbnail renders.
class HangarAirplaneSelectButtonViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<Engine::RawImage> AirplanePreviewImage;
    Engine::Ref<::Utilities::Engine::SelectablePanel> Frame;
    Engine::Ref<Engine::SceneObject> LoadingPanel;
    Engine::Ref<Engine::Button> SelectButton;
    Engine::Ref<Engine::RectTransform> Body;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
