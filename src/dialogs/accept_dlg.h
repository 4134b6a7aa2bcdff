#pragma once
// The chief's dialog at a private table: the players who ask to sit down, a card of the
// selected one, a status line, and the reject (1800) and approve (1801) buttons. The frame
// acts on the ids; the card's texts come to it ready made.
//
// Script (positional, the loose file): group x y w h; background file; info labels
// x y w h step; face rectangle x y w h; applicant list file n and five positions x y;
// row labels x y w h step; reject file x y w h; approve file x y w h; status x y w h.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dialogs/applicant_list.h"
#include "panels/avatar_ctrl.h"
#include "platform/bitmap.h"
#include "ui/base_dialog.h"
#include "ui/my_button.h"
#include "ui/my_image.h"
#include "ui/my_label.h"
#include "ui/my_multi_layer.h"
#include "ui/my_pic.h"
#include "ui/my_rect.h"
#include "ui/my_select_group.h"

class MyScreen;

// Which face the card shows.
enum AcceptFaceState : int {
    ACCEPT_FACE_NONE = -1,
    ACCEPT_FACE_CHARACTER = 0,
    ACCEPT_FACE_CUSTOM = 2,
};

// Whether the avatar shows in place of the face: it needs layers, and a custom face stays
// in front of it.
bool AcceptAvatarShown(int face_state, int avatar_layers);

class AcceptDlg : public BaseDialog {
  public:
    static constexpr int kDialogId = 35;
    static constexpr int kRejectId = 1800;
    static constexpr int kApproveId = 1801;  // ACCEPT_AGREE
    static constexpr int kListId = 1802;     // ACCEPT_CHECKLIST
    static constexpr int kInfoLabels = 11;
    static constexpr int kRows = 4;
    static constexpr int kListPositions = 5;
    static constexpr int kFaceWidth = 68;
    static constexpr int kFaceHeight = 76;
    // Where the avatar's layers begin to show.
    static constexpr MyPoint kAvatarView{86, 56};

    // The character picture of (face, clothe mod 100), 68 x 76 keyed on green, or none
    // (the portal's resource library; the frame gives it).
    using CharFaceSource = std::function<platform::BitmapPtr(int face, int clothe)>;

    explicit AcceptDlg(MyScreen* screen);
    AcceptDlg(const AcceptDlg&) = delete;
    AcceptDlg& operator=(const AcceptDlg&) = delete;
    ~AcceptDlg() override;

    // Reads the script and loads "resource\computer.bmp"; false when either fails
    // (LayoutFailure tells why for the script). The dialog is left hidden.
    bool Create(std::string_view script, CharFaceSource faces = {});
    bool IsCreated() const { return m_bCreated; }
    const LayoutError& Failure() const { return LayoutFailure(); }

    void AddApplicant(std::string_view uid, std::string_view name);
    void AddApplicantDefault(std::string_view uid);
    // The selected applicant's uid when applicants are left.
    std::optional<std::string> RemoveApplicant(std::string_view uid);
    bool AllApproved() const { return m_Applicants.AllApproved(); }
    std::optional<std::string> GetSelectedName() const;
    std::optional<std::string> Approve(std::string_view uid);
    std::optional<std::string> Reject(std::string_view uid);
    // The selected applicant's status; a blank line when none is listed.
    void ShowSelectedStatus();

    // The card.
    // The character picture of the source; the computer's face when none comes.
    void SetFace(int face, int clothe);
    // Borrows `pic` (null: SetFace (0, 0)).
    void SetFacePic(MyPic* pic);
    // After the avatar's layers changed (AvatarPicture): shows the avatar or the face.
    void ShowFaceOrAvatar();
    // The avatar library the avatar's items come from (borrowed; null: none).
    void SetAvatarLibrary(const DarOviExports* library) { m_AvatarCtrl.SetLibrary(library); }
    // The avatar of an avatar text (its item codes; null or empty: none), without the
    // groups the card does not show; then the avatar or the face is shown.
    void SetAvatar(const char* avatar);
    bool IsAvatarAnimating() const { return m_AvatarCtrl.IsAnimating(); }
    void UpdateAvatar(unsigned now) { m_AvatarCtrl.Update(now); }
    // Info label 0..10 (others are ignored).
    void SetInfoText(int label, std::string_view text);
    // Labels 0.. from the texts, in order.
    void SetInfoTexts(std::span<const std::string> texts);
    // The reset card's texts, SetFace (98, 0), then ShowSelectedStatus.
    void ResetInfo(std::span<const std::string> texts);

    // The frame's click on the list selects through the control; the records follow it.
    void OnCommand(int control_id, int event) override;

    const ApplicantList& Applicants() const { return m_Applicants; }
    const MySelectGroup& List() const { return m_List; }
    const MyLabel& Row(int i) const { return m_Row[i]; }
    const MyLabel& Info(int i) const { return m_Info[i]; }
    const MyLabel& Status() const { return m_Status; }
    const MyImage& Face() const { return m_Face; }
    MyMultiLayer& AvatarPicture() { return m_Avatar; }
    int FaceState() const { return m_nFaceState; }
    MyPic& ComputerPic() { return m_ComputerPic; }

  private:
    // Rows, limit and selection from the records.
    void Refresh();
    std::optional<std::string> Decide(std::string_view uid, ApplicantStatus status);

    bool m_bCreated = false;
    CharFaceSource m_Faces;
    ApplicantList m_Applicants;
    int m_nFaceState = ACCEPT_FACE_NONE;

    MyImage m_Back;
    MyLabel m_Info[kInfoLabels];
    MyRect m_rcFace;
    MyImage m_Face;
    MyMultiLayer m_Avatar;
    AvatarCtrl m_AvatarCtrl;
    MySelectGroup m_List;
    MyLabel m_Row[kRows];
    MyButton m_Reject;
    MyButton m_Approve;
    MyLabel m_Status;
    MyPic m_ComputerPic;
};
