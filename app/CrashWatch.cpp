#include "app/CrashWatch.h"

namespace App {

void CrashWatch::Look(const Engine::Vector3& cameraPosition, float now) {
    const bool still = Engine::Vector3::Distance(cameraPosition, _lastPosition) < kStillDistance;
    _lastPosition = cameraPosition;
    if (!still) {
        // Standing before the first movement is the start grid, not a crash.
        if (_moved && _stillSince >= 0.0f && now - _stillSince >= kStillTime) {
            ++_crashes;
        }
        _moved = true;
        _stillSince = -1.0f;
        return;
    }
    if (_stillSince < 0.0f) {
        _stillSince = now;
    }
}

}  // namespace App
