#include "respack/picture_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gfx/bmp_writer.h"
#include "respack/card_cells.h"
#include "respack/svg_render.h"

namespace respack {
namespace {

// How each frame of a strip looks next to the drawing of its frame 0.
struct FrameLook {
    float shade = 0;       // > 0 lighter, < 0 darker
    float saturation = 1;  // 1 unchanged
    int shift = 0;         // pixels right and down (pressed)
    float fade = 0;        // towards middle grey (disabled: less contrast)
};

constexpr FrameLook kPlain{};
constexpr FrameLook kHover{0.16f, 1, 0};
constexpr FrameLook kPressed{-0.16f, 1, 1};
constexpr FrameLook kDisabled{0, 0.1f, 0, 0.35f};
constexpr FrameLook kPressedHover{-0.04f, 1, 1};
constexpr FrameLook kPressedDisabled{-0.16f, 0.1f, 1, 0.35f};

// Button frames: normal, pointer over, pressed, disabled.
constexpr std::array<FrameLook, 4> kButtonLooks{kPlain, kHover, kPressed, kDisabled};
// Toggle frames: released (normal, over, disabled), pressed (normal, over, disabled).
constexpr std::array<FrameLook, 6> kToggleLooks{kPlain,   kHover,        kDisabled,
                                                kPressed, kPressedHover, kPressedDisabled};

Canvas ApplyLook(const Canvas& in, const FrameLook& look) {
    Canvas out(in.Width(), in.Height());
    out.Composite(in, look.shift, look.shift);
    out.Transform([&](const Rgba& c) {
        Rgba v = Desaturate(c, look.saturation);
        if (look.shade != 0) v = Shade(v, look.shade);
        if (look.fade != 0) v = Mix(v, Rgba{0.5f, 0.5f, 0.5f, v.a}, look.fade);
        v.a = c.a;
        return v;
    });
    return out;
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Draws one frame or cell upright: its SVG with the picture's values and those of the frame
// or cell put in.
bool DrawOne(const PictureSpec& spec, int frame, int cell, Canvas& out, std::string& error) {
    const std::filesystem::path& file = spec.svg.size() == 1 ? spec.svg[0] : spec.svg[frame];
    std::string svg;
    if (!ReadText(file, svg)) {
        error = file.string() + ": cannot read";
        return false;
    }
    std::map<std::string, std::string> values = spec.values;
    values["w"] = std::to_string(spec.width);
    values["h"] = std::to_string(spec.height);
    values["frame"] = std::to_string(frame);
    values["cell"] = std::to_string(std::max(cell, 0));
    if (spec.card_cells && !AddCardCellValues(cell, values, error)) return false;
    std::string text;
    if (!SubstituteValues(svg, values, true, text, error) || !CheckSvgFonts(text, error) ||
        !RenderSvg(text, spec.width, spec.height, out, error)) {
        error = file.filename().string() + ": " + error;
        return false;
    }
    return true;
}

// The screen keeps 5 bits of each component: gradients are dithered to those levels with
// a 4 x 4 ordered pattern, so they show no bands on the screen.
void DitherToScreenLevels(Canvas& canvas) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const float t = (static_cast<float>(kBayer[y % 4][x % 4]) + 0.5f) / 16.0f;
            auto level = [t](float c) {
                const int v = std::clamp(static_cast<int>(std::floor(c * 31.0f + t)), 0, 31);
                return static_cast<float>(v * 8 + v / 4) / 255.0f;
            };
            Rgba c = canvas.At(x, y);
            c.r = level(c.r);
            c.g = level(c.g);
            c.b = level(c.b);
            canvas.Set(x, y, c);
        }
    }
}

// Without dithering every colour is put on the level the screen shows it at (its top five
// bits), so colours the screen cannot tell apart share one palette entry.
void SnapToScreenLevels(Canvas& canvas) {
    canvas.Transform([](const Rgba& c) {
        auto level = [](float v) {
            const int l = std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255) >> 3;
            return static_cast<float>(l * 8 + l / 4) / 255.0f;
        };
        return Rgba{level(c.r), level(c.g), level(c.b), c.a};
    });
}

}  // namespace

bool BuildPicture(const PictureSpec& d, BuiltPicture& out, std::string& error) {
    const bool sheet = d.grid_columns > 0;
    const int columns = sheet ? d.grid_columns : 1;
    const int rows = sheet ? d.grid_rows : d.frames;
    const bool turned = d.rotate % 2 == 1;
    const int cell_w = turned ? d.height : d.width;
    const int cell_h = turned ? d.width : d.height;
    out.canvas = Canvas(cell_w * columns, cell_h * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int frame = sheet ? 0 : row;
            const int cell = sheet ? row * columns + column : -1;
            Canvas drawing;
            // Strip styles derive every frame from the drawing of the frame it stands for.
            if (d.strip == StripStyle::kButton || d.strip == StripStyle::kToggle) {
                if (!DrawOne(d, frame, cell, drawing, error)) return false;
                const FrameLook& look =
                    d.strip == StripStyle::kButton ? kButtonLooks[frame] : kToggleLooks[frame];
                drawing = ApplyLook(drawing, look);
            } else if (!DrawOne(d, frame, cell, drawing, error)) {
                return false;
            }
            out.canvas.Composite(drawing.Rotated(d.rotate), column * cell_w, row * cell_h);
        }
    }
    if (d.dither)
        DitherToScreenLevels(out.canvas);
    else
        SnapToScreenLevels(out.canvas);
    out.alpha.reset();
    switch (d.transparency) {
        case Transparency::kOpaque:
            out.picture = QuantizeOpaque(out.canvas);
            break;
        case Transparency::kAlpha:
            out.picture = QuantizeColours(out.canvas);
            out.alpha = AlphaPicture(out.canvas);
            break;
        case Transparency::kKey: {
            out.picture = QuantizeKeyed(out.canvas);
            if (!out.canvas.Contains(d.key_x, d.key_y)) {
                error = "the key point lies outside the picture";
                return false;
            }
            const size_t at = static_cast<size_t>(d.key_y) * out.picture.width + d.key_x;
            if (out.picture.indices[at] != 0) {
                error = "the key point (" + std::to_string(d.key_x) + ", " +
                        std::to_string(d.key_y) + ") is drawn on; keyed pictures leave it clear";
                return false;
            }
            break;
        }
    }
    return true;
}

std::vector<std::uint8_t> EncodeBmp(const Indexed& picture) {
    std::vector<BmpRgb> palette;
    palette.reserve(picture.palette.size());
    for (const Rgb8& c : picture.palette) palette.push_back(BmpRgb{c.b, c.g, c.r});
    return GfxEncodeBmp8(picture.width, picture.height, picture.indices, palette);
}

}  // namespace respack
