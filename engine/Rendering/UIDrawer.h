#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/ProgramCache.h"
#include "engine/Rendering/TextureCache.h"
#include "engine/Rendering/UIVertex.h"

namespace Engine {

class FontAtlas;
class FrameTarget;
class Image;
class Material;
class RawImage;
class RenderSystem;
class SceneObject;
class Text;

// Draws the UI over the picture: root canvases in sorting order (ties in hierarchy order),
// and inside each the elements depth first in child order, so later siblings cover earlier
// ones. Positions are screen pixels from the bottom-left corner (canvas units are pixels).
// CanvasGroup alphas multiply down the tree; a ScrollRect clips what lies below it to its
// view rectangle. Images follow their type (simple, sliced, filled: see ImageGeometry).
//
// An image or raw image whose CanvasRenderer has a material naming a shader is drawn by
// that shader's first pass (content/shaders/<name>.json, compiled once per keyword set) in
// place of the plain look. The vertex stage gets the UI's vertices (layout 0: position in
// pixels, 1: texture coordinates, 2: tint) and "_ScreenSize" (pixels); the fragment stage
// "_MainTex" (the sprite or texture; white without one), "_Color" (the tint with the group
// alpha), the global shader values and the material's own, which win where both are set.
// A shader that cannot be found or compiled is reported once and its element not drawn.
class UIDrawer {
public:
    UIDrawer();
    ~UIDrawer();
    UIDrawer(const UIDrawer&) = delete;
    UIDrawer& operator=(const UIDrawer&) = delete;

    void Draw(const FrameTarget& target, const RenderSystem& renderer);

private:
    struct Clip {
        bool active = false;
        Rect rect;
    };

    void DrawTree(SceneObject& object, const SceneObject& root, float alpha, Clip clip);
    void DrawElements(const SceneObject& object, const Rect& rect, float alpha);
    void DrawImage(const Image& image, const Rect& rect, float alpha, const Material* material);
    void DrawRawImage(const RawImage& image, const Rect& rect, float alpha, const Material* material);
    // Draws the vertices queued since the last flush through the material's shader.
    void DrawWithMaterial(const Material& material, unsigned texture, const Color& color);
    void DrawText(const Text& text, const Rect& rect, float alpha);
    void UseClip(const Clip& clip);
    // Quads queue up while they share a texture; a different one draws the queue first.
    void UseTexture(unsigned texture, bool coverage);
    void Flush();
    // Draws and empties the queued vertices with the program in use.
    void DrawVertices();

    GLProgram _program;
    std::unique_ptr<FontAtlas> _font;
    bool _fontFailed = false;
    unsigned _white = 0;
    unsigned _array = 0;
    unsigned _buffer = 0;
    std::vector<UIVertex> _vertices;
    unsigned _batchTexture = 0;
    bool _batchCoverage = false;
    const RenderSystem* _renderer = nullptr;
    TextureCache _textures;
    ProgramCache _materialPrograms;
    int _width = 0;
    int _height = 0;
    Clip _clip;
};

}  // namespace Engine
