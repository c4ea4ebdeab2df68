#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/RenderTextureDescriptor.h"
#include "engine/Rendering/Texture.h"

namespace Engine {

// A named render target handle: a stable object that passes keep and hand to command
// buffers. It holds a description and sampler settings; the GL target is made when a command
// first draws into or reads from it, and is remade only after the description changes
// (RenderingUtils::ReAllocateIfNeeded). A handle may also stand for a target someone else
// owns (the camera's colour), which it never frees.
class RTHandle final : public Texture {
public:
    struct Settings {
        FilterMode filterMode = FilterMode::Bilinear;
        TextureWrapMode wrapMode = TextureWrapMode::Clamp;
        int anisoLevel = 1;
        float mipMapBias = 0.0f;
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    explicit RTHandle(std::string name) : Texture(std::move(name)) {}
    // A handle over a target it does not own.
    static std::shared_ptr<RTHandle> Wrap(std::string name, FrameTarget& target);

    const RenderTextureDescriptor& descriptor() const noexcept { return _descriptor; }
    const Settings& settings() const noexcept { return _settings; }
    // Whether it holds an allocation (a description to draw into).
    bool isAllocated() const noexcept { return _allocated; }
    // Allocations made for this handle so far (each one frees the one before).
    int allocationCount() const noexcept { return _allocations; }
    // Drawn upside down compared with the screen. Every target of this renderer has its rows
    // from the bottom, so none is unless a pipeline marks it.
    bool isFlipped() const noexcept { return _flipped; }
    void SetFlipped(bool flipped) { _flipped = flipped; }
    // A scaled handle follows the camera size by a factor; every handle here has a fixed size.
    bool useScaling() const noexcept { return false; }
    Vector2 scaleFactor() const noexcept { return Vector2(1.0f, 1.0f); }

    // Takes a new description and settings (the GL target is made on use).
    void Allocate(const RenderTextureDescriptor& descriptor, const Settings& settings, std::string name);
    // Frees the target; the handle stays usable for a later allocation.
    void Release();

    int width() const override;
    int height() const override;
    unsigned NativeTexture() override;
    // The target to draw into, made now if needed; null when nothing is allocated.
    FrameTarget* Target();

private:
    RenderTextureDescriptor _descriptor;
    Settings _settings;
    bool _allocated = false;
    bool _flipped = false;
    int _allocations = 0;
    std::unique_ptr<FrameTarget> _owned;
    FrameTarget* _external = nullptr;
};

}  // namespace Engine
