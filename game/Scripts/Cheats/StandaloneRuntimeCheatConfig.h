#pragma once

#include <functional>

#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/Task.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Cheats/ECheatKey.h"
#include "game/Scripts/Cheats/ICheatConfig.h"

namespace KalvoraGames::Zelvane {

// The editor's cheats, driven by keys once per frame until disposed:
//   Q held:     SpeedMultiplier + 5, clamped to 1..50
//   W held:     SpeedMultiplier - 5, clamped to 1..50
//   E pressed:  IsPlayerIndestructible toggled
//   R pressed:  IsAnimationPaused toggled
// Every change logs the warning "CHEAT: changed <name>: <value>". The speed addition
// starts at 0 and never goes below 1 again once Q or W was used.
class StandaloneRuntimeCheatConfig final : public ICheatConfig, public virtual IDisposable {
public:
    // (key, pressedThisFrame): with pressedThisFrame false, whether the key is held now;
    // with true, whether it went down in this frame. The host wires this to its keyboard.
    using KeyReader = std::function<bool(ECheatKey key, bool pressedThisFrame)>;

    static constexpr float kStep = 5.0f;
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kMaxSpeed = 50.0f;

    // Starts the key loop at once (its first check runs now) without waiting for it.
    explicit StandaloneRuntimeCheatConfig(KeyReader readKey);
    ~StandaloneRuntimeCheatConfig() override;

    float SpeedMultiplier() const override { return _speedMultiplier; }
    bool IsPlayerIndestructible() const override { return _isPlayerIndestructible; }
    bool IsAnimationPaused() const override { return _isAnimationPaused; }
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }
    void SetIsPlayerIndestructible(bool value) { _isPlayerIndestructible = value; }
    void SetIsAnimationPaused(bool value) { _isAnimationPaused = value; }

    // Stops the key loop; a second call does nothing.
    void Dispose() override;

private:
    Engine::Task<> KeyLoop(Engine::CancellationToken token);
    void CheckKeys();

    Engine::CancellationTokenSource _cancellationTokenSource;
    float _speedMultiplier = 0.0f;
    bool _isPlayerIndestructible = false;
    bool _isAnimationPaused = false;
    KeyReader _readKey;
    bool _disposed = false;
};

}  // namespace KalvoraGames::Zelvane
