#pragma once
// A loaded picture: owns one image block and, for run-length sprites (kind 7), a 1-bit
// hit mask so that clicks on transparent parts fall through.
//
// Every load releases the image and mask held so far first, so after a failed load the
// picture holds no image. Common parameters: key point (key_x, key_y) whose palette index
// becomes the key; crop 1 cuts the picture to its visible pixels; mask_threshold is the
// blend level from which a blended pixel counts as a hit; screen_format 1 converts the
// loaded image to the screen format.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "gfx/gfx_image.h"
#include "platform/bitmap.h"
#include "ui/my_rect.h"

class WadArchive;

// The load parameters by name, for callers that set one of them (layout rows, panels).
enum class PicCrop { kWhole, kToVisible };
enum class PicFormat { kAsLoaded, kScreen };
struct PicLoadOptions {
    MyPoint key{0, 0};  // the pixel whose palette index becomes the key
    PicCrop crop = PicCrop::kWhole;
    int mask_threshold = 31;  // blend level from which a pixel counts as a hit
    PicFormat format = PicFormat::kScreen;
};

class MyPic {
  public:
    MyPic() = default;
    ~MyPic();
    MyPic(const MyPic&) = delete;
    MyPic& operator=(const MyPic&) = delete;

    // Kind 7 from an 8-bit BMP file.
    bool Load(std::string_view path, int key_x = 0, int key_y = 0, int crop = 0,
              int mask_threshold = 31, int screen_format = 1);
    // Kind 7 from the archive's entry `name`; the loose file of that name when there is no
    // archive or the archive has no such entry.
    bool LoadFromArchive(WadArchive* archive, std::string_view name, int key_x = 0, int key_y = 0,
                         int crop = 0, int mask_threshold = 31, int screen_format = 1);
    // The same two loads with named parameters.
    bool Load(std::string_view path, const PicLoadOptions& o) {
        return Load(path, o.key.x, o.key.y, o.crop == PicCrop::kToVisible, o.mask_threshold,
                    o.format == PicFormat::kScreen);
    }
    bool LoadFromArchive(WadArchive* archive, std::string_view name, const PicLoadOptions& o) {
        return LoadFromArchive(archive, name, o.key.x, o.key.y, o.crop == PicCrop::kToVisible,
                               o.mask_threshold, o.format == PicFormat::kScreen);
    }
    // Kind 7 from BMP bytes in memory.
    bool LoadFromMem(const std::uint8_t* bmp, std::size_t size, int key_x = 0, int key_y = 0,
                     int crop = 0, int mask_threshold = 31, int screen_format = 1);
    // Kind 7 from a picture and its alpha picture.
    bool LoadWithAlpha(std::string_view path, std::string_view alpha_path, int crop = 0,
                       int mask_threshold = 31, int screen_format = 1);
    // Without an archive: LoadWithAlpha on the loose files. With one: both entries from the
    // archive, no fallback to loose files.
    bool LoadWithAlphaFromArchive(WadArchive* archive, std::string_view name,
                                  std::string_view alpha_name, int crop = 0,
                                  int mask_threshold = 31, int screen_format = 1);
    // Kind 5 (palette image, no mask) from an 8-bit BMP file: the screen background.
    bool LoadBmp(std::string_view path, int screen_format = 1);
    // Kind 2 in the screen format; the bitmap is taken and freed.
    bool CreateFromBitmapKeyAt(platform::BitmapPtr bitmap, int x, int y);
    bool CreateFromBitmapKey(platform::BitmapPtr bitmap, std::uint16_t key);
    // Kind 3 from a colour and an opacity bitmap (both required); converted to the screen
    // format always. Both bitmaps are taken and freed.
    bool CreateFromBitmapPair(platform::BitmapPtr color, platform::BitmapPtr opacity);

    // Releases the image only (the mask stays until the next load or destruction).
    void Release();

    // (x, y) relative to the top-left corner: false without an image or outside
    // 0..width-1 x 0..height-1; true without a mask; else the mask bit.
    bool HitTest(int x, int y) const;

    const GfxImage* Image() const { return m_pImage.get(); }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    std::int32_t ImageSize() const { return m_nImageSize; }
    std::int32_t MaskSize() const { return m_nMaskSize; }
    const std::uint8_t* Mask() const { return m_pMask.get(); }

  private:
    void ReleaseAll();
    // Takes a loaded image: converts it when asked, copies its size, builds the mask.
    bool Adopt(GfxImagePtr image, std::size_t size, int mask_threshold, bool screen_format);

    GfxImagePtr m_pImage;
    std::unique_ptr<std::uint8_t[]> m_pMask;
    std::uint16_t m_nWidth = 0;
    std::uint16_t m_nHeight = 0;
    std::int32_t m_nImageSize = 0;
    std::int32_t m_nMaskSize = 0;
};
