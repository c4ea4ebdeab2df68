/*
 * Bakes a font's glyphs into a single texture at construction and afterwards only looks up their
 * metrics. The font file and the bitmap are temporary: what remains is the glyph table, the line
 * measures and the GL texture. To lay out text, Decode turns its bytes into code points and Get
 * maps each of them to a quad, texture coordinates and an advance.
 */
#include "engine/Rendering/FontAtlas.h"

#include <epoxy/gl.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/Storage/IOException.h"

namespace Engine {

FontAtlas::FontAtlas(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    // Checked before any GL object exists, so throwing here leaves nothing to delete.
    if (bytes.empty() || !stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        throw IOException("Font '" + path + "' is missing or not a TrueType font");
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    // Converts font units to pixels so that ascent minus descent spans kBakeSize.
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(kBakeSize));
    _ascent = static_cast<float>(ascent) * scale;
    _descent = static_cast<float>(descent) * scale;
    _lineGap = static_cast<float>(lineGap) * scale;

    std::vector<unsigned char> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_bakedchar> baked(kCount);
    stbtt_BakeFontBitmap(bytes.data(), 0, static_cast<float>(kBakeSize), pixels.data(), kAtlasSize, kAtlasSize,
                         static_cast<int>(kFirst), static_cast<int>(kCount), baked.data());
    const float texel = 1.0f / static_cast<float>(kAtlasSize);
    _glyphs.reserve(kCount);
    for (const stbtt_bakedchar& b : baked) {
        Glyph glyph;
        glyph.left = b.xoff;
        glyph.right = b.xoff + static_cast<float>(b.x1 - b.x0);
        // The baker measures y downwards from the baseline, so the sign flips. With yoff -45 and a
        // box 46 rows high, top is 45 and bottom is -1.
        glyph.top = -b.yoff;
        glyph.bottom = -b.yoff - static_cast<float>(b.y1 - b.y0);
        // The atlas rows are uploaded top row first, so v grows downwards with the image.
        glyph.u0 = static_cast<float>(b.x0) * texel;
        glyph.u1 = static_cast<float>(b.x1) * texel;
        // v0 belongs to the quad's bottom edge, which is the box's larger row number, y1.
        glyph.v0 = static_cast<float>(b.y1) * texel;
        glyph.v1 = static_cast<float>(b.y0) * texel;
        glyph.advance = b.xadvance;
        _glyphs.push_back(glyph);
    }

    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas() {
    glDeleteTextures(1, &_texture);
}

const FontAtlas::Glyph& FontAtlas::Get(std::uint32_t codepoint) const {
    if (codepoint < kFirst || codepoint >= kFirst + kCount) {
        // The table starts at code 32, so '?' (63) is found at index 31.
        codepoint = '?';
    }
    return _glyphs[codepoint - kFirst];
}

std::vector<std::uint32_t> FontAtlas::Decode(const std::string& text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes announced by the lead byte, or -1 when it cannot start a
        // sequence.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is caught here, before the loop below could
        // read past it.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and the loop
        // yields 3 * 64 + 41 = 233.
        std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = ok && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        out.push_back(ok ? code : 0xFFFD);
        // After a bad continuation only the lead byte is skipped, so a valid character right
        // behind it is still decoded.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace Engine
