/*
 * Passes an obstacle's pose from its transform reference to the view, reading it afresh on each
 * call so that nothing is cached here. The reference must not be null, as it is used unchecked.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/MVVM/Runtime/BaseViewModel.h"
#include "game/Scripts/Obstacle/View/IObstacleViewModel.h"
#include "game/Scripts/TransformReference/ITransformReference.h"

namespace KalvoraGames::Zelvane {

class ObstacleViewModel final : public MVVM::BaseViewModel, public IObstacleViewModel {
public:
    enum class EState : std::int32_t { NotInited = 0, Inited = 1, Disposed = 2 };

    explicit ObstacleViewModel(std::shared_ptr<const ITransformReference> transformReference)
        : _transformReference(std::move(transformReference)), _state(EState::Inited) {}

    Engine::Vector3 Position() const override { return _transformReference->Position(); }
    Engine::Quaternion Rotation() const override { return _transformReference->Rotation(); }
    EState State() const { return _state; }

protected:
    // Only the state changes: the reference is kept, so the pose can still be read after disposal.
    void OnDispose() override { _state = EState::Disposed; }

private:
    std::shared_ptr<const ITransformReference> _transformReference;
    // The constructor's initialiser overrides this default, so a new model starts as Inited.
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
