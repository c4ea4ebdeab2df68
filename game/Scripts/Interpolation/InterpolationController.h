#pragma once

#include <memory>
#include <optional>

#include "game/Scripts/Interpolation/IInterpolationController.h"
#include "game/Scripts/TransformReference/TransformData.h"
#include "game/Scripts/TransformReference/TransformReference.h"

namespace KalvoraGames::Zelvane {

class InterpolationController final : public IInterpolationController {
public:
    enum class EState { NotInited = 0, Inited = 1, Disposed = 2 };

    // Starts with both snapshots and the blended pose equal to the source pose now.
    explicit InterpolationController(std::shared_ptr<const ITransformReference> transformReference);

    std::shared_ptr<const ITransformReference> InterpolatedTransformReference() const override {
        return _interpolatedTransformReference;
    }
    void Set(std::optional<Engine::Vector3> position, std::optional<Engine::Quaternion> rotation,
             std::optional<Engine::Vector3> scale) override;
    // Stops snapshots and blending; the blended pose keeps its last value.
    void Dispose() override { _state = EState::Disposed; }

    // Fixed step: the current snapshot becomes the previous one, the source pose the current.
    void TakeSnapshot();
    // Frame: the blended pose at factor clamped to 0..1 between the two snapshots.
    void Interpolate(float factor);

    EState State() const { return _state; }
    const TransformData& CurrentTransformData() const { return _currentTransformData; }
    const TransformData& PreviousTransformData() const { return _previousTransformData; }

private:
    TransformData Snapshot() const;

    TransformData _currentTransformData;
    TransformData _previousTransformData;
    std::shared_ptr<const ITransformReference> _transformReference;
    std::shared_ptr<TransformReference> _interpolatedTransformReference;
    EState _state = EState::NotInited;
};

}  // namespace KalvoraGames::Zelvane
