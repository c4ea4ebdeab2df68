#pragma once

#include <memory>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/MeshCache.h"

namespace Engine {

class Camera;
class Cubemap;
class Light;
class Mesh;
class ParticleEffect;
class TrailRenderer;

// What the world holds to draw this frame, gathered once for every camera.
struct RenderLists {
    struct MeshItem {
        std::shared_ptr<const Mesh> mesh;
        Matrix4x4 model;
        Color color;
        int layer = 0;
        Vector3 centre;
    };
    std::vector<MeshItem> meshes;
    std::vector<TrailRenderer*> trails;
    std::vector<ParticleEffect*> particles;
    const Light* light = nullptr;

    void Clear();
};

// Draws the world as one camera sees it into the bound target: the opaque meshes, then the
// transparent queue back to front (meshes with alpha below 1, trails, particle effects).
// Front faces wind clockwise on screen; back faces are culled. Only objects on layers of the
// camera's culling mask are drawn. Lit meshes mirror the render settings' custom reflection
// (per vertex, by the view reflected about the normal) at its reflection intensity.
class SceneDrawer {
public:
    // Compiles its programs in the current context.
    SceneDrawer();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void Draw(const Camera& camera, const RenderLists& lists);
    void EndFrame() { _meshes.Sweep(); }

private:
    struct Transparent {
        float distance;
        int kind;  // 0 mesh, 1 trail, 2 particles
        std::size_t index;
    };

    void SetFrameUniforms(const GLProgram& program, const Camera& camera, bool fogToBlack) const;
    void SetLightUniforms(const RenderLists& lists);
    // The GL copy of the settings' reflection, remade when it changes; 0 for none.
    unsigned ReflectionTexture();
    void DrawMesh(const RenderLists::MeshItem& item);
    void DrawTrail(const TrailRenderer& trail, const Vector3& cameraPosition);
    void DrawParticles(const ParticleEffect& effect, const Camera& camera);
    void DrawStrip(unsigned mode);

    GLProgram _lit;
    GLProgram _unlit;
    MeshCache _meshes;
    unsigned _dynamicArray = 0;
    unsigned _dynamicBuffer = 0;
    std::weak_ptr<const Cubemap> _reflectionSource;
    unsigned _reflection = 0;
    // x y z r g b a per vertex, rebuilt for each trail and effect.
    std::vector<float> _vertices;
};

}  // namespace Engine
