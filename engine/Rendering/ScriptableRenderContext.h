#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Rendering/CommandBuffer.h"
#include "engine/Rendering/ProgramCache.h"

namespace Engine {

class FrameTarget;
class GLProgram;
class RTHandle;
class ShaderProgram;

// Where passes submit their command buffers. Each submitted buffer is run at once in the
// current context (when drawing is on) and written to the log, one line per command:
//   "buffer <name>", "begin <sampler>", "end <sampler>",
//   "target <handle> <load> <store>", "clear", "global <property> <texture>",
//   "blit <source> <shader>#<pass> (sx, sy, ox, oy)" or "blit <source> bilinear (...)".
class ScriptableRenderContext {
public:
    // drawing false records the log only (no GL context needed).
    explicit ScriptableRenderContext(bool drawing = true);
    ~ScriptableRenderContext();
    ScriptableRenderContext(const ScriptableRenderContext&) = delete;
    ScriptableRenderContext& operator=(const ScriptableRenderContext&) = delete;

    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    const std::vector<std::string>& log() const noexcept { return _log; }
    // The commands submitted while logging, in order (values of blits as recorded).
    const std::vector<CommandBuffer::Command>& submitted() const noexcept { return _submitted; }
    void ClearLog() {
        _log.clear();
        _submitted.clear();
    }
    void SetLogging(bool logging) { _logging = logging; }

    // The camera's colour is to be brought to 8 bits in `screen` once its passes are done. A
    // full-screen blit through a material into the camera's colour is then drawn straight
    // into `screen` (the 8-bit target clamps, alpha stays 1), which saves a full-screen pass,
    // and is replayed into the camera's colour only when a later command could see the
    // difference. resolved() says whether the camera's picture is in `screen` now. Null for
    // either stops it; what was drawn into `screen` stays, and the camera's colour keeps the
    // picture from before that blit.
    void ResolveInto(const std::shared_ptr<RTHandle>& camera, FrameTarget* screen);
    bool resolved() const noexcept { return _resolved; }

private:
    void Run(const CommandBuffer::Command& command);
    void Log(const CommandBuffer::Command& command);
    void Draw(const CommandBuffer::Blit& blit);
    bool CopyByFramebuffer(const CommandBuffer::Blit& blit);
    bool DrawIntoScreen(const CommandBuffer::Blit& blit);
    void ReplayIntoCamera();

    bool _drawing;
    bool _logging = true;
    std::vector<std::string> _log;
    std::vector<CommandBuffer::Command> _submitted;
    std::unique_ptr<GLProgram> _copy;
    ProgramCache _programs;
    unsigned _emptyArray = 0;
    FrameTarget* _bound = nullptr;  // the target the commands draw into now
    FrameTarget* _camera = nullptr;  // ResolveInto's camera colour and screen
    FrameTarget* _screen = nullptr;
    bool _resolved = false;
    // The blit drawn into the screen that the camera's colour has not seen yet.
    std::optional<CommandBuffer::Blit> _pending;
};

}  // namespace Engine
