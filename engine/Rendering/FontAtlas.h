#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One TrueType font baked once into a coverage texture (one byte per pixel) at kBakeSize
// pixels, Latin-1 glyphs (32..255); other code points are drawn as '?'. Measures are in
// pixels at the bake size with y up from the baseline; scale them by size / kBakeSize.
class FontAtlas {
public:
    static constexpr int kBakeSize = 64;
    static constexpr int kAtlasSize = 1024;
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    struct Glyph {
        float left = 0, bottom = 0, right = 0, top = 0;  // quad around the pen on the baseline
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // Bakes the font file into a texture of the current context; throws IOException naming
    // the file when it is missing or not a font.
    explicit FontAtlas(const std::string& path = kDefaultFont);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& Get(std::uint32_t codepoint) const;
    float ascent() const noexcept { return _ascent; }
    float descent() const noexcept { return _descent; }  // negative: below the baseline
    float lineHeight() const noexcept { return _ascent - _descent + _lineGap; }
    unsigned texture() const noexcept { return _texture; }

    // The code points of UTF-8 text; a malformed byte counts as one unknown code point.
    static std::vector<std::uint32_t> Decode(const std::string& text);

private:
    static constexpr std::uint32_t kFirst = 32;
    static constexpr std::uint32_t kCount = 224;

    std::vector<Glyph> _glyphs;
    float _ascent = 0;
    float _descent = 0;
    float _lineGap = 0;
    unsigned _texture = 0;
};

}  // namespace Engine
