/*
 * Turns the object trees of enabled canvases into textured, tinted triangles and draws them over a
 * frame target with OpenGL. Draw sets the shared GL state and walks each root; DrawTree carries
 * alpha and clip down to DrawElements, which hands images, raw images and text to their own
 * methods. These append to one vertex queue, which is drawn when the texture, clip or program has
 * to change and at the end of the frame. The order therefore matters: settle the state first,
 * which flushes what was queued under the old one, then append.
 */
#include "engine/Rendering/UIDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Assets/TextureAsset.h"
#include "engine/Core/Console.h"
#include "engine/Rendering/BuiltinShaders.h"
#include "engine/Rendering/FontAtlas.h"
#include "engine/Rendering/FrameTarget.h"
#include "engine/Rendering/ImageGeometry.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/ShaderBindings.h"
#include "engine/Rendering/ShaderProgram.h"
#include "engine/Rendering/Texture2D.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/CanvasRenderer.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Text.h"

namespace Engine {
namespace {

// The upper edges are never allowed below the lower ones, so rectangles that do not meet give an
// empty result instead of a negative size: x ranges 0..10 and 20..30 give 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                            std::max(std::max(a.xMin(), b.xMin()), std::min(a.xMax(), b.xMax())),
                            std::max(std::max(a.yMin(), b.yMin()), std::min(a.yMax(), b.yMax())));
}

// A half-open range of character codes, with its width at the bake size. The break character
// itself is outside the range.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

float Advance(const FontAtlas& font, std::uint32_t code) {
    return font.Get(code).advance;
}

// Breaks at '\n' and, where a line would be wider than `maxWidth` (at the bake size), before
// the word that does not fit; a word wider than the line stands alone.
std::vector<Line> BreakLines(const FontAtlas& font, const std::vector<std::uint32_t>& text, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    // Using <= lets a text that ends in '\n' produce a last empty line: for "a\n" the second pass
    // starts at 2, equal to the size, and adds the range 2..2.
    while (begin <= text.size()) {
        float width = 0;
        std::size_t end = begin;
        std::size_t lastSpace = std::string::npos;
        float widthAtSpace = 0;
        while (end < text.size() && text[end] != '\n') {
            const float next = width + Advance(font, text[end]);
            if (next > maxWidth && end > begin && text[end] != ' ') {
                // Goes back to the last space, whose own width is not counted. With advances of 10
                // and maxWidth 50, "ab cdef" reaches 60 at 'e', so the line becomes "ab" with
                // width 20 and the next one starts at 'c'.
                if (lastSpace != std::string::npos) {
                    end = lastSpace;
                    width = widthAtSpace;
                }
                break;
            }
            if (text[end] == ' ') {
                lastSpace = end;
                widthAtSpace = width;
            }
            width = next;
            ++end;
        }
        lines.push_back({begin, end, width});
        if (end >= text.size()) {
            break;
        }
        begin = end + 1;  // past the break character ('\n' or the space)
    }
    return lines;
}

// The anchor's value is read as a cell in a grid of three columns: value % 3 picks the column here
// and value / 3 the row in AlignTop. Value 5 gives column 2 (right) and row 1 (middle).
float AlignX(TextAnchor anchor, const Rect& rect, float width) {
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return rect.xMin();
        case 1:
            return rect.center().x - width * 0.5f;
        default:
            return rect.xMax() - width;
    }
}

// Returns the top edge of the text block, not its bottom, because y grows upwards and lines are
// laid out downwards from there.
float AlignTop(TextAnchor anchor, const Rect& rect, float height) {
    switch (static_cast<int>(anchor) / 3) {
        case 0:
            return rect.yMax();
        case 1:
            return rect.center().y + height * 0.5f;
        default:
            return rect.yMin() + height;
    }
}

}  // namespace

UIDrawer::UIDrawer() : _program("UI", BuiltinShaders::kUIVertex, BuiltinShaders::kUIFragment) {
    // A single white texel lets elements without a texture use the same shader: multiplying by
    // white leaves the tint as it is.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps. With only level 0 uploaded, the texture would
    // be incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The three attributes follow the float order of UIVertex: position at 0, texture coordinates
    // at 2, tint at 4. A change to that struct must be repeated here. Each pointer call also
    // records the buffer bound at that moment, so _buffer has to be bound first.
    const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

// The GL context that created these names must be current here.
UIDrawer::~UIDrawer() {
    glDeleteTextures(1, &_white);
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_buffer);
}

void UIDrawer::Draw(const FrameTarget& target, const RenderSystem& renderer) {
    // Kept for DrawRawImage, which asks the renderer for the target behind a render texture.
    _renderer = &renderer;
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        // A canvas nested in another qualifies only if it overrides sorting; otherwise it is drawn
        // as part of its parent's tree.
        if (canvas->enabled() && (canvas->isRootCanvas() || canvas->overrideSorting())) {
            roots.push_back(canvas);
        }
    }
    if (roots.empty()) {
        return;
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    target.Bind();
    _width = target.width();
    _height = target.height();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that the target's alpha builds up as coverage: 0.5
    // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniform2f(_program.Uniform("uScreenSize"), static_cast<float>(target.width()),
                static_cast<float>(target.height()));
    glUniform1i(_program.Uniform("uTexture"), 0);
    for (Canvas* canvas : roots) {
        DrawTree(canvas->sceneObject(), canvas->sceneObject(), 1.0f, Clip{});
    }
    // Draws the last batch. UseClip cannot be relied on for this, since it returns without
    // flushing when the clip is already inactive.
    Flush();
    // Turns the scissor test off for whatever draws next and keeps _clip in step with the GL state
    // for the next Draw.
    UseClip(Clip{});
    glDisable(GL_BLEND);
    _textures.Sweep();
}

// Alpha and clip are passed by value, so what an object changes reaches its descendants but not
// its siblings.
void UIDrawer::DrawTree(SceneObject& object, const SceneObject& root, float alpha, Clip clip) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (&object != &root) {
        // A nested canvas that sorts on its own is drawn as a root of its own.
        if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->overrideSorting()) {
            return;
        }
    }
    for (const auto& component : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            group != nullptr && group->enabled()) {
            // Several enabled groups on one object multiply too: two of 0.5 leave 0.25.
            alpha *= group->alpha();
        }
    }
    // The children would start from this alpha, and zero stays zero whatever they multiply it by,
    // so the whole subtree is skipped.
    if (alpha <= 0.0f) {
        return;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // The object's own graphics use the clip it inherited. Its scroll view narrows the clip
        // only afterwards, for the children.
        UseClip(clip);
        DrawElements(object, rect->WorldRect(), alpha);
    }
    // What lies below a scroll view shows only inside its view.
    if (auto* scroll = object.GetComponent<ScrollRect>(); scroll != nullptr && scroll->enabled()) {
        // Nested scroll views intersect, so an inner view cannot show anything outside the outer
        // one.
        clip.rect = clip.active ? Intersect(clip.rect, scroll->viewRect()) : scroll->viewRect();
        clip.active = true;
    }
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        DrawTree(transform.GetChild(i).sceneObject(), root, alpha, clip);
    }
}

void UIDrawer::DrawElements(const SceneObject& object, const Rect& rect, float alpha) {
    const Material* material = nullptr;
    if (auto* renderer = object.GetComponent<CanvasRenderer>(); renderer != nullptr && renderer->enabled()) {
        material = renderer->GetMaterial();
        // A material that names no shader counts as none, and the element gets the plain look.
        if (material != nullptr && material->shaderName().empty()) {
            material = nullptr;
        }
    }
    // Graphics on the same object are drawn in component order, a later one over an earlier one.
    // Text takes no material.
    for (const auto& component : object.components()) {
        if (!component->enabled()) {
            continue;
        }
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, rect, alpha, material);
        } else if (auto* raw = dynamic_cast<const RawImage*>(component.get())) {
            DrawRawImage(*raw, rect, alpha, material);
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            DrawText(*text, rect, alpha);
        }
    }
}

void UIDrawer::DrawImage(const Image& image, const Rect& rect, float alpha, const Material* material) {
    Texture2D* texture = nullptr;
    ImageGeometry::Sprite sprite;
    // A sprite object comes first; the reference's key is tried only when there is none.
    if (image.sprite()) {
        texture = _textures.Get(image.sprite()->texture());
        sprite.border = image.sprite()->border();
    } else if (!image.spriteReference().key().empty()) {
        texture = _textures.GetByKey(image.spriteReference().key(), sprite.border);
    }
    // A sprite that cannot be had (logged once by the cache) leaves the image out, rather
    // than a rectangle of its colour in its place.
    const bool wantsSprite = image.sprite() || !image.spriteReference().key().empty();
    if (wantsSprite && texture == nullptr) {
        return;
    }
    if (texture != nullptr) {
        sprite.size = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    }
    Color color = image.color();
    color.a *= alpha;
    if (color.a <= 0.0f) {
        return;  // a see-through hit area (a drag area): blending it would change nothing
    }
    const unsigned name = texture != nullptr ? texture->NativeTexture() : 0;
    if (material != nullptr) {
        // DrawWithMaterial draws everything in the queue, so earlier elements must leave it first,
        // while the plain program is still in use.
        Flush();
        ImageGeometry::Append(image, rect, sprite, color, _vertices);
        DrawWithMaterial(*material, name, color);
        return;
    }
    // This has to come before the append: it may flush, and the new vertices would otherwise go
    // out with the previous texture.
    UseTexture(name, false);
    ImageGeometry::Append(image, rect, sprite, color, _vertices);
}

void UIDrawer::DrawRawImage(const RawImage& image, const Rect& rect, float alpha, const Material* material) {
    unsigned texture = 0;
    // A render texture's picture is in the renderer's target for it, while a texture asset is
    // looked up in the cache. Either may yield nothing, which leaves the name at 0.
    if (auto* renderTexture = dynamic_cast<const RenderTexture*>(image.texture().get())) {
        const FrameTarget* target = _renderer->TargetOf(*renderTexture);
        texture = target != nullptr ? target->colorTexture() : 0;
    } else if (auto asset = std::dynamic_pointer_cast<TextureAsset>(image.texture())) {
        Texture2D* decoded = _textures.Get(asset);
        texture = decoded != nullptr ? decoded->NativeTexture() : 0;
    }
    if (texture == 0) {
        return;  // nothing to show (no texture, or a camera has not drawn into it yet)
    }
    Color color = image.color();
    color.a *= alpha;
    if (material != nullptr) {
        Flush();
        ImageGeometry::Quad(rect, 0, 0, 1, 1, color, _vertices);
        DrawWithMaterial(*material, texture, color);
        return;
    }
    UseTexture(texture, false);
    ImageGeometry::Quad(rect, 0, 0, 1, 1, color, _vertices);
}

void UIDrawer::DrawWithMaterial(const Material& material, unsigned texture, const Color& color) {
    GLProgram* program = nullptr;
    if (const auto& shader = material.shader()) {
        try {
            // A failure here must not end the frame: the error is logged and the null program
            // makes the element be skipped below.
            program = _materialPrograms.Get(*shader, 0, material.values().keywords).program.get();
        } catch (const std::exception& error) {
            Console::Error(std::string("UI material not drawn: ") + error.what());
        }
    }
    if (program == nullptr || _vertices.empty()) {
        // Vertices left in the queue would join the next batch and be drawn with the plain
        // program.
        _vertices.clear();
        return;
    }
    program->Use();
    glUniform2f(program->Uniform("_ScreenSize"), static_cast<float>(_width), static_cast<float>(_height));
    glUniform4f(program->Uniform("_Color"), color.r, color.g, color.b, color.a);
    ShaderBindings bindings(*program);
    bindings.BindTexture("_MainTex", texture != 0 ? texture : _white);
    bindings.BindValues(material.values());
    DrawVertices();
    glActiveTexture(GL_TEXTURE0);
    // Flush sets its uniform and draws without selecting a program, so the plain one has to be in
    // use again on return.
    _program.Use();
}

void UIDrawer::UseClip(const Clip& clip) {
    // Two inactive clips count as equal whatever their rectangles hold, which avoids needless
    // flushes.
    if (clip.active == _clip.active && (!clip.active || clip.rect == _clip.rect)) {
        return;
    }
    // The queued vertices belong to the old clip and must be drawn before the scissor changes.
    Flush();
    _clip = clip;
    if (!clip.active) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounds outwards so that partly covered edge pixels stay visible: 10.4..20.2 becomes x 10 and
    // width 21 - 10 = 11. The size is held at 0 or more because glScissor rejects negative values.
    const auto x = static_cast<GLint>(std::floor(clip.rect.xMin()));
    const auto y = static_cast<GLint>(std::floor(clip.rect.yMin()));
    glScissor(x, y, std::max(0, static_cast<GLint>(std::ceil(clip.rect.xMax())) - x),
              std::max(0, static_cast<GLint>(std::ceil(clip.rect.yMax())) - y));
}

void UIDrawer::DrawText(const Text& text, const Rect& rect, float alpha) {
    if (text.text().empty()) {
        return;
    }
    // The atlas is built when the first non-empty text is drawn. A failure is remembered, so it is
    // neither retried nor logged again every frame.
    if (!_font && !_fontFailed) {
        try {
            _font = std::make_unique<FontAtlas>();
        } catch (const std::exception& error) {
            _fontFailed = true;
            Console::Error(std::string("UI text is not drawn: ") + error.what());
        }
    }
    if (!_font) {
        return;
    }
    const float scale = static_cast<float>(text.fontSize()) / static_cast<float>(FontAtlas::kBakeSize);
    const std::vector<std::uint32_t> codes = FontAtlas::Decode(text.text());
    // Lines are measured at the bake size, so the rectangle is converted to it: at scale 0.5, a
    // width of 200 pixels allows 400 units.
    const std::vector<Line> lines = BreakLines(*_font, codes, rect.width / scale);
    const float lineHeight = _font->lineHeight() * scale;
    const float top = AlignTop(text.alignment(), rect, lineHeight * static_cast<float>(lines.size()));
    Color color = text.color();
    color.a *= alpha;
    UseTexture(_font->texture(), true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // With top 100, a scaled ascent of 16 and a line height of 20, the baselines are 84, 64
        // and 44.
        const float baseline = top - _font->ascent() * scale - lineHeight * static_cast<float>(i);
        // Lines that would stick out below the rectangle are left out, as a clipped label.
        if (i > 0 && baseline + _font->descent() * scale < rect.yMin() - 0.5f) {
            break;
        }
        // Each line is aligned by its own width, so centred and right-aligned lines start at
        // different places.
        float pen = AlignX(text.alignment(), rect, lines[i].width * scale);
        for (std::size_t c = lines[i].begin; c < lines[i].end; ++c) {
            const FontAtlas::Glyph& glyph = _font->Get(codes[c]);
            const Rect quad = Rect::MinMaxRect(pen + glyph.left * scale, baseline + glyph.bottom * scale,
                                               pen + glyph.right * scale, baseline + glyph.top * scale);
            ImageGeometry::Quad(quad, glyph.u0, glyph.v0, glyph.u1, glyph.v1, color, _vertices);
            pen += glyph.advance * scale;
        }
    }
}

// The coverage flag is part of the batch's identity because Flush passes it to the shader as one
// uniform for the whole draw.
void UIDrawer::UseTexture(unsigned texture, bool coverage) {
    if (texture != _batchTexture || coverage != _batchCoverage) {
        Flush();
        _batchTexture = texture;
        _batchCoverage = coverage;
    }
}

// Expects _program to be in use. Texture 0 stands for "no texture" and is replaced by the white
// one.
void UIDrawer::Flush() {
    if (_vertices.empty()) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _batchTexture != 0 ? _batchTexture : _white);
    glUniform1i(_program.Uniform("uAlphaTexture"), _batchCoverage ? 1 : 0);
    DrawVertices();
}

void UIDrawer::DrawVertices() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(UIVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    // Clearing keeps the vector's capacity, so later batches can reuse the memory.
    _vertices.clear();
}

}  // namespace Engine
