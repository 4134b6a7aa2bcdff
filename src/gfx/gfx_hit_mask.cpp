/*
 * Turns a run-encoded palette sprite into a packed bit mask by walking its run stream once, row by
 * row. A row is cleared before its hit pixels set their bits, so clear runs and the spare bits at
 * the row's end need no writes. The caller supplies GfxMaskSize bytes.
 */
#include "gfx/gfx_hit_mask.h"

#include <cstring>

#include "gfx/gfx_op_table.h"
#include "gfx/gfx_runs.h"

std::size_t GfxMaskSize(const GfxImage* image) {
    if (!GfxOpsOf(image)) return 0;
    return static_cast<std::size_t>(image->height) * ((image->width + 7) / 8);
}

bool GfxBuildHitMask(const GfxImage* image, std::uint8_t* mask, int threshold) {
    if (!mask || !image || image->kind != IMG_RUN_PALETTE) return false;
    const int width = image->width, height = image->height;
    const std::size_t row_bytes = (width + 7) / 8;
    const std::uint8_t key = GfxKeyIndex(image);
    GfxRunReader runs(GfxRunStream(image), nullptr, 1);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = mask + y * row_bytes;
        std::memset(row, 0, row_bytes);
        for (int x = 0; x < width;) {
            runs.Next();
            // A run may go on past the end of a row, so only the part that fits is taken: with 5
            // pixels left in the run and 3 in the row, n is 3 and the other 2 belong to the next
            // row.
            const int n = runs.Left() < width - x ? runs.Left() : width - x;
            const std::uint8_t* p = runs.Data();
            for (int i = 0; i < n; ++i) {
                bool hit = false;
                switch (runs.Type()) {
                    case RUN_OPAQUE:
                        hit = true;
                        break;
                    case RUN_BLEND:
                        hit = p[2 * i + 1] >= threshold;
                        break;
                    case RUN_KEYED:
                        hit = p[i] != key;
                        break;
                    default:
                        break;
                }
                if (hit) row[(x + i) / 8] |= static_cast<std::uint8_t>(1u << ((x + i) % 8));
            }
            runs.Consume(n);
            x += n;
        }
    }
    return true;
}
