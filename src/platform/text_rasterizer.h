#pragma once
// Text rendering through the system's fonts: one-bit glyphs (no anti-aliasing, so text
// pictures can be colour-keyed), measured the way the game's layout code expects.
//
// Text is Big5 throughout. The process has one current rasteriser (the FreeType one by
// default); tests install a fake with fixed glyph sizes through SetRasterizer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A logical font as the game asks for it.
struct FontSpec {
    std::string face;        // Big5 face name; empty for the default face
    int height = 14;         // cell height in pixels (ascent + descent); 0 or less: 16
    int width = 0;           // average character width in pixels; 0 keeps the face's shape
    int weight = 400;        // 0 means normal (400); 600 and above draw bold
    bool underline = false;  // a one-pixel line under the glyphs

    bool operator==(const FontSpec&) const = default;
};

// The font a text is drawn with when the caller gives none.
FontSpec DefaultFont();

struct TextSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextSize&) const = default;
};

// A one-bit picture: ink[y * width + x] is 1 where a glyph pixel is set, else 0.
struct InkBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    InkBitmap() = default;
    InkBitmap(int w, int h)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          ink(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ink[y * width + x] != 0;
    }
    void Set(int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) ink[y * width + x] = 1;
    }
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;

    // Height of one line of the font: ascent plus descent, the height every measure reports.
    virtual int CellHeight(const FontSpec& font) = 0;

    // Size of one line of Big5 text: the characters' advances plus `spacing` pixels after
    // each character (a two-byte Big5 character is one character); the height is CellHeight.
    // Control characters take no room but their spacing. An empty text measures 0 x 0.
    virtual TextSize Measure(const FontSpec& font, std::string_view big5, int spacing) = 0;

    // Sets the ink of one line of text whose cell's top-left corner is at (x, y) in the
    // target; pixels outside the target are dropped.
    virtual void DrawLine(const FontSpec& font, std::string_view big5, int spacing, int x, int y,
                          InkBitmap& target) = 0;
};

// The current rasteriser.
TextRasterizer& Rasterizer();

// Makes `r` (not owned; it must outlive its use) the current rasteriser; nullptr brings back
// the FreeType one. Returns the one that was current.
TextRasterizer* SetRasterizer(TextRasterizer* r);

// Installs a rasteriser for the lifetime of this object (tests).
class ScopedRasterizer {
  public:
    explicit ScopedRasterizer(TextRasterizer* r) : previous_(SetRasterizer(r)) {}
    ~ScopedRasterizer() { SetRasterizer(previous_); }
    ScopedRasterizer(const ScopedRasterizer&) = delete;
    ScopedRasterizer& operator=(const ScopedRasterizer&) = delete;

  private:
    TextRasterizer* previous_;
};

// Word-break layout as the system's text-drawing call does it: a line ends at "\n", "\r\n"
// or a lone "\r" and, when a line grows wider than max_width, at the last
// break chance before that point: after a blank, or before or after a two-byte character.
// The blanks at a break are dropped; a word wider than max_width stays whole on its line.
// max_width 0 or less breaks at "\n" only. An empty text gives no lines.
std::vector<std::string> BreakLines(TextRasterizer& r, const FontSpec& font, std::string_view big5,
                                    int spacing, int max_width);

// Convenience: draws text in `colour` into a 16-bit buffer (pitch in bytes) of w x h pixels
// with the line's cell at (x, y), clipped to the buffer.
void DrawText16(TextRasterizer& r, const FontSpec& font, std::string_view big5, int spacing,
                std::uint16_t* pixels, int pitch, int w, int h, int x, int y, std::uint16_t colour);

}  // namespace platform
