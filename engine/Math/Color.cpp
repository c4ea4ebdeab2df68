/*
 * Converts colours between RGB and HSV, and gives indexed and text access to the components. Both
 * conversions split the hue circle into six sectors, starting at red, and use Mathf::Repeat to
 * bring any hue into one turn.
 */
#include "engine/Math/Color.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Engine {

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return its upper limit, making h exactly 6; the cap then gives sector 5 with f =
    // 1, which is the same red as hue 0.
    const int sector = Mathf::Min(static_cast<int>(h), 5);
    // Hue 0.25 gives h = 1.5, so sector 1 and f = 0.5; with s = v = 1 the result is (0.5, 1, 0).
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float max = color.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sixths = 2.0f + (color.b - color.r) / delta;
    } else {
        sixths = 4.0f + (color.r - color.g) / delta;
    }
    // Reds leaning to blue give a negative value: magenta has sixths = -1, which wraps to 5/6.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Invalid Color index " + std::to_string(index));
    }
}

float Color::operator[](int index) const {
    // The cast only reuses the index check; the component is read, not written.
    return const_cast<Color&>(*this)[index];
}

std::string Color::ToString() const {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << c.ToString();
}

}  // namespace Engine
