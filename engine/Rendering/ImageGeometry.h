#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector4.h"
#include "engine/Rendering/UIVertex.h"
#include "engine/UI/Image.h"

namespace Engine {

// The triangles an Image covers in its rectangle, by its type (Simple, Sliced, Filled with
// its method, origin and direction), with the texture coordinates of the whole sprite.
class ImageGeometry {
public:
    // What the image's sprite adds: its size in pixels and its border (left, bottom, right,
    // top); a zero size or border draws a sliced image as a simple one.
    struct Sprite {
        Vector2 size;
        Vector4 border;
    };

    static void Append(const Image& image, const Rect& rect, const Sprite& sprite, const Color& color,
                       std::vector<UIVertex>& out);

    // A rectangle of the screen with its texture coordinates, as two triangles.
    static void Quad(const Rect& rect, float u0, float v0, float u1, float v1, const Color& color,
                     std::vector<UIVertex>& out);
    static void Sliced(const Rect& rect, const Sprite& sprite, const Color& color,
                       std::vector<UIVertex>& out);
    // The linear fills; `origin` 0 grows from the left (bottom), 1 from the right (top).
    static void Linear(const Rect& rect, float amount, bool vertical, int origin, const Color& color,
                       std::vector<UIVertex>& out);
    static void Radial(const Rect& rect, float amount, Image::FillMethod method, int origin, bool clockwise,
                       const Color& color, std::vector<UIVertex>& out);
};

}  // namespace Engine
