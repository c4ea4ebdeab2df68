#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Events/Event.h"

// The options of the in-game debug options panel: read-outs of the player plane's
// effective movement values (category "Player"), overrides of six values of its physics
// row (category "PlayerConfig"; 0.01 or less means unset, and the player's modificator
// then copies the row's value in), and the "Remove Save" action. The player's movement
// always reads the overrides, in every build, so these are live data. Option values
// survive level changes.
class DebugPanelOptions {
public:
    // Carries the name of the changed option.
    struct PropertyChangedEventArgs {
        std::string PropertyName;
    };

    // The options object of the run; nullptr until CreateCurrent.
    static DebugPanelOptions* Current();
    // Creates Current once and registers its options with the debug options panel;
    // later calls return the same object.
    static DebugPanelOptions& CreateCurrent();
    // Creates Current when the first scene of the run has finished loading.
    static void CreateCurrentOnFirstSceneLoaded();
    // Unregisters and drops Current (a fresh run, in tests).
    static void ResetCurrent();

    DebugPanelOptions();
    ~DebugPanelOptions();
    DebugPanelOptions(const DebugPanelOptions&) = delete;
    DebugPanelOptions& operator=(const DebugPanelOptions&) = delete;

    // (sender, property name), after every change, also when the value is unchanged.
    Engine::EventHandle<DebugPanelOptions&, const std::string&>& PropertyChanged() {
        return _propertyChanged;
    }
    // Raised after PropertyChanged, with the name in an argument object.
    Engine::EventHandle<DebugPanelOptions&, const PropertyChangedEventArgs&>&
    InterfacePropertyChangedEventHandler() {
        return _interfacePropertyChanged;
    }
    // Raised by RemoveSave. The whole event is open so that the owner of the save store
    // can replace its listeners.
    static Engine::Event<>& OnRemoveSaveClicked();

    float PlayerSpeed() const { return _playerSpeed; }
    void SetPlayerSpeed(float value) { Store(_playerSpeed, value, "PlayerSpeed"); }
    float PlayerBaseSpeed() const { return _playerBaseSpeed; }
    void SetPlayerBaseSpeed(float value) { Store(_playerBaseSpeed, value, "PlayerBaseSpeed"); }
    float PlayerMaxSpeed() const { return _playerMaxSpeed; }
    void SetPlayerMaxSpeed(float value) { Store(_playerMaxSpeed, value, "PlayerMaxSpeed"); }
    float PlayerAccelerationForce() const { return _playerAccelerationForce; }
    void SetPlayerAccelerationForce(float value) {
        Store(_playerAccelerationForce, value, "PlayerAccelerationForce");
    }
    float PlayerDecelerationForce() const { return _playerDecelerationForce; }
    void SetPlayerDecelerationForce(float value) {
        Store(_playerDecelerationForce, value, "PlayerDecelerationForce");
    }
    float PlayerMaxHorizontalSpeed() const { return _playerMaxHorizontalSpeed; }
    void SetPlayerMaxHorizontalSpeed(float value) {
        Store(_playerMaxHorizontalSpeed, value, "PlayerMaxHorizontalSpeed");
    }
    float PlayerHorizontalAccelerationForce() const { return _playerHorizontalAccelerationForce; }
    void SetPlayerHorizontalAccelerationForce(float value) {
        Store(_playerHorizontalAccelerationForce, value, "PlayerHorizontalAccelerationForce");
    }
    float PlayerConfigBaseSpeed() const { return _playerConfigBaseSpeed; }
    void SetPlayerConfigBaseSpeed(float value) {
        Store(_playerConfigBaseSpeed, value, "PlayerConfigBaseSpeed");
    }
    float PlayerConfigMaxSpeed() const { return _playerConfigMaxSpeed; }
    void SetPlayerConfigMaxSpeed(float value) { Store(_playerConfigMaxSpeed, value, "PlayerConfigMaxSpeed"); }
    float PlayerAccelerationForceConfig() const { return _playerAccelerationForceConfig; }
    void SetPlayerAccelerationForceConfig(float value) {
        Store(_playerAccelerationForceConfig, value, "PlayerAccelerationForceConfig");
    }
    float PlayerDecelerationForceConfig() const { return _playerDecelerationForceConfig; }
    void SetPlayerDecelerationForceConfig(float value) {
        Store(_playerDecelerationForceConfig, value, "PlayerDecelerationForceConfig");
    }
    float PlayerMaxHorizontalSpeedConfig() const { return _playerMaxHorizontalSpeedConfig; }
    void SetPlayerMaxHorizontalSpeedConfig(float value) {
        Store(_playerMaxHorizontalSpeedConfig, value, "PlayerMaxHorizontalSpeedConfig");
    }
    float PlayerHorizontalAccelerationForceConfig() const { return _playerHorizontalAccelerationForceConfig; }
    void SetPlayerHorizontalAccelerationForceConfig(float value) {
        Store(_playerHorizontalAccelerationForceConfig, value, "PlayerHorizontalAccelerationForceConfig");
    }

    // Deletes "PlayerState.json" in the persistent data folder (a missing file is not an
    // error), then raises OnRemoveSaveClicked.
    void RemoveSave();

    // Registers the options with the panel registry (once); CreateCurrent does it.
    void RegisterWithPanel();

private:
    void Store(float& field, float value, const char* propertyName);

    Engine::Event<DebugPanelOptions&, const std::string&> _propertyChanged;
    Engine::Event<DebugPanelOptions&, const PropertyChangedEventArgs&> _interfacePropertyChanged;
    float _playerSpeed = 0.0f;
    float _playerBaseSpeed = 0.0f;
    float _playerMaxSpeed = 0.0f;
    float _playerAccelerationForce = 0.0f;
    float _playerDecelerationForce = 0.0f;
    float _playerMaxHorizontalSpeed = 0.0f;
    float _playerHorizontalAccelerationForce = 0.0f;
    float _playerConfigBaseSpeed = 0.0f;
    float _playerConfigMaxSpeed = 0.0f;
    float _playerAccelerationForceConfig = 0.0f;
    float _playerDecelerationForceConfig = 0.0f;
    float _playerMaxHorizontalSpeedConfig = 0.0f;
    float _playerHorizontalAccelerationForceConfig = 0.0f;
    std::uint64_t _panelHandle = 0;
};
