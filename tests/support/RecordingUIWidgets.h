/*
 * Supplies recording layouts, a view model and one widget of each kind, which append a line to a
 * shared list as the framework calls them. Because they share one list, a test can check the order
 * of calls across different objects, not just within one. Lines start with the scene object's
 * name, or the view model's own name, so objects in one test need distinct names to be told apart.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "ui-service/Runtime/BaseWidgets/Dialogue/UIDialogue.h"
#include "ui-service/Runtime/BaseWidgets/EmbeddedWidget/UIEmbeddedWidget.h"
#include "ui-service/Runtime/BaseWidgets/UIScreen/UIScreen.h"
#include "ui-service/Runtime/BaseWidgets/UITooltip/UITooltip.h"
#include "ui-service/Runtime/Core/UIViewLayout.h"

// Widgets, layouts and view models for the UI framework's tests. Every hook, layout
// activation and view-model disposal is written into one shared list, named after the
// layout's scene object.
namespace Testing {

// Returns the list itself, not a copy, so callers can append to it or clear it before the part
// they want to check.
std::vector<std::string>& UICalls();

class RecordingViewModel : public KalvoraGames::MVVM::BaseViewModel {
public:
    explicit RecordingViewModel(std::string name = "vm") : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

protected:
    void OnDispose() override { UICalls().push_back(_name + " disposed"); }

private:
    std::string _name;
};

// Exposes the authored lists and records activation and mounting.
class RecordingLayout : public KalvoraGames::UISystem::UIViewLayout {
public:
    // Only adds to the authored list; the child's place in the scene hierarchy is unchanged, and
    // is set by the parent given to MakeLayout.
    void AddChild(KalvoraGames::UISystem::UIViewLayout& child) {
        children.push_back(Engine::Ref<UIViewLayout>(&child));
    }
    void AddProvider(KalvoraGames::UISystem::AnimationProvider& provider) {
        animationsProviders.push_back(Engine::Ref<KalvoraGames::UISystem::AnimationProvider>(&provider));
    }
    std::string Name() const { return sceneObject().name(); }

protected:
    void OnEnable() override { UICalls().push_back(Name() + " active"); }
    void OnDisable() override { UICalls().push_back(Name() + " inactive"); }
    void HandleMountedInternal() override { UICalls().push_back(Name() + " mounted"); }
};

// Two more layout classes, for facades that name other widgets.
class RecordingChildLayout final : public RecordingLayout {};
// Derives straight from UIViewLayout, so it writes nothing to the shared list.
class OtherLayout final : public KalvoraGames::UISystem::UIViewLayout {};

// Adds recording to the widget base given as TKind, and makes some of its members public so that
// tests can call them directly.
template <class TKind>
class RecordingWidget : public TKind {
public:
    std::string Name() const {
        // The base depends on TKind, so this-> is needed for the name to be found. Without a
        // layout the name is "?", and a hook then still records, as in "? InitializeInternal".
        auto* layout = this->Layout();
        return layout == nullptr ? std::string("?") : layout->Name();
    }

    using TKind::Disposables;
    using TKind::GetChildWidget;
    using TKind::PlayAnimation;
    using TKind::PlayAnimationBackwards;
    using TKind::RequestClosing;

protected:
    void InitializeInternal() override { UICalls().push_back(Name() + " InitializeInternal"); }
    void DeInitializeInternal() override { UICalls().push_back(Name() + " DeInitializeInternal"); }
    void OnAssembleChildWidgets() override { UICalls().push_back(Name() + " OnAssembleChildWidgets"); }
    void HandleInitialized() override { UICalls().push_back(Name() + " HandleInitialized"); }
    void HandleDeInitialized() override { UICalls().push_back(Name() + " HandleDeInitialized"); }
};

// Classes with plain names, because the commas in the template arguments would split the arguments
// of the registration macros.
class RecordingScreen : public RecordingWidget<KalvoraGames::UISystem::UIScreen<RecordingLayout, RecordingViewModel>> {};
class RecordingDialogue
    : public RecordingWidget<KalvoraGames::UISystem::UIDialogue<RecordingLayout, RecordingViewModel>> {};
class RecordingTooltip
    : public RecordingWidget<KalvoraGames::UISystem::UITooltip<RecordingLayout, RecordingViewModel>> {};
class RecordingEmbeddedWidget
    : public RecordingWidget<KalvoraGames::UISystem::UIEmbeddedWidget<RecordingLayout, RecordingViewModel>> {};

// Makes a layout on a new scene object (under `parent` when given).
template <class TLayout = RecordingLayout>
TLayout& MakeLayout(const std::string& name, Engine::Transform* parent = nullptr) {
    // The object is named before the layout is added, since the layout's hooks read that name when
    // they record. The returned reference is valid only as long as the layout exists.
    auto object = Engine::SceneObject::Create(name, parent);
    return *object->AddComponent<TLayout>();
}

}  // namespace Testing
