/*
 * Places dialogues on their layer and moves one shared background fader among them. Mounting or
 * pre-opening a dialogue records it in a list; pre-opening and pre-showing also put the fader
 * under it when its options ask for fading. After a close or a hide ends, the list is searched
 * from its newest entry for another visible dialogue that fades, and the fader is hidden when
 * there is none.
 */
#include "ui-service/Runtime/Assistants/DialogueAssistant.h"

#include <algorithm>

#include "engine/Scene/Transform.h"

#include "ui-service/Runtime/BaseWidgets/Dialogue/DialogueBehaviourOptions.h"

namespace KalvoraGames::UISystem {

bool DialogueAssistant::Fades(const IDialogue& dialogue) {
    const auto* options = dynamic_cast<const DialogueBehaviourOptions*>(dialogue.Options());
    return options != nullptr && options->FadeBackground;
}

void DialogueAssistant::Remember(IDialogue& dialogue) {
    const IUIWidget* widget = &dialogue;
    if (std::none_of(_dialogues.begin(), _dialogues.end(), [widget](const auto& held) { return held.get() == widget; })) {
        _dialogues.push_back(dialogue.shared_from_this());
    }
}

void DialogueAssistant::Mount(IDialogue* widget) {
    Remember(*widget);
    widget->Mount(&_canvasHolder.LayerDialogue()->transform());
}

void DialogueAssistant::AssistPreOpening(IDialogue* widget) {
    Remember(*widget);
    if (Fades(*widget)) {
        ShowFader(*widget);
    }
}

void DialogueAssistant::AssistPreShowing(IDialogue* widget) {
    if (Fades(*widget)) {
        ShowFader(*widget);
    }
}

void DialogueAssistant::AssistAfterClosing(IDialogue* widget) {
    // The closed dialogue leaves the list before the search, so the fader cannot settle on it
    // whatever its state still says.
    const IUIWidget* closed = widget;
    std::erase_if(_dialogues, [closed](const auto& held) { return held.get() == closed; });
    ShowFaderOnLastAvailable();
}

void DialogueAssistant::AssistAfterHiding(IDialogue*) {
    ShowFaderOnLastAvailable();
}

void DialogueAssistant::ShowFader(IDialogue& dialogue) {
    auto* fader = _canvasHolder.BackgroundFader();
    auto& faderTransform = fader->transform();
    const int index = dialogue.SiblingIndex();
    // Taking the fader out from before the dialogue moves the dialogue down by one.
    const bool faderAfter = faderTransform.GetSiblingIndex() > index;
    // With the fader at 5 and the dialogue at 2, the fader takes 2 and pushes the dialogue to 3.
    // With the fader at 1 and the dialogue at 4, removing the fader moves the dialogue to 3, so
    // the fader takes 3 and the dialogue returns to 4.
    faderTransform.SetSiblingIndex(faderAfter ? index : std::max(0, index - 1));
    // Callers test Fades first, which proves that this cast succeeds, so the result is used
    // without a null check.
    const auto* options = dynamic_cast<const DialogueBehaviourOptions*>(dialogue.Options());
    fader->SetTransparency(options->BackgroundTransparency);
    fader->SetBlockRayCaster(true);
}

void DialogueAssistant::ShowFaderOnLastAvailable() {
    for (auto it = _dialogues.rbegin(); it != _dialogues.rend(); ++it) {
        auto* dialogue = dynamic_cast<IDialogue*>(it->get());
        const auto state = dialogue->State();
        if ((state == IUIWidget::UIWidgetState::Shown || state == IUIWidget::UIWidgetState::Showing) &&
            Fades(*dialogue)) {
            ShowFader(*dialogue);
            return;
        }
    }
    HideFader();
}

void DialogueAssistant::HideFader() {
    auto* fader = _canvasHolder.BackgroundFader();
    fader->transform().SetSiblingIndex(0);
    fader->SetTransparency(0.0f);
    fader->SetBlockRayCaster(false);
}

}  // namespace KalvoraGames::UISystem
