#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Vector3.h"
#include "engine/Motion/Spline.h"
#include "engine/Motion/SplineSample.h"
#include "engine/Scene/Component.h"

namespace KalvoraGames::Zelvane {

// Finds the spline sample near a world point, shifted along the spline by a distance.
// No race code uses it.
class SplineProjector final : public Engine::Component {
public:
    void SetSpline(Engine::Ref<Engine::Spline> spline) { _spline = std::move(spline); }

    // False without a spline. Otherwise the sample at the point's projection moved by
    // lengthOffset units along the spline, the position clamped to 0..1 (an empty spline
    // of length 0 ignores the offset).
    bool TryGetPositionOnSpline(const Engine::Vector3& worldPosition, float lengthOffset,
                                Engine::SplineSample& sample);

    void Visit(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::Spline> _spline;
    float _splineLengthCache = 0.0f;
};

}  // namespace KalvoraGames::Zelvane
