// One race frame of Level_001 drawn at the design size (1080x1920) on the headless context:
// the user and 10 bots with their trails, the obstacles, the track ribbon and whatever UI the
// level holds, two seconds into the race. In the same run the same triangles (meshes, ribbon
// and trail strips, in world space in one buffer) are drawn bare: one trivial shader, one
// draw call, depth test on. Reports both times per frame and their ratio, and the share of the
// game's frame that post-processing takes (the same frame drawn with the camera's
// post-processing switched off, subtracted).
// Targets: the game's frame at most 2x the bare draw, and under 16.7 ms (60 frames per second);
// post-processing at most half of the frame.
// Each measured draw ends with glFinish, so the times are the driver's whole work. On Mesa's
// software driver that work runs on its worker threads, and on a shared machine their wall
// time follows the load: the *_cpu_ms counters give the process's CPU time per frame (all
// threads), which moves less with it; the label names the GL renderer.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Matrix4x4.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/RenderPipelineAsset.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/SplineRibbon.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "tests/support/RaceHarness.h"

namespace {

constexpr const char* kBareVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";
constexpr const char* kBareFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

void AddMesh(std::vector<float>& out, const Engine::Mesh& mesh, const Engine::Matrix4x4& model) {
    for (int index : mesh.triangles()) {
        const Engine::Vector3 p = model.MultiplyPoint3x4(mesh.vertices()[static_cast<std::size_t>(index)]);
        out.insert(out.end(), {p.x, p.y, p.z});
    }
}

// Every triangle the frame draws, in world space.
std::vector<float> WorldTriangles() {
    std::vector<float> out;
    for (Engine::SceneObject* object : Engine::AllSceneObjects(false)) {
        const Engine::Transform& pose = object->transform();
        const auto model = Engine::Matrix4x4::TRS(pose.position(), pose.rotation(), pose.lossyScale());
        if (object->GetComponent<Engine::MeshRenderer>() != nullptr) {
            if (auto* filter = object->GetComponent<Engine::MeshFilter>(); filter != nullptr && filter->sharedMesh()) {
                AddMesh(out, *filter->sharedMesh(), model);
            }
        }
        if (auto* ribbon = object->GetComponent<Engine::SplineRibbon>()) {
            if (auto mesh = ribbon->ribbonMesh()) {
                AddMesh(out, *mesh, Engine::Matrix4x4::identity());
            }
        }
        if (auto* trail = object->GetComponent<Engine::TrailRenderer>()) {
            const auto points = trail->GetPositions();
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Engine::Vector3 side(0.2f, 0, 0);
                const Engine::Vector3 quad[6] = {points[i - 1] - side, points[i] - side, points[i - 1] + side,
                                                 points[i - 1] + side, points[i] - side, points[i] + side};
                for (const auto& p : quad) {
                    out.insert(out.end(), {p.x, p.y, p.z});
                }
            }
        }
    }
    return out;
}

void Finish() {
    glFinish();
}

// CPU time of every thread of the process.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Clocks {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = ProcessSeconds();
};

// Adds the wall and CPU seconds since `from` to the totals.
void AddSince(const Clocks& from, double& wall, double& cpu) {
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - from.wall).count();
    cpu += ProcessSeconds() - from.cpu;
}

void BM_RenderRaceFrame(benchmark::State& state) {
    std::string reason;
    auto renderer = Engine::RenderSystem::OpenHeadless(reason);
    if (!renderer) {
        state.SkipWithError(("no headless drawing here: " + reason).c_str());
        return;
    }
    Testing::RaceHarness race({"Level_001", 10, 1, true});
    renderer->SetRenderPipeline(Engine::RenderPipelineAsset::FromContent());
    race.StartRace();
    race.SetFinger(0.6f);
    for (int i = 0; i < 120; ++i) {
        race.StepFixed();
    }
    Engine::Camera* camera = Engine::Camera::main() != nullptr ? Engine::Camera::main() : Engine::Camera::allCameras()[0];

    // The bare draw of the same triangles.
    const std::vector<float> triangles = WorldTriangles();
    renderer->MakeCurrent();
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    Engine::GLProgram bare("Bare", kBareVertex, kBareFragment);
    Engine::FrameTarget target(Engine::Screen::width(), Engine::Screen::height(), Engine::RenderTextureFormat::ARGB32,
                               true);
    GLuint array = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(float)), triangles.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    const Engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();

    double gameSeconds = 0;
    double gameCpu = 0;
    double bareSeconds = 0;
    double bareCpu = 0;
    double withoutPostSeconds = 0;
    double withoutPostCpu = 0;
    const bool post = camera->renderPostProcessing();
    for (auto _ : state) {
        const Clocks plain;
        camera->SetRenderPostProcessing(false);
        renderer->Render();
        Finish();
        AddSince(plain, withoutPostSeconds, withoutPostCpu);
        camera->SetRenderPostProcessing(post);
        const Clocks game;
        renderer->Render();
        Finish();
        AddSince(game, gameSeconds, gameCpu);
        const Clocks bareDraw;
        target.Bind();
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        bare.Use();
        glUniformMatrix4fv(bare.Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection.m00);
        glBindVertexArray(array);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size() / 3));
        Finish();
        AddSince(bareDraw, bareSeconds, bareCpu);
    }
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &buffer);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSeconds / frames * 1000.0;
    state.counters["bare_ms"] = bareSeconds / frames * 1000.0;
    state.counters["ratio"] = bareSeconds > 0 ? gameSeconds / bareSeconds : 0.0;
    state.counters["post_share"] = gameSeconds > 0 ? (gameSeconds - withoutPostSeconds) / gameSeconds : 0.0;
    state.counters["game_cpu_ms"] = gameCpu / frames * 1000.0;
    state.counters["bare_cpu_ms"] = bareCpu / frames * 1000.0;
    state.counters["post_cpu_share"] = gameCpu > 0 ? (gameCpu - withoutPostCpu) / gameCpu : 0.0;
    state.counters["triangles"] = static_cast<double>(triangles.size() / 9);
}
BENCHMARK(BM_RenderRaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
