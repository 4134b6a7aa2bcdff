/*
 * Turns Big5 text into one-bit ink with FreeType, using faces that fontconfig picks, and breaks
 * text into lines that fit a width. For each call Size maps a FontSpec to a face and scale, and
 * GlyphOf renders or recalls each character; Measure and DrawLine add up the same advances, so
 * measured and drawn widths agree. Faces and glyphs are cached in the rasterizer under one mutex.
 * BreakLines and DrawText16 work through the TextRasterizer interface alone, so they also serve a
 * replacement set with SetRasterizer.
 */
#include "platform/text_rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/big5.h"
#include "platform/big5_walk.h"

namespace platform {
namespace {

// Cell height for a font whose height is zero or negative.
constexpr int kDefaultHeight = 16;
constexpr int kBoldWeight = 600;
// Glyphs kept rendered; the cache is dropped whole when it grows past this.
constexpr size_t kGlyphCacheLimit = 8192;

// The faces the game names that mean "the Traditional Chinese Ming face".
bool IsMingFace(std::string_view face) {
    return face.empty() || face == "新細明體" || face == "細明體";
}

// One rendered character. If rendering failed, it stays at zero advance with no ink and is cached
// like that.
struct Glyph {
    int advance = 0;  // pixels
    int left = 0;     // ink offset from the pen
    int top = 0;      // ink rows above the baseline
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> ink;  // width * rows, 0 or 1
};

// One face at one size, as FreeType sets it for a FontSpec.
struct Sizing {
    FT_Face face = nullptr;
    FT_F26Dot6 char_width = 0;
    FT_F26Dot6 char_height = 0;
    int cell = 0;
    int baseline = 0;   // rows from the cell's top to the baseline
    int underline = 0;  // row of the underline inside the cell
    bool bold = false;
};

class FreeTypeRasterizer : public TextRasterizer {
  public:
    FreeTypeRasterizer() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FreeTypeRasterizer() override {
        // Faces are released before the library that made them. Only faces_ owns them:
        // face_of_name_ may hold one face under several names, and freeing through it would free
        // that face twice.
        for (auto& [key, face] : faces_)
            if (face) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
    }

    int CellHeight(const FontSpec& font) override {
        std::lock_guard lock(mutex_);
        return CellOf(font);
    }

    TextSize Measure(const FontSpec& font, std::string_view big5, int spacing) override {
        if (big5.empty()) return {};
        std::lock_guard lock(mutex_);
        Sizing s = Size(font);
        int width = 0;
        // Spacing follows every character, the last one too: three 8-pixel glyphs with spacing 2
        // measure 30. Negative spacing can pull the sum below zero, so the result is held at 0.
        for (char32_t c : Big5ToUnicode(big5)) width += AdvanceOf(s, c) + spacing;
        return {std::max(width, 0), s.cell};
    }

    void DrawLine(const FontSpec& font, std::string_view big5, int spacing, int x, int y,
                  InkBitmap& target) override {
        if (big5.empty()) return;
        std::lock_guard lock(mutex_);
        Sizing s = Size(font);
        int pen = x;
        for (char32_t c : Big5ToUnicode(big5)) {
            const Glyph* g = GlyphOf(s, c);
            if (g) {
                const int ox = pen + g->left;
                // top counts upwards from the baseline: with y 0, a baseline at row 12 and top 10,
                // the ink starts at row 2.
                const int oy = y + s.baseline - g->top;
                for (int r = 0; r < g->rows; ++r)
                    for (int col = 0; col < g->width; ++col)
                        if (g->ink[r * g->width + col]) {
                            target.Set(ox + col, oy + r);
                            // Bold is the same ink set again one pixel to the right; GlyphOf
                            // widens the advance by that pixel.
                            if (s.bold) target.Set(ox + col + 1, oy + r);
                        }
            }
            // A character without a glyph still moves the pen by the spacing, as it does in
            // Measure.
            pen += (g ? g->advance : 0) + spacing;
        }
        if (font.underline)
            for (int xx = x; xx < pen; ++xx) target.Set(xx, y + s.underline);
    }

  private:
    int CellOf(const FontSpec& font) { return font.height > 0 ? font.height : kDefaultHeight; }

    // Face for a face name, through fontconfig; always asked for Traditional Chinese so the
    // game's Big5 text finds its glyphs.
    FT_Face FaceFor(const std::string& name) {
        // A failed lookup is stored as null too, so fontconfig is asked once per name.
        auto known = face_of_name_.find(name);
        if (known != face_of_name_.end()) return known->second;
        FT_Face face = nullptr;
        if (library_ && FcInit()) {
            FcPattern* pattern = FcPatternCreate();
            if (!name.empty()) {
                const std::string utf8 = Big5ToUtf8(name);
                FcPatternAddString(pattern, FC_FAMILY,
                                   reinterpret_cast<const FcChar8*>(utf8.c_str()));
            }
            if (IsMingFace(name))
                FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("serif"));
            FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-tw"));
            // Fontconfig expects both substitutions before a match. Families rank in the order
            // they were added, so the asked name comes before "serif".
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            FcPattern* match = FcFontMatch(nullptr, pattern, &result);
            FcChar8* file = nullptr;
            int index = 0;
            if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // The file string belongs to match, so the face is opened before match is
                // destroyed.
                face = Open(reinterpret_cast<const char*>(file), index);
            }
            if (match) FcPatternDestroy(match);
            FcPatternDestroy(pattern);
        }
        face_of_name_[name] = face;
        return face;
    }

    // Names that resolve to the same file and index share one FT_Face. A file that does not open
    // is remembered as null and not tried again. Needs a live library_, which FaceFor has checked.
    FT_Face Open(const std::string& file, int index) {
        const auto key = std::make_pair(file, index);
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, file.c_str(), index, &face) != 0) face = nullptr;
        faces_[key] = face;
        return face;
    }

    Sizing Size(const FontSpec& font) {
        Sizing s;
        s.cell = CellOf(font);
        s.baseline = s.cell * 4 / 5;
        s.underline = std::min(s.cell - 1, s.baseline + 1);
        s.bold = font.weight >= kBoldWeight;
        s.face = FaceFor(font.face);
        if (!s.face) return s;
        // The cell is the face's Windows ascent plus descent, so a height asks for the same
        // line pitch as on the system the game was made for.
        const FT_Long em = s.face->units_per_EM > 0 ? s.face->units_per_EM : 1000;
        FT_Long ascent = s.face->ascender;
        // FreeType gives the descender as a negative number below the baseline; here both parts
        // are positive. These values serve when the OS/2 table is absent or its Windows metrics
        // are zero.
        FT_Long descent = -s.face->descender;
        FT_Long avg = em / 2;
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(s.face, FT_SFNT_OS2))) {
            if (os2->usWinAscent + os2->usWinDescent > 0) {
                ascent = os2->usWinAscent;
                descent = os2->usWinDescent;
            }
            if (os2->xAvgCharWidth > 0) avg = os2->xAvgCharWidth;
        }
        // Keeps the divisions below from a zero or negative sum.
        if (ascent + descent <= 0) {
            ascent = em * 4 / 5;
            descent = em - ascent;
        }
        // In 64ths of a pixel. With a cell of 16, em 1000, ascent 900 and descent 300 this is 16 *
        // 64 * 1000 / 1200 = 853, about 13.3 pixels per em; the baseline then falls on row 12 and
        // the underline on row 13.
        s.char_height = static_cast<FT_F26Dot6>(s.cell) * 64 * em / (ascent + descent);
        s.char_width = s.char_height;
        if (font.width > 0) {
            // Stretch so the face's average character width becomes the asked width.
            const double natural = static_cast<double>(s.char_height) * avg / em;
            // With char_height 1024, em 1000 and an average of 500, natural is 512; an asked width
            // of 10 gives 10 * 64 * 1024 / 512 = 1280, at which the average character is 640
            // units, or 10 pixels. The floor of 1.0 prevents a division by zero.
            s.char_width = static_cast<FT_F26Dot6>(
                std::lround(font.width * 64.0 * s.char_height / std::max(natural, 1.0)));
        }
        s.baseline = static_cast<int>(
            std::lround(static_cast<double>(s.cell) * ascent / (ascent + descent)));
        s.underline = std::clamp(s.baseline + 1, 0, s.cell - 1);
        return s;
    }

    int AdvanceOf(const Sizing& s, char32_t c) {
        const Glyph* g = GlyphOf(s, c);
        return g ? g->advance : 0;
    }

    // The result is null for control characters and when there is no face. Otherwise it points
    // into glyphs_ and holds only until the next call, which may empty the cache; callers finish
    // with one glyph before asking for another.
    const Glyph* GlyphOf(const Sizing& s, char32_t c) {
        if (c < 32 || c == 127) return nullptr;
        if (!s.face) return nullptr;
        // Bold is part of the key because it changes the stored advance, though not the ink.
        const auto key = std::make_tuple(s.face, s.char_width, s.char_height, c, s.bold);
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return &it->second;
        if (glyphs_.size() >= kGlyphCacheLimit) glyphs_.clear();
        Glyph g;
        // The size is set before each load, since one FT_Face serves every size and keeps the last
        // one set. At 72 dpi a point equals a pixel.
        if (FT_Set_Char_Size(s.face, s.char_width, s.char_height, 72, 72) == 0 &&
            FT_Load_Char(s.face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) ==
                0) {
            const FT_GlyphSlot slot = s.face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            // Rounds 64ths to the nearest pixel: 544 (8.5 pixels) becomes 9, 543 becomes 8.
            g.advance = static_cast<int>((slot->advance.x + 32) >> 6) + (s.bold ? 1 : 0);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = static_cast<int>(bm.width);
            g.rows = static_cast<int>(bm.rows);
            g.ink.assign(static_cast<size_t>(g.width) * g.rows, 0);
            for (int r = 0; r < g.rows; ++r) {
                // pitch is the distance between rows in bytes and can exceed what the width needs.
                const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                for (int col = 0; col < g.width; ++col) {
                    bool on = false;
                    // Eight pixels to a byte, leftmost in the highest bit: column 10 is bit 5 of
                    // byte 1. A face may deliver grey pixels despite the mono request, and those
                    // count as ink from 128 up.
                    if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                        on = (row[col >> 3] >> (7 - (col & 7))) & 1;
                    else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                        on = row[col] >= 128;
                    g.ink[r * g.width + col] = on ? 1 : 0;
                }
            }
        }
        return &glyphs_.emplace(key, std::move(g)).first->second;
    }

    // Guards the library, the faces and all three caches. The public methods take it and the
    // private ones expect it held; it is not recursive, so a private method must not call a public
    // one.
    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces_;
    std::map<std::string, FT_Face> face_of_name_;
    std::map<std::tuple<FT_Face, FT_F26Dot6, FT_F26Dot6, char32_t, bool>, Glyph> glyphs_;
};

// Built on first use and kept for the rest of the process, with its caches.
FreeTypeRasterizer& SystemRasterizer() {
    static FreeTypeRasterizer rasterizer;
    return rasterizer;
}

// Not owned; null selects the system rasterizer.
TextRasterizer* g_current = nullptr;

// Fills lines greedily: it measures from the line's start through each character and, once that is
// too wide, cuts at the latest permitted place. With 8-pixel glyphs and max_width 32, "ab cd" fits
// up to "ab c" (32), fails at "d" (40) and is cut before "c", giving "ab" and "cd". A word with no
// permitted place runs past the width unbroken, and a max_width of 0 or less turns breaking off.
void BreakParagraph(TextRasterizer& r, const FontSpec& font, std::string_view p, int spacing,
                    int max_width, std::vector<std::string>& lines) {
    size_t start = 0;
    do {
        size_t end = p.size();
        size_t chance = std::string_view::npos;
        bool prev_two = false;
        for (size_t i = start; i < p.size();) {
            const size_t len = Big5CharLength(p, i);
            const bool two = len == 2;
            // A break may come after a space and on either side of a two-byte character, so
            // Chinese text breaks anywhere but Latin words stay whole. It is never at start
            // itself, so each pass moves forward and the loop ends.
            if (i > start && (p[i - 1] == ' ' || two || prev_two)) chance = i;
            // Spaces do not trigger a break, as those at a line's end are trimmed below.
            if (p[i] != ' ' && max_width > 0 && chance != std::string_view::npos &&
                r.Measure(font, p.substr(start, i + len - start), spacing).width > max_width) {
                end = chance;
                break;
            }
            prev_two = two;
            i += len;
        }
        // Big5 trail bytes begin at 0x40, so a 0x20 byte here is a real space and not half a
        // character.
        size_t last = end;
        while (last > start && p[last - 1] == ' ') --last;
        lines.emplace_back(p.substr(start, last - start));
        start = end;
        if (start < p.size())
            while (start < p.size() && p[start] == ' ') ++start;
    } while (start < p.size());
}

}  // namespace

FontSpec DefaultFont() {
    FontSpec f;
    f.height = kDefaultHeight;
    return f;
}

TextRasterizer& Rasterizer() {
    return g_current ? *g_current : SystemRasterizer();
}

// Returns null when the system rasterizer was in use, so handing the result back to SetRasterizer
// restores the earlier state in both cases.
TextRasterizer* SetRasterizer(TextRasterizer* r) {
    TextRasterizer* previous = &Rasterizer();
    g_current = r;
    return previous == &SystemRasterizer() ? nullptr : previous;
}

// Empty text gives no lines, and a final line break adds none: "a\n" is one line, while "a\n\nb"
// is three with an empty one in the middle.
std::vector<std::string> BreakLines(TextRasterizer& r, const FontSpec& font, std::string_view big5,
                                    int spacing, int max_width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < big5.size()) {
        size_t nl = start;
        // Scan by characters: a trail byte may equal "\n" or "\r" only in broken text, but a
        // lead byte's trail is never taken for a line break.
        while (nl < big5.size() && big5[nl] != '\n' && big5[nl] != '\r')
            nl += Big5CharLength(big5, nl);
        // A lead byte at the very end can carry the scan one past the text.
        nl = std::min(nl, big5.size());
        std::string_view paragraph = big5.substr(start, nl - start);
        if (paragraph.empty())
            lines.emplace_back();
        else
            BreakParagraph(r, font, paragraph, spacing, max_width, lines);
        if (nl >= big5.size()) break;
        start = nl + 1;
        // "\r\n" counts as one break.
        if (big5[nl] == '\r' && start < big5.size() && big5[start] == '\n') ++start;
    }
    return lines;
}

void DrawText16(TextRasterizer& r, const FontSpec& font, std::string_view big5, int spacing,
                std::uint16_t* pixels, int pitch, int w, int h, int x, int y,
                std::uint16_t colour) {
    if (!pixels || big5.empty() || w <= 0 || h <= 0) return;
    const TextSize size = r.Measure(font, big5, spacing);
    // Room for glyphs that overhang their advance (italic-like shapes, bold).
    InkBitmap ink(size.width + size.height, size.height);
    r.DrawLine(font, big5, spacing, 0, 0, ink);
    for (int yy = 0; yy < ink.height; ++yy) {
        // Rows and columns outside the w by h target are skipped, so x and y may be negative or
        // the text may run over the edge. Only ink pixels are written, which leaves the background
        // showing.
        const int dy = y + yy;
        if (dy < 0 || dy >= h) continue;
        // pitch is in bytes, so the row is found through a byte pointer before pixels are indexed.
        auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                                     static_cast<ptrdiff_t>(dy) * pitch);
        for (int xx = 0; xx < ink.width; ++xx) {
            const int dx = x + xx;
            if (dx >= 0 && dx < w && ink.ink[yy * ink.width + xx]) row[dx] = colour;
        }
    }
}

}  // namespace platform
