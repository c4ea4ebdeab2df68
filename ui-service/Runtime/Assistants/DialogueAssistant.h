#pragma once

#include <memory>
#include <vector>

#include "ui-service/Runtime/Assistants/TypedAssistant.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/IDialogue.h"
#include "ui-service/Runtime/Helpers/UICanvasHolder.h"

namespace KalvoraGames::UISystem {

// Mounts dialogues on the dialogue layer and keeps the background fader just below the
// newest shown (or showing) dialogue that fades the background.
class DialogueAssistant final : public TypedAssistant<IDialogue> {
public:
    explicit DialogueAssistant(UICanvasHolder& canvasHolder) : _canvasHolder(canvasHolder) {}

protected:
    void Mount(IDialogue* widget) override;
    void AssistPreOpening(IDialogue* widget) override;
    void AssistPreShowing(IDialogue* widget) override;
    void AssistAfterClosing(IDialogue* widget) override;
    void AssistAfterHiding(IDialogue* widget) override;

private:
    static bool Fades(const IDialogue& dialogue);
    void Remember(IDialogue& dialogue);
    void ShowFader(IDialogue& dialogue);
    void ShowFaderOnLastAvailable();
    void HideFader();

    UICanvasHolder& _canvasHolder;
    // In the order first mounted or pre-opened; each once, until its close completes.
    std::vector<std::shared_ptr<IUIWidget>> _dialogues;
};

}  // namespace KalvoraGames::UISystem
