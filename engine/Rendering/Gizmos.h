#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/GizmoCommand.h"

namespace Engine {

// Debug drawing for the editor view: lines and shapes in the current matrix and colour.
// Headless nothing is shown; every call is recorded (Commands) so tests and a later window
// can read what was drawn. The matrix starts as the identity and the colour as white.
class Gizmos {
public:
    Gizmos() = delete;

    static const Matrix4x4& matrix();
    static void SetMatrix(const Matrix4x4& matrix);
    static const Color& color();
    static void SetColor(const Color& color);

    static void DrawLine(const Vector3& from, const Vector3& to);
    // A line from `from` to from + direction.
    static void DrawRay(const Vector3& from, const Vector3& direction);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    static void DrawCube(const Vector3& center, const Vector3& size);
    // A view frustum with its apex at center, looking along +z of the current matrix.
    static void DrawFrustum(const Vector3& center, float fov, float maxRange, float minRange, float aspect);

    static const std::vector<GizmoCommand>& Commands();
    // Forgets the recorded calls.
    static void Clear();
    // Forgets the calls and restores the identity matrix and white.
    static void Reset();

private:
    static GizmoCommand& Record(GizmoShape shape);
};

}  // namespace Engine
