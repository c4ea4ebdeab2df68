#pragma once

#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"

namespace KalvoraGames::UISystem {

// One canvas of the UI root (a layer or the stash); code uses its transform.
class UICanvas final : public ::Engine::Component {
public:
    ::Engine::Canvas* Canvas() const { return _canvas.Get(); }
    ::Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void Visit(::Engine::FieldVisitor& visitor) override;

private:
    ::Engine::Ref<::Engine::Canvas> _canvas;
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;
};

}  // namespace KalvoraGames::UISystem
