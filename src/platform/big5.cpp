/*
 * Converts text between Big5 (code page 950) and Unicode. Decoding looks up two-byte characters in
 * a table that iconv fills once, then optionally encodes the result as UTF-8; the other direction
 * streams through iconv in small blocks. Broken input never stops a conversion: decoding puts
 * U+FFFD in its place and encoding a question mark.
 */
#include "platform/big5.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kTrailFirst = 0x40;
constexpr int kTrailCount = 0xFF - kTrailFirst;  // 0x40..0xFE
constexpr int kLeadFirst = 0x81;
constexpr int kLeadCount = 0xFF - kLeadFirst;  // 0x81..0xFE

bool IsBig5Trail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFE);
}

// Every two-byte character, converted once: per-character iconv calls would be slow
// and iconv alone cannot say which byte of a broken text is to blame.
using PairTable = std::array<char32_t, kLeadCount * kTrailCount>;

// Built on the first call; the static's initialisation is thread-safe. If iconv cannot open the
// converter, every entry stays U+FFFD.
const PairTable& Pairs() {
    static const std::unique_ptr<PairTable> table = [] {
        auto t = std::make_unique<PairTable>();
        t->fill(kReplacement);
        iconv_t cd = iconv_open("UTF-32LE", "CP950");
        if (cd == reinterpret_cast<iconv_t>(-1)) return t;
        for (int lead = 0; lead < kLeadCount; ++lead) {
            for (int trail = 0; trail < kTrailCount; ++trail) {
                if (!IsBig5Trail(static_cast<unsigned char>(kTrailFirst + trail))) continue;
                char in[2] = {static_cast<char>(kLeadFirst + lead),
                              static_cast<char>(kTrailFirst + trail)};
                unsigned char out[8];
                char* ip = in;
                char* op = reinterpret_cast<char*>(out);
                size_t il = 2, ol = sizeof out;
                // Resets the converter, so a pair that failed cannot affect the next one.
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // Accepts a pair only if both bytes were used and exactly one four-byte code point
                // came out; otherwise the entry keeps U+FFFD.
                if (iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && il == 0 &&
                    ol == sizeof out - 4) {
                    (*t)[lead * kTrailCount + trail] =
                        out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
                }
            }
        }
        iconv_close(cd);
        return t;
    }();
    return *table;
}

// U+4E2D takes the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u32string Big5ToUnicode(std::string_view big5) {
    std::u32string out;
    out.reserve(big5.size());
    for (size_t i = 0; i < big5.size(); ++i) {
        unsigned char c = big5[i];
        if (c < 0x80) {
            out += static_cast<char32_t>(c);
        } else if (IsBig5Lead(c) && i + 1 < big5.size() &&
                   IsBig5Trail(static_cast<unsigned char>(big5[i + 1]))) {
            // Steps over the trail byte as well. For A4 A4 the index is 35 * 191 + 100 = 6785. In
            // the branch below only one byte is used up, so A4 20 gives U+FFFD followed by a
            // space.
            unsigned char t = big5[++i];
            out += Pairs()[(c - kLeadFirst) * kTrailCount + (t - kTrailFirst)];
        } else {
            out += kReplacement;  // 0x80, 0xFF, a dangling lead or a lead with a bad trail
        }
    }
    return out;
}

std::string Big5ToUtf8(std::string_view big5) {
    std::string out;
    // A two-byte character usually becomes three bytes of UTF-8. This is only an estimate, and the
    // string grows if broken bytes need more.
    out.reserve(big5.size() * 3 / 2);
    for (char32_t c : Big5ToUnicode(big5)) AppendUtf8(out, c);
    return out;
}

std::string Utf8ToBig5(std::string_view utf8) {
    std::string out;
    iconv_t cd = iconv_open("CP950", "UTF-8");
    // A converter that cannot be opened yields an empty string, the same as empty input.
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    char* in = const_cast<char*>(utf8.data());
    size_t left = utf8.size();
    char buf[256];
    while (left > 0) {
        char* op = buf;
        size_t ol = sizeof buf;
        size_t r = iconv(cd, &in, &left, &op, &ol);
        out.append(buf, op - buf);
        if (r != static_cast<size_t>(-1)) continue;
        // The block was full. Its contents are already appended and iconv has advanced in and
        // left, so the loop just goes on.
        if (errno == E2BIG) continue;
        // Unconvertible or broken: one "?" for the character, then go on after it.
        out += '?';
        // Skips the first byte and the continuation bytes after it, so an unconvertible four-byte
        // character gives one question mark, not four.
        size_t skip = 1;
        while (skip < left && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
        in += skip;
        left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace platform
