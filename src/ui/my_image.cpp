/*
 * Shows a picture, or a rectangle cut from one, that the control either owns or borrows. The
 * loading creators and CreateFromPic meet in Setup, the bitmap setters in TakeBitmapPic; both hand
 * the picture to ResetPic first, then derive the source rectangle and finish with Recalc. That
 * order matters because SetClampedSource measures the picture held at that moment. Draw only reads
 * the positions these steps leave behind.
 */
#include "ui/my_image.h"

#include <memory>
#include <utility>

#include "gfx/gfx_color.h"
#include "ui/control_pic.h"
#include "ui/my_pic.h"

MyImage::MyImage() {
    m_bEnabled = false;
    m_bMaskHit = false;
    m_bTabStop = false;
}

// With no picture held both sizes are 0, so a null source gives an empty rectangle.
void MyImage::SetClampedSource(const MyRect* source) {
    const int pw = m_pPic ? m_pPic->Width() : 0;
    const int ph = m_pPic ? m_pPic->Height() : 0;
    const MyRect r = ClipToPicture(source ? *source : MyRect::At(0, 0, pw, ph), pw, ph);
    SetSrcRect(r.left, r.top, r.Width(), r.Height());
}

bool MyImage::Setup(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic, bool owns,
                    const MyRect* source, bool visible) {
    // Holds an owned picture until ResetPic takes it, so one without an image is deleted by the
    // early return. That return comes before any member changes, and a failed call leaves the
    // control as it was.
    std::unique_ptr<MyPic> owned(owns ? pic : nullptr);
    if (!pic || !pic->Image()) return false;
    ResetPic(owned ? owned.release() : pic, owns);
    m_nID = id;
    const MyRect whole = MyRect::At(0, 0, pic->Width(), pic->Height());
    MyObject::Init(layout ? layout : &whole, offset);
    // A loaded picture is shown whole; a borrowed one (often a shared sheet) as much of it
    // as the layout holds.
    const MyRect layout_size = MyRect::At(0, 0, m_rcLayout.Width(), m_rcLayout.Height());
    // For a borrowed 100 by 40 picture and a 60 by 60 layout, the default source of 60 by 60 is
    // cut to 60 by 40.
    SetClampedSource(source ? source : (owns ? &whole : &layout_size));
    m_nAlpha = 255;
    m_bVisible = visible;
    Recalc();
    return true;
}

bool MyImage::Create(int id, const MyRect* layout, const MyPoint* offset, std::string_view path,
                     const MyRect* source, const MyPoint* key, bool visible) {
    // The raw pointer carries ownership into Setup, which deletes it on failure; a failed load
    // stops at the null test with the control unchanged.
    MyPic* pic = LoadControlPic(path, key).release();
    return pic && Setup(id, layout, offset, pic, true, source, visible);
}

bool MyImage::CreateFromArchive(int id, const MyRect* layout, const MyPoint* offset,
                                WadArchive* archive, std::string_view name, const MyRect* source,
                                const MyPoint* key, bool visible) {
    MyPic* pic = LoadControlPicFromArchive(archive, name, key).release();
    return pic && Setup(id, layout, offset, pic, true, source, visible);
}

bool MyImage::CreateFromPic(int id, const MyRect* layout, const MyPoint* offset, MyPic* pic,
                            const MyRect* source, bool visible) {
    return Setup(id, layout, offset, pic, false, source, visible);
}

bool MyImage::CreateEmpty(int id, const MyRect* layout, const MyPoint* offset) {
    ResetPic(nullptr, false);
    m_nID = id;
    MyObject::Init(layout, offset);
    SetSrcRect(0, 0, 0, 0);
    m_nAlpha = 255;
    m_bVisible = false;
    Recalc();
    return true;
}

// Given the picture already held, this skips ResetPic, so an owned one remains owned. With a null
// picture the control turns visible, but Draw finds nothing to blit.
void MyImage::SetPicture(MyPic* pic, const MyRect* source) {
    if (pic != m_pPic) ResetPic(pic, false);  // the picture held stays as it is held
    SetClampedSource(source);
    Recalc();
    m_bVisible = true;
}

bool MyImage::TakeBitmapPic(MyPic* pic, bool made, const MyRect* source) {
    std::unique_ptr<MyPic> owned(pic);
    // On failure `owned` deletes the new picture on return, and the picture held before is let go
    // too.
    if (!made) {
        ResetPic(nullptr, false);
        SetClampedSource(nullptr);
        Recalc();
        return false;
    }
    ResetPic(owned.release(), true);
    SetClampedSource(source);
    Recalc();
    m_bVisible = true;
    return true;
}

bool MyImage::SetBitmapKeyAt(platform::BitmapPtr bitmap, const MyRect* source, int x, int y) {
    auto pic = std::make_unique<MyPic>();
    // A statement of its own: argument evaluation order is unspecified, so a release() in the same
    // call could empty `pic` before it is used.
    const bool made = pic->CreateFromBitmapKeyAt(std::move(bitmap), x, y);
    return TakeBitmapPic(pic.release(), made, source);
}

bool MyImage::SetBitmap(platform::BitmapPtr bitmap, const MyRect* source, std::uint32_t key) {
    auto pic = std::make_unique<MyPic>();
    const bool made = pic->CreateFromBitmapKey(std::move(bitmap), GfxColorToRGB555(key));
    return TakeBitmapPic(pic.release(), made, source);
}

bool MyImage::Draw(const GfxTarget& target) {
    if (!m_pPic || !m_pPic->Image()) return true;
    BlitPic(target, m_nDrawX, m_nDrawY, m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH, m_nAlpha);
    return true;
}
