#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Rendering/CommandBuffer.h"

namespace Engine {

class FrameTarget;
class GLProgram;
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

private:
    void Run(const CommandBuffer::Command& command);
    void Log(const CommandBuffer::Command& command);
    void Draw(const CommandBuffer::Blit& blit);
    bool CopyByFramebuffer(const CommandBuffer::Blit& blit);

    bool _drawing;
    bool _logging = true;
    std::vector<std::string> _log;
    std::vector<CommandBuffer::Command> _submitted;
    // The compiled variant, made on first use; null once it failed to compile (the failure
    // is thrown the first time only).
    GLProgram* ProgramOf(const ShaderProgram& shader, int pass, const std::set<std::string>& keywords);

    std::unique_ptr<GLProgram> _copy;
    // Compiled passes by shader name, pass and keywords, in this context.
    std::map<std::string, std::unique_ptr<GLProgram>> _programs;
    unsigned _emptyArray = 0;
    FrameTarget* _bound = nullptr;  // the target the commands draw into now
};

}  // namespace Engine
