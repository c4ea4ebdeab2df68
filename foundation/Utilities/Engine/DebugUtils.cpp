/*
 * Draws an airplane marker from one wire capsule and three flattened wire boxes. The direction
 * vectors place the parts and the rotation turns the boxes, so the caller must pass vectors that
 * agree with the rotation; the transform overload takes them all from one pose.
 */
#include "foundation/Utilities/Engine/DebugUtils.h"

#include "engine/Scene/Transform.h"
#include "foundation/Utilities/Engine/GizmosUtility.h"

namespace KalvoraGames::Zelvane {

using ::Utilities::Engine::GizmosUtility;

void DebugUtils::GizmosDrawers::DrawAirplane(const ::Engine::Vector3& position,
                                             const ::Engine::Vector3& forward, const ::Engine::Vector3& up,
                                             const ::Engine::Quaternion& rotation,
                                             const ::Engine::Color& color) {
    // The end spheres add their radius, making the fuselage 12 units long overall.
    GizmosUtility::DrawWireCapsule(position + forward * 5.0f, position - forward * 5.0f, 1.0f, color);
    GizmosUtility::DrawWireCube(position, rotation, {10.0f, 0.1f, 3.0f}, color);
    const ::Engine::Vector3 tail = position - forward * 5.0f;
    GizmosUtility::DrawWireCube(tail, rotation, {5.0f, 0.1f, 2.0f}, color);
    // Raising the centre by 1.5, half the fin's height of 3, puts its lower edge at the tail
    // point.
    GizmosUtility::DrawWireCube(tail + up * 1.5f, rotation, {0.1f, 3.0f, 2.0f}, color);
}

void DebugUtils::GizmosDrawers::DrawAirplane(const ::Engine::Transform* point, const ::Engine::Color& color) {
    if (point == nullptr) {
        return;
    }
    DrawAirplane(point->position(), point->forward(), point->up(), point->rotation(), color);
}

}  // namespace KalvoraGames::Zelvane
