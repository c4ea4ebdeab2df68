#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

namespace KalvoraGames::Zelvane {

// The hangar's large preview: the plane's name and picture, a loading panel, and for a
// plane not owned the lock panel, the price and the buy button.
class HangarViewportViewLayout final : public UISystem::UIViewLayout {
public:
    Engine::Ref<Engine::Text> AirplaneName;
    Engine::Ref<Engine::RawImage> AirplanePreviewImage;
    Engine::Ref<Engine::SceneObject> LockPanel;
    Engine::Ref<Engine::SceneObject> LoadingPanel;
    Engine::Ref<Engine::Text> AirplanePriceLabel;
    Engine::Ref<Engine::Button> BuyButton;

    void Visit(Engine::FieldVisitor& v) override;
};

}  // namespace KalvoraGames::Zelvane
