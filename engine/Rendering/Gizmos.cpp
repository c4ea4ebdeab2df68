/*
 * Holds one drawing state for the whole process, the current matrix and colour plus a list of
 * commands, and turns each draw into an entry of that list. A draw passes through Record, which
 * stamps the state in effect, and then fills in the fields its shape uses. Changing the matrix or
 * colour therefore affects later draws only. The list keeps growing until Clear or Reset empties
 * it.
 */
#include "engine/Rendering/Gizmos.h"

namespace Engine {

namespace {
struct GizmoState {
    Matrix4x4 matrix = Matrix4x4::identity();
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<GizmoCommand> commands;
};

// Built on first use, so a call made during static initialisation still finds a constructed state.
GizmoState& State() {
    static GizmoState state;
    return state;
}
}  // namespace

const Matrix4x4& Gizmos::matrix() {
    return State().matrix;
}
void Gizmos::SetMatrix(const Matrix4x4& matrix) {
    State().matrix = matrix;
}
const Color& Gizmos::color() {
    return State().color;
}
void Gizmos::SetColor(const Color& color) {
    State().color = color;
}

// The reference points into the vector, so it is good only until the next Record, Clear or Reset;
// callers fill it in at once.
GizmoCommand& Gizmos::Record(GizmoShape shape) {
    auto& state = State();
    GizmoCommand command;
    command.shape = shape;
    command.matrix = state.matrix;
    command.color = state.color;
    state.commands.push_back(command);
    return state.commands.back();
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) {
    auto& command = Record(GizmoShape::Line);
    command.a = from;
    command.b = to;
}

void Gizmos::DrawRay(const Vector3& from, const Vector3& direction) {
    DrawLine(from, from + direction);
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius) {
    auto& command = Record(GizmoShape::WireSphere);
    command.a = center;
    command.radius = radius;
}

void Gizmos::DrawSphere(const Vector3& center, float radius) {
    auto& command = Record(GizmoShape::Sphere);
    command.a = center;
    command.radius = radius;
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
    auto& command = Record(GizmoShape::WireCube);
    command.a = center;
    command.b = size;
}

void Gizmos::DrawCube(const Vector3& center, const Vector3& size) {
    auto& command = Record(GizmoShape::Cube);
    command.a = center;
    command.b = size;
}

void Gizmos::DrawFrustum(const Vector3& center, float fov, float maxRange, float minRange, float aspect) {
    auto& command = Record(GizmoShape::Frustum);
    command.a = center;
    command.fov = fov;
    command.maxRange = maxRange;
    command.minRange = minRange;
    command.aspect = aspect;
}

// This is the live list, not a copy: later draws show up in it and may invalidate iterators.
const std::vector<GizmoCommand>& Gizmos::Commands() {
    return State().commands;
}

void Gizmos::Clear() {
    State().commands.clear();
}

void Gizmos::Reset() {
    State() = GizmoState{};
}

}  // namespace Engine
