#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector4.h"
#include "engine/Rendering/Material.h"

namespace Engine {

class RTHandle;
class Texture;

enum class RenderBufferLoadAction : std::uint8_t { Load, Clear, DontCare };
enum class RenderBufferStoreAction : std::uint8_t { Store, DontCare };

// Drawing recorded for later: a render context runs the commands in order when the buffer is
// submitted. Blits copy the material's values as they stand when recorded.
class CommandBuffer {
public:
    struct SetRenderTarget {
        std::shared_ptr<RTHandle> target;
        RenderBufferLoadAction load;
        RenderBufferStoreAction store;
    };
    struct ClearRenderTarget {
        Color color;
    };
    // A full-screen draw of `source` into the bound target; uv = uv * scale + offset with
    // scaleBias (x, y scale, z, w offset). Without a material: a bilinear copy at mip 0.
    struct Blit {
        std::shared_ptr<Texture> source;
        Vector4 scaleBias;
        std::shared_ptr<ShaderProgram> shader;
        std::optional<Material::Values> values;
        int pass = 0;
    };
    struct SetGlobalTexture {
        int id;
        std::shared_ptr<Texture> texture;
    };
    struct BeginSample {
        std::string name;
    };
    struct EndSample {
        std::string name;
    };
    using Command =
        std::variant<SetRenderTarget, ClearRenderTarget, Blit, SetGlobalTexture, BeginSample, EndSample>;

    explicit CommandBuffer(std::string name = "") : _name(std::move(name)) {}

    const std::string& name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetRenderTargetCommand(std::shared_ptr<RTHandle> target, RenderBufferLoadAction load,
                                RenderBufferStoreAction store);
    void ClearRenderTargetCommand(const Color& color) { _commands.emplace_back(ClearRenderTarget{color}); }
    void BlitTexture(std::shared_ptr<Texture> source, const Vector4& scaleBias, const Material& material,
                     int pass);
    void BlitTextureBilinear(std::shared_ptr<Texture> source, const Vector4& scaleBias);
    void SetGlobalTextureCommand(int id, std::shared_ptr<Texture> texture);
    void BeginSampleCommand(const std::string& name) { _commands.emplace_back(BeginSample{name}); }
    void EndSampleCommand(const std::string& name) { _commands.emplace_back(EndSample{name}); }

    const std::vector<Command>& commands() const noexcept { return _commands; }
    void Clear() { _commands.clear(); }

private:
    std::string _name;
    std::vector<Command> _commands;
};

}  // namespace Engine
