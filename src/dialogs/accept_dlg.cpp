#include "dialogs/accept_dlg.h"

#include <algorithm>

#include "panels/info_dialog.h"

namespace {

// Windows colour values (0x00BBGGRR).
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;

constexpr const char* kComputerFace = "resource\\computer.bmp";
// The character ResetInfo shows.
constexpr int kResetFace = 98;

// A row's colour by its applicant's status: waiting yellow, decided red.
std::uint32_t RowColor(ApplicantStatus status) {
    return status == APPLICANT_WAITING ? kYellow : kRed;
}

MyRect FaceSource() {
    return MyRect::At(0, 0, AcceptDlg::kFaceWidth, AcceptDlg::kFaceHeight);
}

}  // namespace

bool AcceptAvatarShown(int face_state, int avatar_layers) {
    return avatar_layers > 0 && face_state != ACCEPT_FACE_CUSTOM;
}

AcceptDlg::AcceptDlg(MyScreen* screen) : BaseDialog(screen) {
    m_nID = kDialogId;
}

AcceptDlg::~AcceptDlg() = default;

bool AcceptDlg::Create(std::string_view script, CharFaceSource faces) {
    m_bCreated = false;
    m_Faces = std::move(faces);
    const LayoutText yellow = {.color = kYellow};
    const LayoutRow rows[] = {
        {"group", LayoutGroup{}},
        {"background", &m_Back, 0, {.values = LayoutValues::kFile}},
        {"info labels",
         m_Info,
         0,
         {.count = kInfoLabels, .step = LayoutStep::kDown, .text = yellow}},
        {"face rectangle", &m_rcFace},
        {"applicant list", &m_List, kListId, {.positions = kListPositions}},
        {"row labels",
         m_Row,
         0,
         {.count = kRows,
          .step = LayoutStep::kDown,
          .text = {.color = kYellow, .back_color = kGreen}}},
        {"reject", &m_Reject, kRejectId},
        {"approve", &m_Approve, kApproveId},
        {"status line", &m_Status, 0, {.text = yellow}},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script, ScriptForm::kPositional, ScriptSource::kLooseOnly}, rows))
        return false;
    if (!m_ComputerPic.Load(kComputerFace)) {
        layout_error_ = {std::string(script), -1, "", "cannot load \"resource\\computer.bmp\""};
        return false;
    }
    // The face and the avatar share the face rectangle; until a player's face comes the
    // card shows the computer's.
    m_Face.CreateEmpty(0, &m_rcFace, nullptr);
    const MyRect source = FaceSource();
    m_Face.SetPicture(&m_ComputerPic, &source);
    m_pGroup->AddChild(&m_Face, 0);
    const MyRect view =
        MyRect::At(kAvatarView.x, kAvatarView.y, m_rcFace.Width(), m_rcFace.Height());
    m_Avatar.Init(0, &m_rcFace, nullptr, &view);
    m_Avatar.DeActive();
    m_pGroup->AddChild(&m_Avatar, 0);
    m_AvatarCtrl.SetPic(&m_Avatar);

    m_Applicants.SetShown(std::min({kRows, m_List.Count(), kListPositions}));
    CompleteCreate();
    Hide();
    m_bCreated = true;
    Refresh();
    ShowSelectedStatus();
    return true;
}

void AcceptDlg::AddApplicant(std::string_view uid, std::string_view name) {
    if (m_Applicants.Add(uid, name)) Refresh();
}

void AcceptDlg::AddApplicantDefault(std::string_view uid) {
    AddApplicant(uid, "Player");
}

std::optional<std::string> AcceptDlg::RemoveApplicant(std::string_view uid) {
    if (!m_Applicants.Remove(uid)) return std::nullopt;
    Refresh();
    return GetSelectedName();
}

std::optional<std::string> AcceptDlg::GetSelectedName() const {
    const Applicant* a = m_Applicants.Selected();
    if (!a) return std::nullopt;
    return a->uid;
}

std::optional<std::string> AcceptDlg::Approve(std::string_view uid) {
    return Decide(uid, APPLICANT_APPROVED);
}

std::optional<std::string> AcceptDlg::Reject(std::string_view uid) {
    return Decide(uid, APPLICANT_REJECTED);
}

std::optional<std::string> AcceptDlg::Decide(std::string_view uid, ApplicantStatus status) {
    if (!m_Applicants.SetStatus(uid, status)) return std::nullopt;
    if (m_bCreated) m_Status.SetText(ApplicantStatusText(status));
    Refresh();
    return std::string(uid);
}

void AcceptDlg::ShowSelectedStatus() {
    if (!m_bCreated) return;
    const Applicant* a = m_Applicants.Selected();
    m_Status.SetText(a ? ApplicantStatusText(a->status) : std::string_view(" "));
}

void AcceptDlg::SetFace(int face, int clothe) {
    if (!m_bCreated) return;
    const MyRect source = FaceSource();
    platform::BitmapPtr bitmap = m_Faces ? m_Faces(face, clothe % 100) : nullptr;
    if (bitmap) {
        m_Face.SetBitmap(std::move(bitmap), &source, kGreen);
    } else {
        // No character picture: the computer's face, not the previous applicant's.
        m_Face.SetPicture(&m_ComputerPic, &source);
    }
    m_nFaceState = ACCEPT_FACE_CHARACTER;
    ShowFaceOrAvatar();
}

void AcceptDlg::SetFacePic(MyPic* pic) {
    if (!pic || !pic->Image()) {
        SetFace(0, 0);
        return;
    }
    if (!m_bCreated) return;
    const MyRect source = FaceSource();
    m_Face.SetPicture(pic, &source);
    m_nFaceState = ACCEPT_FACE_CUSTOM;
    ShowFaceOrAvatar();
}

void AcceptDlg::ShowFaceOrAvatar() {
    if (!m_bCreated) return;
    if (AcceptAvatarShown(m_nFaceState, m_Avatar.LayerCount())) {
        m_Avatar.Active();
        m_Face.DeActive();
    } else {
        m_Face.Active();
        m_Avatar.DeActive();
    }
}

void AcceptDlg::SetAvatar(const char* avatar) {
    if (!m_bCreated) return;
    m_AvatarCtrl.Clear();
    if (avatar != nullptr) m_AvatarCtrl.ParseAvatarString(avatar);
    // Groups a face-sized picture leaves out (the player panels drop the same).
    for (int group : kHiddenAvatarGroups) m_AvatarCtrl.DelLayerFromNum(group);
    ShowFaceOrAvatar();
}

void AcceptDlg::SetInfoText(int label, std::string_view text) {
    if (!m_bCreated || label < 0 || label >= kInfoLabels) return;
    // An empty text would make the label fail to render; a blank keeps its place.
    m_Info[label].SetText(text.empty() ? std::string_view(" ") : text);
}

void AcceptDlg::SetInfoTexts(std::span<const std::string> texts) {
    const int n = std::min(static_cast<int>(texts.size()), kInfoLabels);
    for (int i = 0; i < n; ++i) SetInfoText(i, texts[i]);
}

void AcceptDlg::ResetInfo(std::span<const std::string> texts) {
    SetInfoTexts(texts);
    SetFace(kResetFace, 0);
    ShowSelectedStatus();
}

void AcceptDlg::OnCommand(int control_id, int event) {
    if (control_id == kListId && m_bCreated) m_Applicants.Select(m_List.GetSelection());
    BaseDialog::OnCommand(control_id, event);
}

void AcceptDlg::Refresh() {
    if (!m_bCreated) return;
    for (int i = 0; i < kRows; ++i) {
        if (i < m_Applicants.Count()) {
            const Applicant& a = m_Applicants.At(i);
            m_Row[i].SetColors(RowColor(a.status), kGreen);
            m_Row[i].SetText(a.name);
        } else {
            m_Row[i].SetColors(kYellow, kGreen);
            m_Row[i].SetText(" ");
        }
    }
    m_List.SetLimit(m_Applicants.Selectable());
    m_List.SetSelection(m_Applicants.Selection());
}
