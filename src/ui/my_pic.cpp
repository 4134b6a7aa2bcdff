/*
 * Builds a picture from files, memory or bitmaps and tells whether a point hits it. The loads
 * share one path: release what is held, have a loader return an image and its size, then pass both
 * to Adopt. Adopt does not clear an old mask itself, so it relies on ReleaseAll having run before
 * it.
 */
#include "ui/my_pic.h"

#include <limits>

#include "gfx/gfx_bitmap_loader.h"
#include "gfx/gfx_bmp_loader.h"
#include "gfx/gfx_hit_mask.h"

MyPic::~MyPic() = default;

void MyPic::ReleaseAll() {
    m_pImage.reset();
    m_pMask.reset();
    m_nWidth = m_nHeight = 0;
    m_nImageSize = m_nMaskSize = 0;
}

// HitTest checks the image before anything else, so the mask left behind is not read while the
// sizes are 0.
void MyPic::Release() {
    m_pImage.reset();
    m_nWidth = m_nHeight = 0;
    m_nImageSize = 0;
}

bool MyPic::Adopt(GfxImagePtr image, std::size_t size, int mask_threshold, bool screen_format) {
    // The upper limit keeps the cast to int32 below from changing the value. On failure the image
    // is freed with the parameter.
    if (!image || size == 0 ||
        size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    // Comes before the measuring and the mask, so both describe the image in its final format.
    if (screen_format) GfxToScreenFormat(image.get());
    m_nWidth = static_cast<std::uint16_t>(GfxWidth(image.get()));
    m_nHeight = static_cast<std::uint16_t>(GfxHeight(image.get()));
    m_nImageSize = static_cast<std::int32_t>(size);
    const std::size_t mask_size = GfxMaskSize(image.get());
    if (image->kind == IMG_RUN_PALETTE && mask_size > 0) {
        std::unique_ptr<std::uint8_t[]> mask(new std::uint8_t[mask_size]);
        // A mask that cannot be built does not fail the load: the picture stays without one and
        // HitTest accepts its whole rectangle.
        if (GfxBuildHitMask(image.get(), mask.get(), mask_threshold)) {
            m_pMask = std::move(mask);
            m_nMaskSize = static_cast<std::int32_t>(mask_size);
        }
    }
    // Moved last because the steps above still read the image through this pointer.
    m_pImage = std::move(image);
    return true;
}

bool MyPic::Load(std::string_view path, int key_x, int key_y, int crop, int mask_threshold,
                 int screen_format) {
    ReleaseAll();
    if (path.empty()) return false;
    std::size_t size = 0;
    // Only the exact value 1 turns on cropping or conversion; 2 counts as off.
    GfxImagePtr image = GfxSpriteFromBmpFile(path, key_x, key_y, crop == 1, &size);
    return Adopt(std::move(image), size, mask_threshold, screen_format == 1);
}

bool MyPic::LoadFromMem(const std::uint8_t* bmp, std::size_t bmp_size, int key_x, int key_y,
                        int crop, int mask_threshold, int screen_format) {
    ReleaseAll();
    if (!bmp) return false;
    std::size_t size = 0;
    GfxImagePtr image = GfxSpriteFromBmpMem(bmp, bmp_size, key_x, key_y, crop == 1, &size);
    return Adopt(std::move(image), size, mask_threshold, screen_format == 1);
}

bool MyPic::LoadWithAlpha(std::string_view path, std::string_view alpha_path, int crop,
                          int mask_threshold, int screen_format) {
    ReleaseAll();
    if (path.empty() || alpha_path.empty()) return false;
    std::size_t size = 0;
    GfxImagePtr image = GfxSpriteFromBmpFileAlpha(path, alpha_path, crop == 1, &size);
    return Adopt(std::move(image), size, mask_threshold, screen_format == 1);
}

bool MyPic::LoadBmp(std::string_view path, int screen_format) {
    ReleaseAll();
    if (path.empty()) return false;
    std::size_t size = 0;
    GfxImagePtr image = GfxLoadBmp(path, &size, true);
    // The threshold matters only when Adopt builds a mask, which it does for IMG_RUN_PALETTE
    // images alone.
    return Adopt(std::move(image), size, 31, screen_format == 1);
}

bool MyPic::CreateFromBitmapKeyAt(platform::BitmapPtr bitmap, int x, int y) {
    ReleaseAll();
    std::size_t size = 0;
    GfxImagePtr image = GfxFromBitmapKeyAt(std::move(bitmap), x, y, &size);
    return Adopt(std::move(image), size, 31, false);
}

bool MyPic::CreateFromBitmapKey(platform::BitmapPtr bitmap, std::uint16_t key) {
    ReleaseAll();
    std::size_t size = 0;
    GfxImagePtr image = GfxFromBitmapKey(std::move(bitmap), key, &size);
    return Adopt(std::move(image), size, 31, false);
}

bool MyPic::CreateFromBitmapPair(platform::BitmapPtr color, platform::BitmapPtr opacity) {
    ReleaseAll();
    // Both bitmaps are held by value, so returning here frees whichever one was given.
    if (!color || !opacity) return false;
    std::size_t size = 0;
    GfxImagePtr image = GfxFromBitmapPair(std::move(color), std::move(opacity), &size);
    return Adopt(std::move(image), size, 31, true);
}

bool MyPic::HitTest(int x, int y) const {
    if (!m_pImage) return false;
    // Guards the mask lookup, which needs a point inside the picture: at width 10, x may be 0 to
    // 9.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return false;
    if (!m_pMask) return true;
    return GfxMaskTest(m_pMask.get(), m_nWidth, x, y);
}
