#pragma once

#include <memory>
#include <string>

namespace Engine {

// An OpenGL ES 3.0 context without a window: EGL's surfaceless display on Mesa's software
// driver, drawing into framebuffer objects only. The display is opened once per process and
// kept until exit (the driver's own state lives as long as the process anyway); each context
// is released with its object.
class HeadlessContext {
public:
    // A current context, or null with the reason in `error` (no EGL, no Mesa driver...).
    static std::unique_ptr<HeadlessContext> Open(std::string& error);
    // Whether a context can be opened here; the reason in `error` when not. Tried once.
    static bool Available(std::string* error = nullptr);

    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    void MakeCurrent() const;

private:
    explicit HeadlessContext(void* context) : _context(context) {}

    void* _context;
};

}  // namespace Engine
