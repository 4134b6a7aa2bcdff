/*
 * Both functions build lines character by character and measure the whole current line again
 * before a character that may start a new one. InsertWrapBlanks breaks as soon as the line plus 8
 * equals the width, CutLines only when the sum exceeds it. With width 80 and a line measuring 72,
 * a one-byte character starts a new line in the first and stays on the line in the second.
 */
#include "ui/text_wrap.h"

std::string InsertWrapBlanks(platform::TextRasterizer& r, const platform::FontSpec& font,
                             std::string_view text, int width) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t line_start = 0;  // in `out`
    for (size_t i = 0; i < text.size();) {
        const size_t len = Big5CharLength(text, i);
        // The size test keeps a blank from being inserted at the start of a line, however small
        // the width is.
        if (len == 1 && out.size() > line_start) {
            const std::string_view line(out.data() + line_start, out.size() - line_start);
            if (r.Measure(font, line, 0).width + 8 >= width) {
                out.push_back(' ');
                line_start = out.size();
            }
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::string> CutLines(platform::TextRasterizer& r, const platform::FontSpec& font,
                                  std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size();) {
        const size_t len = Big5CharLength(text, i);
        if (!line.empty()) {
            const int room = len == 2 ? 16 : 8;
            if (width < r.Measure(font, line, 0).width + room) {
                line.push_back(' ');
                lines.push_back(std::move(line));
                // A moved-from string has no specified content, so it is emptied before reuse.
                line.clear();
            }
        }
        line.append(text.substr(i, len));
        i += len;
    }
    lines.push_back(std::move(line));
    return lines;
}
