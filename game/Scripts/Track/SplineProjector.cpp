/*
 * Projects a world point to a spline percent, shifts it by a distance and samples the spline
 * there. The spline comes from SetSpline or from the serialized field.
 */
#include "game/Scripts/Track/SplineProjector.h"

#include <algorithm>

#include "engine/Serialization/ComponentRegistry.h"

namespace KalvoraGames::Zelvane {

bool SplineProjector::TryGetPositionOnSpline(const Engine::Vector3& worldPosition, float lengthOffset,
                                             Engine::SplineSample& sample) {
    Engine::Spline* spline = _spline.Get();
    if (spline == nullptr) {
        return false;
    }
    // Measured on each call, so a changed or replaced spline is taken into account.
    _splineLengthCache = static_cast<float>(spline->CalculateLength(0.0, 1.0));
    double percent = spline->Project(worldPosition);
    if (_splineLengthCache > 0.0f) {
        // On a 200-unit spline an offset of 50 adds 0.25, so 0.9 becomes 1.15 and is clamped to 1.
        percent += static_cast<double>(lengthOffset) / static_cast<double>(_splineLengthCache);
    }
    spline->Evaluate(std::clamp(percent, 0.0, 1.0), sample);
    return true;
}

void SplineProjector::Visit(Engine::FieldVisitor& v) {
    v("_spline", _spline);
}

}  // namespace KalvoraGames::Zelvane

ZELVANE_REGISTER_COMPONENT(KalvoraGames::Zelvane::SplineProjector)
