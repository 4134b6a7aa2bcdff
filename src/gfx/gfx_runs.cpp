/*
 * Turns pictures into run streams, crops them to their visible pixels and measures finished
 * streams. The encoders cut the row-major picture into stretches of one class and send headers and
 * data through RunWriter, whose null output turns the same walk into a measuring pass, so a caller
 * can size a buffer with one call and fill it with a second on the same input. The trimmers share
 * FindBox and CopyBox, each with its own test of visibility. Nothing is kept between calls, and
 * output buffers belong to the caller, with no capacity passed in or checked.
 */
#include "gfx/gfx_runs.h"

#include <cstring>

#include "gfx/gfx_color.h"

namespace {

// Collects runs; with no output it only counts bytes.
class RunWriter {
  public:
    explicit RunWriter(std::uint8_t* out) : out_(out) {}
    void Byte(std::uint8_t b) {
        // The length grows even when nothing is stored, so measuring and writing give the same
        // number.
        if (out_) out_[length_] = b;
        ++length_;
    }
    // `count` must be 1..64, since the head keeps count - 1 in its low six bits and 65 would spill
    // into the type. Three opaque pixels give 0x40 | 2 = 0x42.
    void Header(std::uint8_t type, int count) { Byte(GfxEncodeRunHead(type, count)); }
    std::size_t Length() const { return length_; }

  private:
    std::uint8_t* out_;
    std::size_t length_ = 0;
};

bool BadArgs(const void* pixels, int width, int height) {
    return !pixels || width <= 0 || height <= 0;
}

std::size_t PixelCount(int width, int height) {
    // Both sides are widened before multiplying, so the product is not bound to int. Callers run
    // BadArgs first, because a negative side would become a huge count here.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Alpha byte to the run class of the alpha encoders.
std::uint8_t AlphaClass(std::uint8_t alpha) {
    // The limits match the later `alpha >> 3`: alpha 8 gives level 1 and 247 gives 30, so the
    // encoders here never write a blended pixel of level 0 or 31.
    if (alpha < 8) return RUN_CLEAR;
    if (alpha >= 248) return RUN_OPAQUE;
    return RUN_BLEND;
}

}  // namespace

std::size_t GfxEncodeKeyRuns(std::uint8_t* output, const std::uint8_t* indices, int width,
                             int height, std::uint8_t key_index) {
    if (BadArgs(indices, width, height)) return 0;
    const std::size_t total = PixelCount(width, height);
    RunWriter out(output);

    // The pending run: its type and its pixels, which always are consecutive pixels of
    // the picture starting at `start`.
    bool pending = false;
    std::uint8_t type = RUN_CLEAR;
    std::size_t start = 0;
    int count = 0;
    auto flush = [&] {
        out.Header(type, count);
        // A keyed run stores its key pixels' indices too, so `start` and `count` are enough to
        // copy it.
        if (type != RUN_CLEAR)
            for (int i = 0; i < count; ++i) out.Byte(indices[start + i]);
        pending = false;
    };
    // Appends as many pixels of the raw run (at, n) as fit; a full run is written and the
    // rest of the raw run becomes the pending run, of the raw run's class.
    auto append = [&](std::size_t at, int n, std::uint8_t cls) {
        // With 62 pixels pending and a raw run of 3, two fit and the run of 64 is written; the
        // third pixel starts a new pending run at `at + 2`. When the raw run fits exactly, nothing
        // stays pending.
        const int fit = n < kRunMaxPixels - count ? n : kRunMaxPixels - count;
        count += fit;
        if (count == kRunMaxPixels) {
            flush();
            if (n > fit) {
                pending = true;
                type = cls;
                start = at + fit;
                count = n - fit;
            }
        }
    };

    std::size_t pos = 0;
    while (pos < total) {
        // The next raw run: pixels all key or all not key, at most 64.
        const bool is_key = indices[pos] == key_index;
        std::size_t end = pos + 1;
        while (end < total && end - pos < kRunMaxPixels && (indices[end] == key_index) == is_key)
            ++end;
        const int n = static_cast<int>(end - pos);
        const std::uint8_t cls = is_key ? RUN_CLEAR : RUN_OPAQUE;

        if (!pending) {
            pending = true;
            type = cls;
            start = pos;
            count = n;
        } else if (count == kRunMaxPixels) {
            // A raw run of 64 pixels is taken as pending without being written, so it is still
            // here, full, when the next raw run arrives.
            flush();
            pending = true;
            type = cls;
            start = pos;
            count = n;
        } else if (type == cls) {
            append(pos, n, cls);
        } else if (n >= 4 || (type != RUN_KEYED && count >= 4)) {
            // A stretch of 4 or more pixels is not folded: it starts its own run, or is written as
            // it stands when already pending. A pending keyed run is exempt from the length test
            // and stays open to short neighbours.
            flush();
            pending = true;
            type = cls;
            start = pos;
            count = n;
        } else {
            // For example, 2 key, 1 colour and 2 key pixels end as one keyed run of 5, a header
            // and 5 indices; 4 colour pixels after them would close it.
            type = RUN_KEYED;
            append(pos, n, cls);
        }
        pos = end;
    }
    // The loop writes a run only when a later one fills or displaces it, so the last one is
    // usually still waiting.
    if (pending) flush();
    return out.Length();
}

std::size_t GfxEncodeAlphaRuns(std::uint8_t* output, const std::uint8_t* indices, int width,
                               int height, const std::uint8_t* alpha) {
    if (BadArgs(indices, width, height) || !alpha) return 0;
    const std::size_t total = PixelCount(width, height);
    RunWriter out(output);
    std::size_t pos = 0;
    while (pos < total) {
        const std::uint8_t cls = AlphaClass(alpha[pos]);
        std::size_t end = pos + 1;
        while (end < total && end - pos < kRunMaxPixels && AlphaClass(alpha[end]) == cls) ++end;
        // No run is held back or folded here, as each stretch is complete once found: 70 opaque
        // pixels give runs of 64 and 6, taking 65 + 7 bytes.
        out.Header(cls, static_cast<int>(end - pos));
        if (cls != RUN_CLEAR) {
            for (std::size_t i = pos; i < end; ++i) {
                out.Byte(indices[i]);
                if (cls == RUN_BLEND) out.Byte(static_cast<std::uint8_t>(alpha[i] >> 3));
            }
        }
        pos = end;
    }
    return out.Length();
}

std::size_t GfxEncodeDirectRuns(std::uint8_t* output, const std::uint8_t* bgra, int width,
                                int height) {
    if (BadArgs(bgra, width, height)) return 0;
    const std::size_t total = PixelCount(width, height);
    RunWriter out(output);
    std::size_t pos = 0;
    while (pos < total) {
        const std::uint8_t cls = AlphaClass(bgra[4 * pos + 3]);
        std::size_t end = pos + 1;
        while (end < total && end - pos < kRunMaxPixels && AlphaClass(bgra[4 * end + 3]) == cls)
            ++end;
        out.Header(cls, static_cast<int>(end - pos));
        if (cls != RUN_CLEAR) {
            for (std::size_t i = pos; i < end; ++i) {
                const std::uint8_t* p = bgra + 4 * i;
                const std::uint16_t c = GfxBgrToWide(p[0], p[1], p[2]);
                // The colour goes out low byte first whatever the processor's byte order. With its
                // level a blended pixel takes 3 bytes, as GfxRunDataBytes counts for a
                // `pixel_bytes` of 2.
                out.Byte(static_cast<std::uint8_t>(c & 0xFF));
                out.Byte(static_cast<std::uint8_t>(c >> 8));
                if (cls == RUN_BLEND) out.Byte(static_cast<std::uint8_t>(p[3] >> 3));
            }
        }
        pos = end;
    }
    return out.Length();
}

namespace {

struct Box {
    int left, top, width, height;
};

// The box of the pixels `visible` says yes to: top and bottom rows from the first and last
// such pixel, left and right columns the extremes over those rows. Empty when none.
template <typename Visible>
Box FindBox(int width, int height, Visible visible) {
    Box box{0, 0, 0, 0};
    if (width <= 0 || height <= 0) return box;
    int top = -1, bottom = -1;
    for (int y = 0; y < height && top < 0; ++y)
        for (int x = 0; x < width; ++x)
            if (visible(static_cast<std::size_t>(y) * width + x)) {
                top = y;
                break;
            }
    if (top < 0) return box;
    // Row `top` has a visible pixel, so this search ends there at the latest and `bottom` is
    // always set.
    for (int y = height - 1; y >= top && bottom < 0; --y)
        for (int x = 0; x < width; ++x)
            if (visible(static_cast<std::size_t>(y) * width + x)) {
                bottom = y;
                break;
            }
    // Both start outside the picture so that the first visible pixel sets them. Visible pixels at
    // (1, 2) and (3, 4) give left 1, top 2 and a size of 3 x 3.
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < width; ++x)
            if (visible(static_cast<std::size_t>(y) * width + x)) {
                if (x < left) left = x;
                if (x > right) right = x;
            }
    box.left = left;
    box.top = top;
    box.width = right - left + 1;
    box.height = bottom - top + 1;
    return box;
}

// Copies the box row by row to the start of `out`; `out` may be `in` (rows only move
// towards the start, so memmove keeps the bytes not yet copied).
void CopyBox(const std::uint8_t* in, int width, const Box& box, std::uint8_t* out) {
    for (int y = 0; y < box.height; ++y)
        std::memmove(out + static_cast<std::size_t>(y) * box.width,
                     in + static_cast<std::size_t>(box.top + y) * width + box.left,
                     static_cast<std::size_t>(box.width));
}

}  // namespace

void GfxTrimKey(const std::uint8_t* indices, int width, int height, std::uint8_t key_index,
                std::uint8_t* output, int* out_width, int* out_height) {
    // Stays empty for null indices, so the sizes come out as 0 x 0 and `output` is left untouched.
    Box box{0, 0, 0, 0};
    if (indices)
        box = FindBox(width, height, [&](std::size_t i) { return indices[i] != key_index; });
    if (output && box.width > 0) CopyBox(indices, width, box, output);
    if (out_width) *out_width = box.width;
    if (out_height) *out_height = box.height;
}

void GfxTrimAlpha(const std::uint8_t* alpha, int width, int height, const std::uint8_t* indices,
                  std::uint8_t* alpha_output, int* out_width, int* out_height,
                  std::uint8_t* index_output, int* out_left, int* out_top) {
    Box box{0, 0, 0, 0};
    if (alpha) box = FindBox(width, height, [&](std::size_t i) { return alpha[i] >= 8; });
    // The box is settled before any copy, so overwriting `alpha` in place cannot change the crop
    // of the indices, and both outputs stay aligned pixel for pixel.
    if (box.width > 0) {
        if (alpha_output) CopyBox(alpha, width, box, alpha_output);
        if (indices && index_output) CopyBox(indices, width, box, index_output);
    }
    if (out_width) *out_width = box.width;
    if (out_height) *out_height = box.height;
    if (out_left) *out_left = box.left;
    if (out_top) *out_top = box.top;
}

std::size_t GfxRunStreamLength(const std::uint8_t* stream, std::size_t limit, long pixels,
                               int pixel_bytes) {
    if (!stream) return 0;
    std::size_t pos = 0;
    while (pixels > 0) {
        // Tested before each header is read; it also catches a previous run whose data reached
        // past the limit.
        if (pos >= limit) return 0;
        const GfxRunHead head = GfxDecodeRunHead(stream[pos++]);
        pos += static_cast<std::size_t>(head.count) * GfxRunDataBytes(head.type, pixel_bytes);
        pixels -= head.count;
    }
    // The last run's data has no header after it to trip the test above. One run of 4 opaque
    // indices needs 5 bytes, so a limit of 4 gives 0.
    if (pos > limit) return 0;
    return pos;
}
