#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/GLProgram.h"
#include "engine/Rendering/TextureCache.h"

namespace Engine {

class FontAtlas;
class FrameTarget;
class Image;
class RawImage;
class RenderSystem;
class SceneObject;
class Text;

// Draws the UI over the picture: root canvases in sorting order (ties in hierarchy order),
// and inside each the elements depth first in child order, so later siblings cover earlier
// ones. Positions are screen pixels from the bottom-left corner (canvas units are pixels).
// CanvasGroup alphas multiply down the tree; a ScrollRect clips what lies below it to its
// view rectangle; an element whose CanvasRenderer material has "_FillAmount" is filled
// from the left to that amount.
class UIDrawer {
public:
    UIDrawer();
    ~UIDrawer();
    UIDrawer(const UIDrawer&) = delete;
    UIDrawer& operator=(const UIDrawer&) = delete;

    void Draw(const FrameTarget& target, const RenderSystem& renderer);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    struct Clip {
        bool active = false;
        Rect rect;
    };

    void DrawTree(SceneObject& object, const SceneObject& root, float alpha, Clip clip);
    void DrawElements(const SceneObject& object, const Rect& rect, float alpha);
    void DrawImage(const Image& image, const Rect& rect, float alpha, float fill);
    void DrawRawImage(const RawImage& image, const Rect& rect, float alpha);
    void DrawText(const Text& text, const Rect& rect, float alpha);
    void UseClip(const Clip& clip);
    void Quad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color);
    // Quads queue up while they share a texture; a different one draws the queue first.
    void UseTexture(unsigned texture, bool coverage);
    void Flush();

    GLProgram _program;
    std::unique_ptr<FontAtlas> _font;
    bool _fontFailed = false;
    unsigned _white = 0;
    unsigned _array = 0;
    unsigned _buffer = 0;
    std::vector<Vertex> _vertices;
    unsigned _batchTexture = 0;
    bool _batchCoverage = false;
    const RenderSystem* _renderer = nullptr;
    TextureCache _textures;
    Clip _clip;
};

}  // namespace Engine
