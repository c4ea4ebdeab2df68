/*
 * Draws one camera's view with OpenGL in two phases: opaque meshes first, writing depth, then a
 * queue of see-through meshes, trails and particle effects, sorted far to near and blended. Draw
 * sets the uniforms and hands each item to DrawMesh, DrawTrail or DrawParticles. The last two
 * build camera-facing geometry in the shared _vertices, which DrawStrip uploads and draws before
 * the next item refills it. Uniforms go to the program in use, so SetFrameUniforms, which selects
 * it, has to run before the other uniform calls.
 */
#include "engine/Rendering/SceneDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Math/Mathf.h"
#include "engine/Rendering/BuiltinShaders.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Cubemap.h"
#include "engine/Rendering/Light.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/RenderSettings.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"

namespace Engine {
namespace {

std::string WorldFragment(const char* body) {
    return std::string(BuiltinShaders::kWorldFragmentHeader) + BuiltinShaders::kFog + body;
}

void SetVector3(const GLProgram& program, const char* name, const Vector3& value) {
    glUniform3f(program.Uniform(name), value.x, value.y, value.z);
}

void SetColor3(const GLProgram& program, const char* name, const Color& value) {
    glUniform3f(program.Uniform(name), value.r, value.g, value.b);
}

// GL_FALSE uploads without transposing: GL reads sixteen floats from m00 on as columns, so the
// matrix must lie in memory column after column.
void SetMatrix(const GLProgram& program, const char* name, const Matrix4x4& value) {
    glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &value.m00);
}

// Directions spread evenly over the sphere (a golden-angle spiral), the same for every effect.
Vector3 ParticleDirection(int index, int count) {
    // The half step keeps points off the poles: with count 4, y runs 0.75, 0.25, -0.25, -0.75. A
    // count of 0 would divide by zero; DrawParticles returns before that.
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    const float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - y * y));
    const float angle = 2.39996323f * static_cast<float>(index);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Seven floats per vertex: the attribute layout in the constructor and the division in DrawStrip
// depend on this count and order.
void PushVertex(std::vector<float>& out, const Vector3& p, const Color& c) {
    out.insert(out.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a});
}

}  // namespace

void RenderLists::Clear() {
    meshes.clear();
    trails.clear();
    particles.clear();
    light = nullptr;
}

SceneDrawer::SceneDrawer()
    : _lit("Lit", BuiltinShaders::kLitVertex, WorldFragment(BuiltinShaders::kLitFragment)),
      _unlit("Unlit", BuiltinShaders::kUnlitVertex, WorldFragment(BuiltinShaders::kUnlitFragment)) {
    // The vertex array records both attributes together with the buffer bound here, so DrawStrip
    // need not describe them again. A vertex takes 28 bytes, with the position at offset 0 and the
    // colour at 12.
    glGenVertexArrays(1, &_dynamicArray);
    glGenBuffers(1, &_dynamicBuffer);
    glBindVertexArray(_dynamicArray);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
    glDeleteTextures(1, &_reflection);
    glDeleteVertexArrays(1, &_dynamicArray);
    glDeleteBuffers(1, &_dynamicBuffer);
}

void SceneDrawer::SetFrameUniforms(const GLProgram& program, const Camera& camera, bool fogToBlack) const {
    program.Use();
    SetMatrix(program, "uViewProjection", camera.projectionMatrix() * camera.worldToCameraMatrix());
    SetVector3(program, "uCameraPosition", camera.transform().position());
    SetVector3(program, "uCameraForward", camera.transform().forward());
    const bool fog = RenderSettings::fog();
    glUniform1i(program.Uniform("uFogMode"), fog ? static_cast<int>(RenderSettings::fogMode()) : 0);
    // Light added on top of the scene fades out in fog instead of turning fog-coloured.
    const Color fogColor = fogToBlack ? Color(0, 0, 0, 0) : RenderSettings::fogColor();
    glUniform4f(program.Uniform("uFogColor"), fogColor.r, fogColor.g, fogColor.b, fogColor.a);
    glUniform3f(program.Uniform("uFogParams"), RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity());
}

unsigned SceneDrawer::ReflectionTexture() {
    const std::shared_ptr<const Cubemap> cubemap = RenderSettings::customReflection();
    // The weak reference notices a change without keeping the cubemap alive. If the old one has
    // expired and none is set now, both sides are null and its texture stays allocated, which is
    // why the return value tests cubemap and not _reflection.
    if (cubemap != _reflectionSource.lock()) {
        glDeleteTextures(1, &_reflection);
        _reflection = cubemap ? cubemap->Upload() : 0;
        _reflectionSource = cubemap;
    }
    return cubemap ? _reflection : 0;
}

void SceneDrawer::SetLightUniforms(const RenderLists& lists) {
    const float intensity = RenderSettings::ambientIntensity();
    SetColor3(_lit, "uAmbientSky", RenderSettings::ambientSkyColor() * intensity);
    SetColor3(_lit, "uAmbientEquator", RenderSettings::ambientEquatorColor() * intensity);
    SetColor3(_lit, "uAmbientGround", RenderSettings::ambientGroundColor() * intensity);
    glUniform1i(_lit.Uniform("uAmbientMode"), static_cast<int>(RenderSettings::ambientMode()));
    const unsigned reflection = ReflectionTexture();
    // The cubemap goes on unit 1, matching the sampler value below; unit 0 becomes active again
    // for code that binds without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_CUBE_MAP, reflection);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(_lit.Uniform("uReflection"), 1);
    glUniform1f(_lit.Uniform("uReflectionStrength"),
                reflection != 0 ? RenderSettings::reflectionIntensity() : 0.0f);
    if (lists.light != nullptr) {
        SetVector3(_lit, "uLightDirection", lists.light->direction());
        SetColor3(_lit, "uLightColor", lists.light->color() * lists.light->intensity());
    } else {
        SetVector3(_lit, "uLightDirection", Vector3::down());
        SetColor3(_lit, "uLightColor", Color(0, 0, 0, 1));
    }
}

void SceneDrawer::Draw(const Camera& camera, const RenderLists& lists) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    std::vector<Transparent> transparent;
    SetFrameUniforms(_lit, camera, false);
    SetLightUniforms(lists);
    for (std::size_t i = 0; i < lists.meshes.size(); ++i) {
        const auto& item = lists.meshes[i];
        if (!camera.RendersLayer(item.layer)) {
            continue;
        }
        // Opaque meshes are drawn at once, so their depth is in place when blended items are
        // tested against it. The sort key is the distance along the view direction: with the eye
        // at the origin looking along +z, a centre at (3, 0, 5) gives 5.
        if (item.color.a < 1.0f) {
            transparent.push_back({Vector3::Dot(item.centre - eye, forward), 0, i});
        } else {
            DrawMesh(item);
        }
    }
    for (std::size_t i = 0; i < lists.trails.size(); ++i) {
        const auto* trail = lists.trails[i];
        if (camera.RendersLayer(trail->sceneObject().layer())) {
            transparent.push_back({Vector3::Dot(trail->bounds().center - eye, forward), 1, i});
        }
    }
    for (std::size_t i = 0; i < lists.particles.size(); ++i) {
        const auto* effect = lists.particles[i];
        if (camera.RendersLayer(effect->sceneObject().layer())) {
            transparent.push_back({Vector3::Dot(effect->transform().position() - eye, forward), 2, i});
        }
    }
    if (transparent.empty()) {
        return;
    }
    // Farthest first, so nearer items blend over those behind. Equal distances keep the queue
    // order: meshes, then trails, then effects.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    // Blended items are still tested against the opaque depth but write none, so they cannot cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    for (const Transparent& entry : transparent) {
        if (entry.kind == 0) {
            // An earlier trail or effect may have left _unlit in use, so the program and its
            // uniforms are set again for each entry.
            SetFrameUniforms(_lit, camera, false);
            SetLightUniforms(lists);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            DrawMesh(lists.meshes[entry.index]);
        } else if (entry.kind == 1) {
            SetFrameUniforms(_unlit, camera, false);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // A strip may wind either way on screen, depending on how the trail runs. Culling
            // comes back on afterwards because mesh entries rely on it.
            glDisable(GL_CULL_FACE);
            DrawTrail(*lists.trails[entry.index], eye);
            glEnable(GL_CULL_FACE);
        } else {
            SetFrameUniforms(_unlit, camera, true);
            // This adds to the picture instead of covering it, so fog has to fade the colour to
            // black; a fog colour would brighten the scene.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDisable(GL_CULL_FACE);
            DrawParticles(*lists.particles[entry.index], camera);
            glEnable(GL_CULL_FACE);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneDrawer::DrawMesh(const RenderLists::MeshItem& item) {
    const MeshCache::Entry* gpu = _meshes.Get(item.mesh);
    if (gpu == nullptr) {
        return;
    }
    SetMatrix(_lit, "uModel", item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives factors (0.5, 1, 1). For an affine model the translation ends up in the bottom row,
    // which the column-by-column 3 by 3 copy drops.
    const Matrix4x4 normal = item.model.inverse().transpose();
    const float normal3[9] = {normal.m00, normal.m10, normal.m20, normal.m01, normal.m11,
                              normal.m21, normal.m02, normal.m12, normal.m22};
    glUniformMatrix3fv(_lit.Uniform("uNormalMatrix"), 1, GL_FALSE, normal3);
    glUniform4f(_lit.Uniform("uColor"), item.color.r, item.color.g, item.color.b, item.color.a);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// A strip facing the camera through the recorded points and the object's current position
// (the newest end), its width and alpha falling from the newest end to the oldest.
void SceneDrawer::DrawTrail(const TrailRenderer& trail, const Vector3& cameraPosition) {
    std::vector<Vector3> points = trail.GetPositions();
    const Vector3 head = trail.transform().position();
    // The current position is added only when it is away from the newest recorded point; a doubled
    // point would leave the end without a direction.
    if (points.empty() || Vector3::Distance(points.back(), head) > 1e-4f) {
        points.push_back(head);
    }
    if (points.size() < 2) {
        return;
    }
    _vertices.clear();
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const float age = 1.0f - static_cast<float>(i) / static_cast<float>(last);  // 0 newest, 1 oldest
        // Runs from the previous point to the next, clamped at the ends, so inner points get an
        // averaged direction. With points 0 to 4, point 2 uses 3 minus 1 and point 0 uses 1 minus
        // 0.
        const Vector3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        // Perpendicular to both the trail and the line of sight, which turns the strip's flat side
        // to the camera.
        Vector3 side = Vector3::Cross(along, cameraPosition - points[i]).normalized();
        const float width = Mathf::Lerp(trail.startWidth(), trail.endWidth(), age) * trail.widthMultiplier();
        side = side * (width * 0.5f);
        Color color = trail.color();
        color.a *= 1.0f - age;
        PushVertex(_vertices, points[i] - side, color);
        PushVertex(_vertices, points[i] + side, color);
    }
    DrawStrip(GL_TRIANGLE_STRIP);
}

void SceneDrawer::DrawParticles(const ParticleEffect& effect, const Camera& camera) {
    if (effect.isStopped() || effect.particleCount() == 0) {
        return;
    }
    const float t = Mathf::Clamp01(effect.normalizedTime());
    const float half = Mathf::Lerp(effect.startSize(), effect.endSize(), t) * 0.5f;
    const Color color = Color::Lerp(effect.startColor(), effect.endColor(), t);
    const Vector3 right = camera.transform().right() * half;
    const Vector3 up = camera.transform().up() * half;
    const Vector3 centre = effect.transform().position();
    _vertices.clear();
    for (int i = 0; i < effect.particleCount(); ++i) {
        // Places are computed afresh from index and time, with no stored particle state: speed 2
        // at time 0.5 puts each particle 1 unit from the centre.
        const Vector3 p = centre + ParticleDirection(i, effect.particleCount()) * (effect.speed() * effect.time());
        // Two triangles sharing a diagonal, spanned by the camera's right and up axes so that the
        // square faces it.
        const Vector3 corners[6] = {p - right - up, p + right - up, p + right + up,
                                    p - right - up, p + right + up, p - right + up};
        for (const Vector3& corner : corners) {
            PushVertex(_vertices, corner, color);
        }
    }
    DrawStrip(GL_TRIANGLES);
}

void SceneDrawer::DrawStrip(unsigned mode) {
    glBindVertexArray(_dynamicArray);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicBuffer);
    // Replaces the buffer's whole contents; one particle's 42 floats, for example, make 6
    // vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(_vertices.size() / 7));
    glBindVertexArray(0);
}

}  // namespace Engine
