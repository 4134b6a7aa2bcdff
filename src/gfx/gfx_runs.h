#pragma once
// Run streams of the run kinds (3 and 7) and their encoders.
//
// A stream covers all width x height pixels in row-major order; runs do not stop at row
// ends. Each run is a header byte, type in bits 7-6 and pixel count - 1 in bits 5-0
// (1..64 pixels), followed by its pixel data:
//
//   type         kind 7 (per pixel)         kind 3 (per pixel)
//   RUN_CLEAR    nothing                    nothing
//   RUN_OPAQUE   u8 index                   u16 colour
//   RUN_BLEND    u8 index, u8 level 0..31   u16 colour, u8 level 0..31
//   RUN_KEYED    u8 index (key: clear)      u16 colour (key: clear)
#include <cstddef>
#include <cstdint>

inline constexpr std::uint8_t RUN_CLEAR = 0x00;
inline constexpr std::uint8_t RUN_OPAQUE = 0x40;
inline constexpr std::uint8_t RUN_BLEND = 0x80;
inline constexpr std::uint8_t RUN_KEYED = 0xC0;
inline constexpr int kRunMaxPixels = 64;
inline constexpr std::uint8_t kRunTypeMask = 0xC0;
inline constexpr std::uint8_t kRunCountMask = 0x3F;

// A run header: its type and its pixel count (1..64).
struct GfxRunHead {
    std::uint8_t type;
    int count;
};
constexpr GfxRunHead GfxDecodeRunHead(std::uint8_t head) {
    return {static_cast<std::uint8_t>(head & kRunTypeMask), (head & kRunCountMask) + 1};
}
constexpr std::uint8_t GfxEncodeRunHead(std::uint8_t type, int count) {
    return static_cast<std::uint8_t>(type | (count - 1));
}
// Data bytes per pixel of a run of that type: `pixel_bytes` (1 for kind 7, 2 for kind 3),
// one more for blended pixels, none for clear ones.
constexpr int GfxRunDataBytes(std::uint8_t type, int pixel_bytes) {
    return type == RUN_CLEAR ? 0 : type == RUN_BLEND ? pixel_bytes + 1 : pixel_bytes;
}

// Key-colour encoder over palette indices (kind 7). Short alternations of key and colour
// pixels are folded into keyed runs. Returns the stream length; 0 when indices are
// missing or a side is 0 or less. With no output it only measures.
std::size_t GfxEncodeKeyRuns(std::uint8_t* output, const std::uint8_t* indices, int width,
                             int height, std::uint8_t key_index);

// Alpha-picture encoder over palette indices (kind 7): alpha below 8 clear, 8..247 blended
// at level alpha >> 3, 248..255 opaque. With no output it only measures.
std::size_t GfxEncodeAlphaRuns(std::uint8_t* output, const std::uint8_t* indices, int width,
                               int height, const std::uint8_t* alpha);

// Direct-colour encoder (kind 3) over 32-bit pixels given as bytes blue, green, red,
// alpha; colours are written in the wide layout. With no output it only measures.
std::size_t GfxEncodeDirectRuns(std::uint8_t* output, const std::uint8_t* bgra, int width,
                                int height);

// Crops palette indices to the box of pixels that are not the key index and copies the box
// row by row to the start of `output` (which may be `indices`). A picture without such a
// pixel gives 0 x 0.
void GfxTrimKey(const std::uint8_t* indices, int width, int height, std::uint8_t key_index,
                std::uint8_t* output, int* out_width, int* out_height);

// The same over alpha bytes (visible: alpha 8 or more); crops both the alpha bytes and the
// indices. out_left and out_top may be null.
void GfxTrimAlpha(const std::uint8_t* alpha, int width, int height, const std::uint8_t* indices,
                  std::uint8_t* alpha_output, int* out_width, int* out_height,
                  std::uint8_t* index_output, int* out_left, int* out_top);

// Walks a run stream: the current run's type, the pixels left in it and the read position.
// Pixel data sizes: `pixel_bytes` per pixel (1 for kind 7, 2 for kind 3), one more for
// blended pixels. The caller keeps the walk within the stream's pixel count; with an
// `end` (null: unbounded), a header read at or past it ends the stream and every later
// pixel reads as clear.
class GfxRunReader {
  public:
    GfxRunReader(const std::uint8_t* stream, const std::uint8_t* end, int pixel_bytes)
        : pos_(stream), end_(end), pixel_bytes_(pixel_bytes) {}

    // Refills from the next header when the current run is used up. False at the end.
    bool Next() {
        if (left_ > 0) return true;
        if (end_ && pos_ >= end_) {
            type_ = RUN_CLEAR;
            left_ = 1 << 30;
            ended_ = true;
            return false;
        }
        const GfxRunHead head = GfxDecodeRunHead(*pos_++);
        type_ = head.type;
        left_ = head.count;
        return true;
    }
    // Skips n pixels, consuming runs partly where needed.
    void Skip(long n) {
        while (n > 0) {
            Next();
            const long take = n < left_ ? n : left_;
            pos_ += take * DataBytes();
            left_ -= static_cast<int>(take);
            n -= take;
        }
    }
    // Data bytes per pixel of the current run.
    int DataBytes() const { return ended_ ? 0 : GfxRunDataBytes(type_, pixel_bytes_); }
    std::uint8_t Type() const { return type_; }
    int Left() const { return left_; }
    const std::uint8_t* Data() const { return pos_; }
    // Marks n pixels of the current run (n <= Left()) as consumed.
    void Consume(int n) {
        pos_ += static_cast<long>(n) * DataBytes();
        left_ -= n;
    }
    bool Ended() const { return ended_; }
    const std::uint8_t* Position() const { return pos_; }

  private:
    const std::uint8_t* pos_;
    const std::uint8_t* end_;
    int pixel_bytes_;
    std::uint8_t type_ = RUN_CLEAR;
    int left_ = 0;
    bool ended_ = false;
};

// Length of the stream that covers `pixels` pixels (walking headers only), or 0 when the
// stream is shorter than `limit` bytes allow.
std::size_t GfxRunStreamLength(const std::uint8_t* stream, std::size_t limit, long pixels,
                               int pixel_bytes);
