/*
 * Polls four keys once per frame and turns them into the values that race code reads through
 * ICheatConfig. The constructor starts the polling coroutine, and Dispose ends it by cancelling
 * the token. The setters write the same fields, so a key press continues from whatever value was
 * set last.
 */
#include "game/Scripts/Cheats/StandaloneRuntimeCheatConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Tasks/Waits.h"
#include "foundation/Base/Runtime/Misc/Log.h"

namespace KalvoraGames::Zelvane {

using KalvoraGames::Base::Log;

StandaloneRuntimeCheatConfig::StandaloneRuntimeCheatConfig(KeyReader readKey) : _readKey(std::move(readKey)) {
    KeyLoop(_cancellationTokenSource.Token()).Forget();
}

StandaloneRuntimeCheatConfig::~StandaloneRuntimeCheatConfig() {
    Dispose();
}

void StandaloneRuntimeCheatConfig::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _cancellationTokenSource.Cancel();
}

Engine::Task<> StandaloneRuntimeCheatConfig::KeyLoop(Engine::CancellationToken token) {
    // The loop touches the object only between waits, and the object cancels the token
    // before it goes away, so a resumed loop never outlives it.
    while (!token.IsCancellationRequested()) {
        CheckKeys();
        co_await Engine::Tasks::NextFrame(Engine::Tasks::PlayerLoopTiming::Update, token);
    }
}

void StandaloneRuntimeCheatConfig::CheckKeys() {
    // Calling an empty std::function would throw; without a reader only the setters change values.
    if (!_readKey) {
        return;
    }
    if (_readKey(ECheatKey::Q, false)) {
        // From 48 a step gives 53, clamped to 50. A held key at the limit still logs in each
        // frame.
        _speedMultiplier = std::clamp(_speedMultiplier + kStep, kMinSpeed, kMaxSpeed);
        Log::Warning(fmt::format("CHEAT: changed {0}: {1}", "SpeedMultiplier", _speedMultiplier));
    }
    if (_readKey(ECheatKey::W, false)) {
        // The first W from the initial 0 raises the value: -5 is clamped to 1. With Q held too, 50
        // stays 50 and then drops to 45.
        _speedMultiplier = std::clamp(_speedMultiplier - kStep, kMinSpeed, kMaxSpeed);
        Log::Warning(fmt::format("CHEAT: changed {0}: {1}", "SpeedMultiplier", _speedMultiplier));
    }
    // Asks for the press, not the hold, since a held key would flip the switch in each frame.
    if (_readKey(ECheatKey::E, true)) {
        _isPlayerIndestructible = !_isPlayerIndestructible;
        Log::Warning(fmt::format("CHEAT: changed {0}: {1}", "IsPlayerIndestructible",
                                 _isPlayerIndestructible ? "True" : "False"));
    }
    if (_readKey(ECheatKey::R, true)) {
        _isAnimationPaused = !_isAnimationPaused;
        Log::Warning(fmt::format("CHEAT: changed {0}: {1}", "IsAnimationPaused",
                                 _isAnimationPaused ? "True" : "False"));
    }
}

}  // namespace KalvoraGames::Zelvane
