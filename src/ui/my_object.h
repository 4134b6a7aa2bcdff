#pragma once
// Base of every screen object: a layout rectangle placed relative to its group, a source
// rectangle in its picture, visibility and enabling, an alpha level, and the twenty virtual
// operations through which the back buffer draws it and the input router tests and informs
// it.
//
// Positions: while the object belongs to a group it is anchored to the group's offset, and
// its draw position is layout left/top + that offset; otherwise layout left/top + its own
// offset. Recalc computes the draw and source fields from the rectangles.
//
// The picture is held by plain pointer: owned (deleted with the object or when replaced)
// or borrowed. Leaving a group, or the group going away, keeps the object where it is
// drawn and drops the anchor, so no object keeps a pointer to a destroyed group.
#include <cstdint>

#include "gfx/gfx_blit.h"
#include "ui/my_rect.h"

class MyGroup;
class MyPic;

// Kinds of the entries of a group's child list and of the back buffer's layer list.
inline constexpr int LAYER_OBJECT = 1001;  // a single screen object
inline constexpr int LAYER_GROUP = 1002;   // a MyGroup

class MyObject {
  public:
    MyObject() = default;
    MyObject(const MyObject&) = delete;
    MyObject& operator=(const MyObject&) = delete;
    // Leaves its group and deletes an owned picture. Virtual so that deleting through a
    // base pointer is safe too.
    virtual ~MyObject();

    // The twenty operations, in their fixed order.
    // 0: copies the rectangle (empty when none) and the offset ((0, 0) when none); true.
    virtual bool Init(const MyRect* layout, const MyPoint* offset);
    virtual void Active();    // 1: visible
    virtual void DeActive();  // 2: hidden
    // 3: layout := (x, y, x + w, y + h); draw size := w x h; then Recalc.
    virtual void MoveTo(int x, int y, int w, int h);
    // 4: source rectangle := (x, y, x + w, y + h), and the source fields.
    virtual void SetSrcRect(int x, int y, int w, int h);
    // 5: offset := (x, y); then Recalc.
    virtual void SetOffset(int x, int y);
    // 6: draw and source fields from the rectangles and the anchor or offset.
    virtual void Recalc();
    // 7: draws nothing; true.
    virtual bool Draw(const GfxTarget& target);
    // 8: inside the draw rectangle, far edges included.
    virtual bool PtIn(int x, int y);
    // 9: itself when enabled, with a picture whose HitTest is true at the mapped point
    // (x - draw x + source x, y - draw y + source y); else null.
    virtual MyObject* HitTest(int x, int y);
    virtual void OnMouseOver();                                     // 10
    virtual void OnLButtonDown(int arg);                            // 11
    virtual void OnLButtonUp(int arg);                              // 12
    virtual void Spare13();                                         // 13: never called
    virtual void OnSetFocus();                                      // 14
    virtual void OnKillFocus();                                     // 15
    virtual void OnMouseLeave();                                    // 16
    virtual void Spare17();                                         // 17: never called
    virtual void Disable();                                         // 18
    virtual void OnChar(unsigned int code, unsigned int key_data);  // 19

    // Stores 0..255; larger values are ignored.
    void SetAlpha(int value);
    int GetAlpha() const { return m_nAlpha; }
    bool IsVisible() const { return m_bVisible; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsMaskHit() const { return m_bMaskHit; }
    bool IsTabStop() const { return m_bTabStop; }
    void SetTabStop(bool on) { m_bTabStop = on; }
    int GetID() const { return m_nID; }
    void SetID(int id) { m_nID = id; }

    MyPic* GetPic() const { return m_pPic; }
    bool OwnsPic() const { return m_bOwnPic; }

    const MyRect& Layout() const { return m_rcLayout; }
    const MyRect& SrcRect() const { return m_rcSrc; }
    const MyPoint& Offset() const { return m_ptOffset; }
    bool IsAnchored() const { return m_bAnchored; }
    const MyPoint* Anchor() const { return m_pAnchor; }
    // The group this object is a child of, or null.
    MyGroup* Parent() const { return m_pParent; }

    int DrawX() const { return m_nDrawX; }
    int DrawY() const { return m_nDrawY; }
    int DrawW() const { return m_nDrawW; }
    int DrawH() const { return m_nDrawH; }
    int SrcX() const { return m_nSrcX; }
    int SrcY() const { return m_nSrcY; }
    int SrcW() const { return m_nSrcW; }
    int SrcH() const { return m_nSrcH; }

  protected:
    // Replaces the picture: an owned one is deleted first (never the one being set).
    void ResetPic(MyPic* pic, bool owns);
    // Draws the rectangle (sx, sy, w, h) of the picture at (dx, dy); nothing without a
    // picture or image. Clipped to the target and the picture.
    void BlitPic(const GfxTarget& target, int dx, int dy, int sx, int sy, int w, int h, int alpha,
                 int flags = 0) const;
    // The point the layout is relative to: the anchor when anchored, else the offset.
    MyPoint Origin() const;
    // Draw x, y from the layout and the origin.
    void RecalcPosition();
    // Recalc of a control that shows the top-left width x height of a picture of its own
    // over its whole layout (the text controls).
    void RecalcShowingTopLeft(int width, int height);

    int m_nAlpha = 255;
    MyPic* m_pPic = nullptr;
    int m_nID = 0;
    MyRect m_rcLayout;
    MyRect m_rcSrc;
    MyPoint m_ptOffset;
    int m_nDrawX = 0;
    int m_nDrawY = 0;
    int m_nDrawW = 0;
    int m_nDrawH = 0;
    int m_nSrcX = 0;
    int m_nSrcY = 0;
    int m_nSrcW = 0;
    int m_nSrcH = 0;
    bool m_bVisible = true;
    bool m_bEnabled = true;
    bool m_bMaskHit = true;
    bool m_bOwnPic = true;
    bool m_bTabStop = false;
    bool m_bAnchored = false;
    const MyPoint* m_pAnchor = nullptr;

  private:
    friend class MyGroup;
    // Set by MyGroup only.
    MyGroup* m_pParent = nullptr;
};
