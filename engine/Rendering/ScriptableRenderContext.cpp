/*
 * Runs command buffers in OpenGL as they are submitted and, while logging is on, records their
 * commands as text and as copies. ExecuteCommandBuffer logs each command and then passes it to
 * Run, which tracks the bound target; blits end in Draw, as a framebuffer copy or a full-screen
 * triangle. After ResolveInto, a material blit into the camera's colour may go to the screen
 * target instead and wait in _pending. The next command that is not a sample marker first replays
 * it into the camera, so that command finds the camera's colour up to date.
 */
#include "engine/Rendering/ScriptableRenderContext.h"

#include <epoxy/gl.h>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

#include "engine/Rendering/BuiltinShaders.h"
#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/RTHandle.h"
#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderBindings.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture.h"

namespace Engine {
namespace {

constexpr const char* kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
uniform sampler2D _BlitTexture;
out vec4 fragColor;
void main() { fragColor = textureLod(_BlitTexture, uv, 0.0); }
)";

const char* LoadName(RenderBufferLoadAction action) {
    switch (action) {
        case RenderBufferLoadAction::Load:
            return "load";
        case RenderBufferLoadAction::Clear:
            return "clear";
        default:
            return "dontcare";
    }
}

std::string Vector(const Vector4& v) {
    return fmt::format("({:.6g}, {:.6g}, {:.6g}, {:.6g})", v.x, v.y, v.z, v.w);
}

std::string TextureName(const std::shared_ptr<Texture>& texture) {
    return texture ? texture->name() : "none";
}

}  // namespace

// The vertex array stays empty because blits draw three vertices without attributes. With drawing
// off, no GL call is made here or in the destructor.
ScriptableRenderContext::ScriptableRenderContext(bool drawing) : _drawing(drawing) {
    if (_drawing) {
        _copy = std::make_unique<GLProgram>("Bilinear copy", BuiltinShaders::kBlitVertex, kCopyFragment);
        glGenVertexArrays(1, &_emptyArray);
    }
}

ScriptableRenderContext::~ScriptableRenderContext() {
    if (_drawing) {
        glDeleteVertexArrays(1, &_emptyArray);
    }
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    if (_logging) {
        _log.push_back("buffer " + buffer.name());
    }
    for (const auto& command : buffer.commands()) {
        // Logged as submitted: a blit reads the same whether it lands in the camera's colour or in
        // the screen.
        if (_logging) {
            Log(command);
            _submitted.push_back(command);
        }
        if (_drawing) {
            Run(command);
        }
    }
}

void ScriptableRenderContext::ResolveInto(const std::shared_ptr<RTHandle>& camera, FrameTarget* screen) {
    // Both targets are set or neither, so testing _screen covers both. They are plain pointers and
    // must stay valid while commands run. A waiting blit is dropped, not replayed.
    _camera = camera && screen != nullptr ? camera->Target() : nullptr;
    _screen = _camera != nullptr ? screen : nullptr;
    _resolved = false;
    _pending.reset();
}

// A full-screen blit writes every pixel of its target (no blending, no scissor), so drawing
// it into the screen gives the picture the conversion of the camera's colour would.
bool ScriptableRenderContext::DrawIntoScreen(const CommandBuffer::Blit& blit) {
    // Takes only a material blit aimed at the camera's colour, with equal sizes so that pixels
    // match one to one.
    if (_screen == nullptr || _bound != _camera || !blit.values || !blit.shader ||
        _screen->width() != _camera->width() || _screen->height() != _camera->height()) {
        return false;
    }
    const ProgramCache::Compiled& compiled = _programs.Get(*blit.shader, blit.pass, blit.values->keywords);
    // Where a program discards, the camera keeps its earlier pixels, which the screen does not
    // have.
    if (!compiled.program || compiled.discards) {
        return false;
    }
    _screen->Bind();
    glDisable(GL_SCISSOR_TEST);
    // Alpha is cleared to 1 and then masked off so that the blit cannot change it. The clear has
    // to come first, since glClear obeys the colour mask too.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // _bound still names the camera, but Draw uses it only for the framebuffer copy, a path that a
    // blit with values never takes.
    Draw(blit);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // GL's binding has to agree with _bound again for the commands that follow.
    _camera->Bind();
    _pending = blit;
    _resolved = true;
    return true;
}

// Something follows that could read or change the camera's colour (or what the blit read):
// the camera's colour gets the blit after all, and the screen no longer holds its picture.
void ScriptableRenderContext::ReplayIntoCamera() {
    // This happens before the next command runs, so that command cannot yet have changed what the
    // blit reads.
    const CommandBuffer::Blit blit = std::move(*_pending);
    _pending.reset();
    _resolved = false;
    _camera->Bind();
    Draw(blit);
    _bound = _camera;
}

void ScriptableRenderContext::Log(const CommandBuffer::Command& command) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, CommandBuffer::SetRenderTarget>) {
                _log.push_back(fmt::format("target {} {} {}", c.target ? c.target->name() : "none",
                                           LoadName(c.load),
                                           c.store == RenderBufferStoreAction::Store ? "store" : "dontcare"));
            } else if constexpr (std::is_same_v<T, CommandBuffer::ClearRenderTarget>) {
                _log.push_back("clear");
            } else if constexpr (std::is_same_v<T, CommandBuffer::SetGlobalTexture>) {
                _log.push_back("global " + Shader::PropertyName(c.id) + " " + TextureName(c.texture));
            } else if constexpr (std::is_same_v<T, CommandBuffer::BeginSample>) {
                _log.push_back("begin " + c.name);
            } else if constexpr (std::is_same_v<T, CommandBuffer::EndSample>) {
                _log.push_back("end " + c.name);
            } else {
                const std::string how = !c.values  ? std::string("bilinear")
                                        : c.shader ? fmt::format("{}#{}", c.shader->name(), c.pass)
                                                   : fmt::format("no-shader#{}", c.pass);
                _log.push_back(fmt::format("blit {} {} {}", TextureName(c.source), how, Vector(c.scaleBias)));
            }
        },
        command);
}

void ScriptableRenderContext::Run(const CommandBuffer::Command& command) {
    const bool marker = std::holds_alternative<CommandBuffer::BeginSample>(command) ||
                        std::holds_alternative<CommandBuffer::EndSample>(command);
    // Markers touch no pixels and leave the blit waiting. With two material blits in a row, the
    // second causes the first to be replayed into the camera and may then go to the screen itself.
    if (_pending && !marker) {
        ReplayIntoCamera();
    }
    if (const auto* target = std::get_if<CommandBuffer::SetRenderTarget>(&command)) {
        _bound = target->target ? target->target->Target() : nullptr;
        if (_bound != nullptr) {
            _bound->Bind();
        }
    } else if (const auto* clear = std::get_if<CommandBuffer::ClearRenderTarget>(&command)) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clear->color.r, clear->color.g, clear->color.b, clear->color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (const auto* global = std::get_if<CommandBuffer::SetGlobalTexture>(&command)) {
        Shader::SetGlobalTexture(global->id, global->texture);
    } else if (const auto* blit = std::get_if<CommandBuffer::Blit>(&command)) {
        if (!DrawIntoScreen(*blit)) {
            Draw(*blit);
        }
    }
}

// A plain copy between render targets of one size is a framebuffer blit: the driver copies
// without running a fragment program, several times faster on a software rasteriser. The
// source rectangle is where the scale-bias maps the target's corners. A copy that scales, or
// that would read outside the source (clamped edges), goes through the copy program: Mesa's
// software driver filters a scaling framebuffer blit three times slower than the program
// samples the same texels.
bool ScriptableRenderContext::CopyByFramebuffer(const CommandBuffer::Blit& blit) {
    const auto source = std::dynamic_pointer_cast<RTHandle>(blit.source);
    FrameTarget* from = source ? source->Target() : nullptr;
    // The copy needs a source with a framebuffer, and GL does not define a blit whose source and
    // destination areas overlap in one image.
    if (from == nullptr || _bound == nullptr || from == _bound) {
        return false;
    }
    // x and y scale, z and w shift. (1, -1, 0, 1) gives v0 = 1 and v1 = 0, a vertical flip; (0.5,
    // 0.5, 0.25, 0.25) on a source 200 wide gives x0 = 50 and x1 = 150, which fits a target 100
    // wide.
    const Vector4& s = blit.scaleBias;
    const float u0 = s.z;
    const float u1 = s.z + s.x;
    const float v0 = s.w;
    const float v1 = s.w + s.y;
    const auto inside = [](float value) { return value >= 0.0f && value <= 1.0f; };
    if (!inside(u0) || !inside(u1) || !inside(v0) || !inside(v1)) {
        return false;
    }
    const auto w = static_cast<float>(from->width());
    const auto h = static_cast<float>(from->height());
    const auto x0 = static_cast<GLint>(std::lround(u0 * w));
    const auto x1 = static_cast<GLint>(std::lround(u1 * w));
    const auto y0 = static_cast<GLint>(std::lround(v0 * h));
    const auto y1 = static_cast<GLint>(std::lround(v1 * h));
    // Sizes are compared without sign, so mirrored copies qualify too.
    if (std::abs(x1 - x0) != _bound->width() || std::abs(y1 - y0) != _bound->height()) {
        return false;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _bound->framebuffer());
    glBlitFramebuffer(x0, y0, x1, y1, 0, 0, _bound->width(), _bound->height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Replaces the separate read and draw bindings, so later draws reach the target again.
    _bound->Bind();
    return true;
}

void ScriptableRenderContext::Draw(const CommandBuffer::Blit& blit) {
    if (!blit.values && CopyByFramebuffer(blit)) {
        return;
    }
    static const Material::Values kNone;
    const Material::Values& values = blit.values ? *blit.values : kNone;
    if (blit.values && !blit.shader) {
        return;  // a material whose shader could not be found (logged when it was looked up)
    }
    // A blit without a shader uses the copy program; a null program leaves the target as it was.
    GLProgram* found = _copy.get();
    if (blit.shader) {
        found = _programs.Get(*blit.shader, blit.pass, values.keywords).program.get();
    }
    if (found == nullptr) {
        return;
    }
    GLProgram& program = *found;
    program.Use();
    // SceneDrawer::Draw leaves depth testing and culling on, and either could remove the triangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    ShaderBindings bindings(program);
    bindings.BindTexture("_BlitTexture", blit.source.get());
    glUniform4f(program.Uniform("_BlitScaleBias"), blit.scaleBias.x, blit.scaleBias.y, blit.scaleBias.z,
                blit.scaleBias.w);
    bindings.BindValues(values);
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Leaves unit 0 active for code that binds a texture without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
