#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/DI/Container.h"
#include "engine/DI/SceneContext.h"

namespace KalvoraGames::Core {

// The scene context of the level scene that ran last, reachable statically so that
// factories outside the container can find the level's scope.
//
// A context links itself when it runs; destroying the linked one unlinks it (destroying
// another leaves the link alone). The link is weak: a world reset, which destroys every
// scene, leaves no link behind.
class SceneContainerLinked : public Engine::DI::SceneContext {
public:
    // The linked context's container, or null between scenes.
    static std::shared_ptr<Engine::DI::Container> CurrentContainer();

protected:
    void RunInternal() override;
    void OnDestroy() override;

private:
    static Engine::Ref<SceneContainerLinked> _this;
};

}  // namespace KalvoraGames::Core
