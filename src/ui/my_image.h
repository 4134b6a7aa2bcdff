#pragma once
// A picture, or a part of one, at its layout position. Not enabled by default (so not hit
// until enabled) and hit by its rectangle. The source rectangle is always kept inside the
// picture.
#include <cstdint>
#include <string_view>

#include "platform/bitmap.h"
#include "ui/my_object.h"

class MyPic;
class WadArchive;

class MyImage : public MyObject {
  public:
    MyImage();

    // Loads the picture at the game path (key point default (0, 0)) and owns it. Layout
    // and source default to the whole picture.
    bool Create(int id, const MyRect* layout, const MyPoint* offset, std::string_view path,
                const MyRect* source, const MyPoint* key, bool visible);
    // The archive's entry `name`; the loose file of that name when there is no archive or
    // no such entry.
    bool CreateFromArchive(int id, const MyRect* layout, const MyPoint* offset, WadArchive* archive,
                           std::string_view name, const MyRect* source, const MyPoint* key,
                           bool visible);
    // Borrows `pic`, which must hold an image. The layout defaults to the whole picture,
    // the source to (0, 0, layout width, layout height).
    bool CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                       const MyRect* source, bool visible);
    // No picture, source (0, 0, 0, 0), hidden.
    bool CreateEmpty(int id, const MyRect* layout, const MyPoint* offset);

    // Deletes an owned picture and borrows `pic`; source given or the whole picture;
    // visible.
    void SetPicture(MyPic* pic, const MyRect* source);
    // Deletes an owned picture and makes an owned one from the bitmap, keyed on the colour
    // at (x, y) / on `key` (a Windows colour value). The bitmap is taken and freed in every
    // case. On failure the control holds no picture and its visibility is unchanged.
    bool SetBitmapKeyAt(platform::BitmapPtr bitmap, const MyRect* source, int x, int y);
    bool SetBitmap(platform::BitmapPtr bitmap, const MyRect* source, std::uint32_t key);

    // Plain enabling; the image is hit by its rectangle once enabled.
    void Enable() { m_bEnabled = true; }

    // The source rectangle at the draw position when the picture holds an image.
    bool Draw(const GfxTarget& target) override;

  private:
    bool Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
               const MyRect* source, bool visible);
    // Takes a picture made from a bitmap: owned, source given or whole, visible.
    bool TakeBitmapPic(MyPic* pic, bool made, const MyRect* source);
    // Source := `source` (or the whole picture) cut to the picture.
    void SetClampedSource(const MyRect* source);
};
