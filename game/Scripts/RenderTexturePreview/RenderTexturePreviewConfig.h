#pragma once

#include <string>

namespace Engine {
class FieldVisitor;
}

namespace KalvoraGames::Zelvane {

// The preview service's settings (a configuration asset of the level scope); every value is
// authored.
struct RenderTexturePreviewConfig {
    // Pool key of the preview rig (a RenderTexturePreviewLayout).
    std::string RenderTexturePreviewAssetKey;
    // Render layer given to every object of a previewed model.
    int PreviewLayer = 0;

    void Visit(Engine::FieldVisitor& v);
};

}  // namespace KalvoraGames::Zelvane
