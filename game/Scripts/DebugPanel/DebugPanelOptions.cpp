/*
 * Keeps the single current set of debug options, shows it in the debug panel and tells listeners
 * when a stored value changes hands. CreateCurrent fills the slot and then registers the options;
 * destroying them takes them out of the panel again. The panel entries call back into the object
 * through captured pointers, so registration must not outlast it. Removing the save is announced
 * through a static event that does not depend on a current instance.
 */
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"

#include <filesystem>
#include <vector>

#include "engine/Debug/DebugOptionsRegistry.h"
#include "engine/Loop/Application.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Storage/File.h"

namespace {

std::unique_ptr<DebugPanelOptions>& CurrentSlot() {
    // The options unregister from the panel registry when they are destroyed, also at exit:
    // the registry is made first, so it is destroyed after this slot.
    static const bool registryFirst = (static_cast<void>(Engine::DebugOptionsRegistry::Categories()), true);
    // The variable exists only for the side effect of its initializer; the cast keeps the compiler
    // from warning that it is unused.
    static_cast<void>(registryFirst);
    static std::unique_ptr<DebugPanelOptions> current;
    return current;
}

}  // namespace

// Never creates the options: the result is nullptr before the first CreateCurrent and after
// ResetCurrent.
DebugPanelOptions* DebugPanelOptions::Current() {
    return CurrentSlot().get();
}

DebugPanelOptions& DebugPanelOptions::CreateCurrent() {
    if (!CurrentSlot()) {
        CurrentSlot() = std::make_unique<DebugPanelOptions>();
        // Runs only for a newly made instance; later calls return the same object without
        // registering again.
        CurrentSlot()->RegisterWithPanel();
    }
    return *CurrentSlot();
}

void DebugPanelOptions::CreateCurrentOnFirstSceneLoaded() {
    if (Current() != nullptr) {
        return;
    }
    // The handler needs its own handle to remove itself, but the handle is known only once
    // AddSceneLoaded has returned. The shared number is captured first and filled in afterwards.
    auto handle = std::make_shared<std::uint64_t>(0);
    *handle = Engine::SceneManager::AddSceneLoaded([handle](auto&&...) {
        // If options were created in the meantime, this leaves them as they are, and the handler
        // still removes itself.
        CreateCurrent();
        Engine::SceneManager::RemoveSceneLoaded(*handle);
    });
}

void DebugPanelOptions::ResetCurrent() {
    // Runs the destructor, which also clears the panel entries; pointers and references obtained
    // earlier are invalid from here on.
    CurrentSlot().reset();
}

DebugPanelOptions::DebugPanelOptions() = default;

DebugPanelOptions::~DebugPanelOptions() {
    // Zero means the options were never registered, so there is nothing to remove.
    if (_panelHandle != 0) {
        Engine::DebugOptionsRegistry::RemoveOptions(_panelHandle);
    }
}

Engine::Event<>& DebugPanelOptions::OnRemoveSaveClicked() {
    // Shared by all instances, so listeners stay subscribed when the current options are reset and
    // created again.
    static Engine::Event<> event;
    return event;
}

// The movement stores its read-outs every step: the name is made only when someone listens.
void DebugPanelOptions::Store(float& field, float value, const char* propertyName) {
    // Stored before the events, so a listener that reads the property back gets the new value.
    // There is no comparison with the old value: storing 5 over 5 still notifies.
    field = value;
    if (_propertyChanged.IsEmpty() && _interfacePropertyChanged.IsEmpty()) {
        return;
    }
    // Both events get the same name, one as a plain string and the other wrapped in its argument
    // type.
    const std::string name = propertyName;
    _propertyChanged.Invoke(*this, name);
    _interfacePropertyChanged.Invoke(*this, PropertyChangedEventArgs{name});
}

void DebugPanelOptions::RemoveSave() {
    const std::filesystem::path file =
        std::filesystem::path(Engine::Application::persistentDataPath()) / "PlayerState.json";
    Engine::File::Delete(file.string());
    // Comes after the delete call, so listeners do not run ahead of it.
    OnRemoveSaveClicked().Invoke();
}

void DebugPanelOptions::RegisterWithPanel() {
    // A second call would otherwise add the same options twice and lose the first handle, which
    // the destructor needs.
    if (_panelHandle != 0) {
        return;
    }
    using Engine::DebugOption;
    std::vector<DebugOption> options;
    // Read-outs have a getter only, so the panel can show these values but not set them.
    options.push_back(DebugOption::ReadOut("Player", "PlayerSpeed", [this] { return PlayerSpeed(); }));
    options.push_back(
        DebugOption::ReadOut("Player", "PlayerBaseSpeed", [this] { return PlayerBaseSpeed(); }));
    options.push_back(DebugOption::ReadOut("Player", "PlayerMaxSpeed", [this] { return PlayerMaxSpeed(); }));
    options.push_back(DebugOption::ReadOut("Player", "PlayerAccelerationForce",
                                           [this] { return PlayerAccelerationForce(); }));
    options.push_back(DebugOption::ReadOut("Player", "PlayerDecelerationForce",
                                           [this] { return PlayerDecelerationForce(); }));
    options.push_back(DebugOption::ReadOut("Player", "PlayerMaxHorizontalSpeed",
                                           [this] { return PlayerMaxHorizontalSpeed(); }));
    options.push_back(DebugOption::ReadOut("Player", "PlayerHorizontalAccelerationForce",
                                           [this] { return PlayerHorizontalAccelerationForce(); }));
    // Number options add a setter, through which the panel writes an edited value back to this
    // object.
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerConfigBaseSpeed", [this] { return PlayerConfigBaseSpeed(); },
        [this](float v) { SetPlayerConfigBaseSpeed(v); }));
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerConfigMaxSpeed", [this] { return PlayerConfigMaxSpeed(); },
        [this](float v) { SetPlayerConfigMaxSpeed(v); }));
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerAccelerationForceConfig", [this] { return PlayerAccelerationForceConfig(); },
        [this](float v) { SetPlayerAccelerationForceConfig(v); }));
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerDecelerationForceConfig", [this] { return PlayerDecelerationForceConfig(); },
        [this](float v) { SetPlayerDecelerationForceConfig(v); }));
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerMaxHorizontalSpeedConfig", [this] { return PlayerMaxHorizontalSpeedConfig(); },
        [this](float v) { SetPlayerMaxHorizontalSpeedConfig(v); }));
    options.push_back(DebugOption::Number(
        "PlayerConfig", "PlayerHorizontalAccelerationForceConfig",
        [this] { return PlayerHorizontalAccelerationForceConfig(); },
        [this](float v) { SetPlayerHorizontalAccelerationForceConfig(v); }));
    options.push_back(DebugOption::Action("Remove Save", "RemoveSave", [this] { RemoveSave(); }));
    // The destructor uses this handle to remove the whole group at once.
    _panelHandle = Engine::DebugOptionsRegistry::AddOptions("DebugPanelOptions", std::move(options));
}
