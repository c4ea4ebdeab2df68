#pragma once

#include "engine/Events/Event.h"
#include "foundation/Base/Runtime/Misc/DisposableComponent.h"
#include "foundation/Base/Runtime/Misc/IPauseable.h"
#include "foundation/Base/Runtime/Misc/IPauseableUpdateSender.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"

namespace KalvoraGames::Base {

namespace Detail {

// The plain channels, reached through IUpdateSender.
class PlainUpdateChannels : public IUpdateSender {
public:
    Engine::EventHandle<float>& OnUpdate() override { return _update; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _fixedUpdate; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _lateUpdate; }

protected:
    Engine::Event<float> _update;
    Engine::Event<float> _lateUpdate;
    Engine::Event<float> _fixedUpdate;
};

// The pausable channels, reached through IPauseableUpdateSender.
class PauseableUpdateChannels : public IPauseableUpdateSender {
public:
    Engine::EventHandle<float>& OnUpdate() override { return _pauseableUpdate; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _pauseableFixedUpdate; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _pauseableLateUpdate; }

protected:
    Engine::Event<float> _pauseableUpdate;
    Engine::Event<float> _pauseableLateUpdate;
    Engine::Event<float> _pauseableFixedUpdate;
};

}  // namespace Detail

// A scene component that raises the engine's frame callbacks as events, on plain channels
// (IUpdateSender) and on pausable ones (IPauseableUpdateSender) that are withheld while
// paused. Subscribe through the interface you mean:
//
//   IUpdateSender& sender = *component;            // plain
//   sender.OnUpdate().Add([](float dt) { ... });
//
// At each step the pausable listeners (when not paused) run before the plain ones. Once the
// engine destroys the component, every list is emptied.
class UpdateComponent : public DisposableComponent,
                        public Detail::PlainUpdateChannels,
                        public Detail::PauseableUpdateChannels,
                        public IPauseable {
public:
    bool IsPaused() const override { return _isPaused; }
    // Resuming brings back the pausable channels from the next step; missed steps are not
    // made up.
    void SetIsPaused(bool isPaused) override { _isPaused = isPaused; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Raise(const Engine::Event<float>& pauseable, const Engine::Event<float>& plain, float step) const;

    bool _isPaused = false;
};

}  // namespace KalvoraGames::Base
