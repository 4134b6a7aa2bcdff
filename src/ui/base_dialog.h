#pragma once
// Base of every scripted dialog and table panel: ties the dialog to the back buffer and to
// one group of controls that it owns and registers as a layer, and gives the input router
// its fixed set of operations.
//
// Creation, as a dialog does it in its constructor: its controls are a table of rows (see
// ui/layout_binding.h) and one call reads the script and creates them:
//     const LayoutRow rows[] = {
//         {"GROUP", LayoutGroup{}},
//         {"EXIT_BTN", &m_ExitBtn, 1700, {.values = LayoutValues::kFile}},
//         {"MATCH_IMG", &m_MatchImg, 0, {.values = LayoutValues::kRect, .visible = false}},
//     };
//     m_bCreated = CreateFromLayout({"resource//exitdlg.scp", ScriptForm::kKeyed}, rows);
//     if (!m_bCreated) report LayoutFailure().Text();
// A dialog that reads more of its script itself calls BindLayout with a LayoutLoader of
// its own, reads on from the loader, and ends with CompleteCreate.
// Until CompleteCreate the group is hidden and the dialog counts as hidden, so a dialog
// whose creation fails half-way is neither drawn nor hit.
//
// Destruction removes the group from the screen's layers and deletes it (the controls are
// deleted by the dialog's own holders).
#include <span>

#include "ui/dialog_stack.h"
#include "ui/layout_binding.h"
#include "ui/my_group.h"
#include "ui/my_rect.h"

class MyObject;
class MyScreen;

// The second argument of OnCommand, as the router sends it.
enum DialogEvent : int {
    DLGEVENT_BUTTONDOWN = 0,  // left button pressed on the control
    DLGEVENT_CLICK = 1,       // left button released on the control
    DLGEVENT_MOUSEOVER = 4,   // pointer over the control (every move)
    DLGEVENT_MOUSELEAVE = 5,  // pointer left the control
    DLGEVENT_ENTER = 8,       // Enter key
    DLGEVENT_SPACE = 9,       // Space key
    DLGEVENT_TAB = 10,        // focus moved to the control by Tab
};

class BaseDialog {
  public:
    // For records that derive from the base without drawing.
    BaseDialog() = default;
    explicit BaseDialog(MyScreen* screen) : m_pScreen(screen) {}
    BaseDialog(const BaseDialog&) = delete;
    BaseDialog& operator=(const BaseDialog&) = delete;
    virtual ~BaseDialog();

    // The eleven operations, in their fixed order.
    // 0: a new group replaces the old one (in the old one's place in the layer list, when
    // it had one), Init(this, rect, no offset), the screen stored; true. The group stays
    // inactive until CompleteCreate, ShowDoMode or DoModal.
    virtual bool Create(MyScreen* screen, const MyRect* rect);
    // 1: hidden, not modal, the group hidden and moved to the end of the layers.
    virtual void Hide();
    // 2: shown, not modal, the group shown and moved to the front of the layers (drawn
    // first). Dialogs that are shown in place override it with ShowPlain.
    virtual void ShowDoMode();
    // 3: shown, modal, the group shown and drawn last, the dialog's entry moved to the top
    // of the dialog stack (nothing there when it is not registered).
    virtual void DoModal(DialogStack& stack);
    // 4: the group is enabled and PtIn; hidden dialogs too (the router skips them itself).
    virtual bool HitTest(int x, int y);
    // 5: the topmost control under the point, or null.
    virtual MyObject* ChildAt(int x, int y);
    // 6: the dialog's reaction to an event of one of its controls; nothing here.
    virtual void OnCommand(int control_id, int event);
    // 7: the next visible, enabled tab stop after the child with that id, wrapping; never
    // the control itself; null with one child or none.
    virtual MyObject* NextFocus(int control_id);
    // 8: the first visible, enabled tab stop, or null.
    virtual MyObject* FirstFocus();
    virtual void Spare9(int arg);   // 9: not called by the toolkit or the router
    virtual void Spare10(int arg);  // 10: not called by the toolkit or the router

    int GetID() const { return m_nID; }
    bool IsHidden() const { return m_bHidden; }
    bool IsModal() const { return m_bModal; }
    MyScreen* Screen() const { return m_pScreen; }
    MyGroup* Group() const { return m_pGroup.Get(); }

  protected:
    // Creation in a constructor: as Create on the dialog's screen, then the group is added
    // to the screen's layers as LAYER_GROUP (when it is not there yet). False without a
    // screen.
    bool CreateGroup(const MyRect* rect);
    // Ends a successful creation: the dialog is shown and its group active. Returns true.
    bool CompleteCreate();
    // CreateGroup, then the script's rows into the group; the loader stays open for the
    // dialog's own reads. False at the first failing row (LayoutFailure names it).
    bool BindLayout(LayoutLoader& loader, const LayoutScript& script,
                    std::span<const LayoutRow> rows);
    // BindLayout, then CompleteCreate.
    bool CreateFromLayout(const LayoutScript& script, std::span<const LayoutRow> rows);
    const LayoutError& LayoutFailure() const { return layout_error_; }
    // The plain form of ShowDoMode: shown, group shown; layers and modal flag unchanged.
    void ShowPlain();

    int m_nID = 0;
    bool m_bHidden = false;
    bool m_bModal = false;
    MyScreen* m_pScreen = nullptr;
    MyGroupPtr m_pGroup;
    // Pictures the layout loaded for controls that borrow theirs (declared before the
    // derived dialog's controls, so it outlives them).
    LayoutPictures layout_pictures_;
    LayoutError layout_error_;

  private:
    // The new group, inactive, in the old one's place.
    void MakeGroup(MyScreen* screen, const MyRect* rect);
};
