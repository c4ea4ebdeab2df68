/*
 * Draws debug shapes by temporarily replacing the engine's global gizmo matrix and colour. Each
 * drawing method configures the shared handler, issues its engine calls and then disposes the
 * handler to restore the state. Spheres, cubes and frustums are drawn at the origin and placed by
 * the matrix, while capsules, tubes and rays use an identity matrix and take their points
 * directly.
 */
#include "foundation/Utilities/Engine/GizmosUtility.h"

namespace Utilities::Engine {

using ::Engine::Color;
using ::Engine::Gizmos;
using ::Engine::Matrix4x4;
using ::Engine::Quaternion;
using ::Engine::Vector3;

// The old state must be read before the new one is set, or Dispose would restore the wrong values.
// There is room for one saved state, so a second Configure before Dispose would overwrite the
// first.
GizmosUtility::GizmosHandler& GizmosUtility::GizmosHandler::Configure(const Vector3& position,
                                                                      const Quaternion& rotation,
                                                                      const Vector3& scale,
                                                                      const Color& newColor) {
    matrix = Gizmos::matrix();
    color = Gizmos::color();
    // This replaces the current matrix and does not combine with it, so a matrix set by the caller
    // has no effect on the shape.
    Gizmos::SetMatrix(Matrix4x4::TRS(position, rotation, scale));
    Gizmos::SetColor(newColor);
    return *this;
}

void GizmosUtility::GizmosHandler::Dispose() {
    Gizmos::SetMatrix(matrix);
    Gizmos::SetColor(color);
}

// The handler is created on the first call and then shared, so Configure and the later Dispose
// reach the same saved values.
GizmosUtility::GizmosHandler& GizmosUtility::GHandler() {
    static GizmosHandler handler;
    return handler;
}

void GizmosUtility::DrawWireSphere(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                   const Color& color) {
    GHandler().Configure(position, rotation, scale, color);
    // With a unit radius, the scale acts as the radius on each axis: a scale of (2, 2, 2) gives
    // radius 2, and unequal values give an ellipsoid.
    Gizmos::DrawWireSphere(Vector3::zero(), 1.0f);
    GHandler().Dispose();
}

void GizmosUtility::DrawSphere(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                               const Color& color) {
    GHandler().Configure(position, rotation, scale, color);
    Gizmos::DrawSphere(Vector3::zero(), 1.0f);
    GHandler().Dispose();
}

void GizmosUtility::DrawWireCube(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                 const Color& color) {
    GHandler().Configure(position, rotation, scale, color);
    // With a unit cube, the scale is the full edge length: (10, 0.1, 3) gives a box reaching 5
    // units to each side in x.
    Gizmos::DrawWireCube(Vector3::zero(), Vector3::one());
    GHandler().Dispose();
}

void GizmosUtility::DrawCube(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                             const Color& color) {
    GHandler().Configure(position, rotation, scale, color);
    Gizmos::DrawCube(Vector3::zero(), Vector3::one());
    GHandler().Dispose();
}

void GizmosUtility::DrawWireDisc(const Vector3&, const Quaternion&, const Vector3&, const Color&) {}

// Uses whatever matrix and colour are set, so callers must have configured the handler first.
void GizmosUtility::TubeLines(const Vector3& position1, const Vector3& position2, float radius) {
    const Vector3 d = position2 - position1;
    // Turns the forward axis along d, which puts the four side vectors at right angles to the
    // tube.
    const Quaternion rotation = Quaternion::LookRotation(d);
    for (const Vector3& side : {Vector3::left(), Vector3::right(), Vector3::up(), Vector3::down()}) {
        // Adding the same d to each start keeps the four lines parallel and as long as the
        // distance between the ends.
        const Vector3 start = position1 + rotation * side * radius;
        Gizmos::DrawLine(start, start + d);
    }
}

void GizmosUtility::DrawWireCapsule(const Vector3& position1, const Vector3& position2, float radius,
                                    const Color& color) {
    // The end points are already in world space, so the identity frame leaves them and the radius
    // unchanged.
    GHandler().Configure(Vector3::zero(), Quaternion::identity(), Vector3::one(), color);
    Gizmos::DrawWireSphere(position1, radius);
    Gizmos::DrawWireSphere(position2, radius);
    TubeLines(position1, position2, radius);
    GHandler().Dispose();
}

void GizmosUtility::DrawWireTube(const Vector3& position1, const Vector3& position2, float radius,
                                 const Color& color) {
    GHandler().Configure(Vector3::zero(), Quaternion::identity(), Vector3::one(), color);
    TubeLines(position1, position2, radius);
    GHandler().Dispose();
}

void GizmosUtility::DrawRay(const Vector3& position, const Vector3& direction, float length,
                            const Color& color) {
    GHandler().Configure(Vector3::zero(), Quaternion::identity(), Vector3::one(), color);
    // Normalizing makes the length independent of the direction's size: (0, 0, 5) with length 2
    // ends 2 units away.
    Gizmos::DrawLine(position, position + direction.normalized() * length);
    GHandler().Dispose();
}

void GizmosUtility::DrawCameraFrustum(const Vector3& position, const Quaternion& rotation,
                                      const Vector3& scale, float fov, float maxRange, float minRange,
                                      float aspect, const Color& color) {
    GHandler().Configure(position, rotation, scale, color);
    // The far range goes before the near one, both here and in this method's own parameters; both
    // are floats, so the compiler would not notice a swap.
    Gizmos::DrawFrustum(Vector3::zero(), fov, maxRange, minRange, aspect);
    GHandler().Dispose();
}

}  // namespace Utilities::Engine
