#pragma once

#include "engine/Core/Exception.h"
#include "engine/DI/IDisposable.h"
#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/Gizmos.h"

namespace Utilities::Engine {

// Editor debug shapes in a given position, rotation, scale and colour, drawn through the
// engine's Gizmos between a Configure and a Dispose of the one shared handler (so a drawing
// operation must not be called from inside another one).
class GizmosUtility {
public:
    GizmosUtility() = delete;

    // The saved drawing state: Configure saves the engine's matrix and colour and sets new
    // ones; Dispose puts the saved ones back.
    class GizmosHandler final : public ::Engine::IDisposable {
    public:
        GizmosHandler& Configure(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                                 const ::Engine::Vector3& scale, const ::Engine::Color& color);
        void Dispose() override;

    private:
        ::Engine::Matrix4x4 matrix = ::Engine::Matrix4x4::identity();
        ::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    static GizmosHandler& GHandler();

    // Radius 1 (wire or solid sphere) or size 1 (cube) at the origin of the given frame.
    static void DrawWireSphere(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                               const ::Engine::Vector3& scale, const ::Engine::Color& color);
    static void DrawSphere(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                           const ::Engine::Vector3& scale, const ::Engine::Color& color);
    static void DrawWireCube(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                             const ::Engine::Vector3& scale, const ::Engine::Color& color);
    static void DrawCube(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                         const ::Engine::Vector3& scale, const ::Engine::Color& color);
    // Draws nothing.
    static void DrawWireDisc(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                             const ::Engine::Vector3& scale, const ::Engine::Color& color);
    // Spheres of the radius at both ends and four lines between them (left, right, up and
    // down of the rotation looking from position1 to position2).
    static void DrawWireCapsule(const ::Engine::Vector3& position1, const ::Engine::Vector3& position2,
                                float radius, const ::Engine::Color& color);
    // The four lines of the capsule without its spheres.
    static void DrawWireTube(const ::Engine::Vector3& position1, const ::Engine::Vector3& position2,
                             float radius, const ::Engine::Color& color);
    // A line from position, length units along direction.
    static void DrawRay(const ::Engine::Vector3& position, const ::Engine::Vector3& direction, float length,
                        const ::Engine::Color& color);
    static void DrawCameraFrustum(const ::Engine::Vector3& position, const ::Engine::Quaternion& rotation,
                                  const ::Engine::Vector3& scale, float fov, float maxRange, float minRange,
                                  float aspect, const ::Engine::Color& color);

    // A camera's view volume, in the camera's position, rotation and local scale: a box for
    // an orthographic camera, else the frustum. Throws ArgumentException for no camera.
    template <class TCamera>
    static void DrawCameraFrustum(const TCamera* camera, const ::Engine::Color& color) {
        if (camera == nullptr) {
            throw ::Engine::ArgumentException("Value cannot be null. (Parameter 'camera')");
        }
        const auto& t = camera->transform();
        // Cameras without an orthographic mode are perspective ones.
        if constexpr (requires {
                          camera->orthographic();
                          camera->orthographicSize();
                      }) {
            if (camera->orthographic()) {
                const float near = camera->nearClipPlane();
                const float far = camera->farClipPlane();
                const float size = camera->orthographicSize();
                GHandler().Configure(t.position(), t.rotation(), t.localScale(), color);
                ::Engine::Gizmos::DrawWireCube({0.0f, 0.0f, (near + far) * 0.5f},
                                               {2.0f * size * camera->aspect(), 2.0f * size, far - near});
                GHandler().Dispose();
                return;
            }
        }
        DrawCameraFrustum(t.position(), t.rotation(), t.localScale(), camera->fieldOfView(),
                          camera->farClipPlane(), camera->nearClipPlane(), camera->aspect(), color);
    }

private:
    static void TubeLines(const ::Engine::Vector3& position1, const ::Engine::Vector3& position2,
                          float radius);
};

}  // namespace Utilities::Engine
