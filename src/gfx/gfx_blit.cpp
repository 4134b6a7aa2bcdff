#include "gfx/gfx_blit.h"

#include <algorithm>
#include <cstdint>

#include "gfx/gfx_op_table.h"

namespace {

// Cuts one axis of the request to [0, image) on the source side and [0, buffer) on the
// destination side. Source and destination move together, so in the drawn (mirrored or
// flipped) coordinates the same cut serves every flag.
bool ClipAxis(long& src, long& dst, long& len, long image, long buffer) {
    if (src < 0) {
        dst -= src;
        len += src;
        src = 0;
    }
    if (dst < 0) {
        src -= dst;
        len += dst;
        dst = 0;
    }
    len = std::min({len, image - src, buffer - dst});
    return len > 0;
}

}  // namespace

void GfxBlit(const GfxImage* image, std::uint16_t* dst, int dst_pitch, int dst_width,
             int dst_height, int dx, int dy, int sx, int sy, int w, int h, int alpha, int flags) {
    const GfxKindOps* ops = GfxOpsOf(image);
    if (!ops || !dst || w <= 0 || h <= 0 || dst_pitch <= 0) return;
    const int level = (alpha & 0xFF) >> 3;
    if (level == 0) return;
    // A pitch narrower than the width would make rows overlap; draw no wider than it.
    const long buffer_w = std::min<long>(dst_width, dst_pitch / 2);
    long x = dx, y = dy, s_x = sx, s_y = sy, cw = w, ch = h;
    if (!ClipAxis(s_x, x, cw, image->width, buffer_w)) return;
    if (!ClipAxis(s_y, y, ch, image->height, dst_height)) return;

    GfxDrawArgs args;
    args.dst_stride = dst_pitch / 2;
    args.dst = dst + y * args.dst_stride + x;
    args.sx = static_cast<int>(s_x);
    args.sy = static_cast<int>(s_y);
    args.w = static_cast<int>(cw);
    args.h = static_cast<int>(ch);
    args.level = level;
    args.mirror = (flags & GFX_MIRROR) != 0;
    args.flip = (flags & GFX_FLIP) != 0;
    ops->draw(image, args);
}
