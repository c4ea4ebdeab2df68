#pragma once

#include "game/Scripts/Airplane/Modifiers/IMovementPhysicsConfigModificator.h"
#include "game/Scripts/Config/AirplanePhysConfig.h"
#include "game/Scripts/DebugPanel/DebugPanelOptions.h"

namespace KalvoraGames::Zelvane {

// The player plane's modificator: six row values can be overridden live from the debug
// options ("PlayerConfig"), and every effective value is written back as a read-out
// ("Player"). An override of ResetConfigThreshold or less counts as unset and is replaced
// by the row's value on the next read. Each read raises the options' change notification.
class PlayerDebugMovementPhysicsConfigModificator final : public IMovementPhysicsConfigModificator {
public:
    static constexpr float ResetConfigThreshold = 0.01f;

    // Uses the run's debug options, creating them when the start-up has not yet done so.
    explicit PlayerDebugMovementPhysicsConfigModificator(const ConfigTables::AirplanePhysConfig& config);

    DebugPanelOptions& Options() const { return *_options; }

    float GetMaxHorizontalSpeedConfig() override;
    float GetHorizontalAccelerationForce() override;
    void RegisterLayoutVelocity(const Engine::Vector3& rigidbodyVelocity) override;
    float GetBaseSpeed(const Modifier& modifier) override;
    float GetMaxSpeed(const Modifier& modifier) override;
    float GetAccelerationForce(const Modifier& modifier) override;
    float GetDecelerationForce(const Modifier& modifier) override;

private:
    using Getter = float (DebugPanelOptions::*)() const;
    using Setter = void (DebugPanelOptions::*)(float);

    // The override, re-seeded from rowValue when unset.
    float ReadOverride(Getter get, Setter set, float rowValue);
    float Publish(Setter readOut, float value);

    const ConfigTables::AirplanePhysConfig* _config;
    DebugPanelOptions* _options;
};

}  // namespace KalvoraGames::Zelvane
