#pragma once

#include <memory>

#include "engine/Events/Event.h"
#include "foundation/Base/Runtime/Misc/DisposableComponent.h"
#include "foundation/Base/Runtime/Misc/IUpdateSender.h"

namespace KalvoraGames::Zelvane {

// The frame relay: raises the engine's frame update, fixed step and late update as the
// application's IUpdateSender, so the game decides its own order (the game loop) instead
// of the engine's component order. Lives for the whole run.
class SequentialUpdate final : public KalvoraGames::Base::DisposableComponent,
                               public KalvoraGames::Base::IUpdateSender {
public:
    static constexpr const char* kSceneObjectName = "Root SequentialUpdate";

    // Creates the relay on a new scene object "Root SequentialUpdate" that survives scene
    // loads.
    static std::shared_ptr<SequentialUpdate> Create();

    Engine::EventHandle<float>& OnUpdate() override { return _onUpdate; }
    Engine::EventHandle<float>& OnFixedUpdate() override { return _onFixedUpdate; }
    Engine::EventHandle<float>& OnLateUpdate() override { return _onLateUpdate; }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // Empties the three lists, then marks the component disposed.
    void OnDestroy() override;

private:
    Engine::Event<float> _onUpdate;
    Engine::Event<float> _onLateUpdate;
    Engine::Event<float> _onFixedUpdate;
};

}  // namespace KalvoraGames::Zelvane
