#include "game/Scripts/Misc/WorldPoseWriter.h"

#include <bit>

namespace KalvoraGames::Zelvane {

namespace {

// Equal bits that are numbers: a pose that is not a number is set again every time, as it
// never compares equal to the transform's own.
bool Same(float a, float b) {
    return a == b && std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

void WorldPoseWriter::Write(Engine::Transform& transform, const Engine::Vector3& position,
                            const Engine::Quaternion& rotation) {
    if (!IsLast(transform, position, rotation)) {
        transform.SetPositionAndRotation(position, rotation);
        _transform = &transform;
        _position = position;
        _rotation = rotation;
        _stamp = 0;
        return;
    }
    if (_stamp != 0 && transform.changeStamp() == _stamp) {
        return;
    }
    transform.SetPositionAndRotation(position, rotation);
    _stamp = transform.changeStamp();
}

bool WorldPoseWriter::IsLast(const Engine::Transform& transform, const Engine::Vector3& position,
                             const Engine::Quaternion& rotation) const {
    return _transform == &transform && Same(position.x, _position.x) && Same(position.y, _position.y) &&
           Same(position.z, _position.z) && Same(rotation.x, _rotation.x) && Same(rotation.y, _rotation.y) &&
           Same(rotation.z, _rotation.z) && Same(rotation.w, _rotation.w);
}

}  // namespace KalvoraGames::Zelvane
