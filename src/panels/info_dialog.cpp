/*
 * Fills a player's panel: face or avatar, texts, guild shield, icons and a row of medals that can
 * page and animate. Names and bitmaps come from a resource library; the library pointer and the
 * entries used are checked for null before a call. The face image and the avatar's multi-layer
 * picture share one place, and m_FaceImgStatus and the avatar's layer count decide which is
 * visible. SetMedals starts at the first medal, PageMedals moves m_nMedalOffset and refills
 * through ScrollMedals, and AnimateMedals steps the slots to which FillSlot gave a script.
 */
#include "panels/info_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "session/big5_text.h"
#include "session/panel_texts.h"

namespace {

constexpr std::uint32_t kGreenKey = 0x00FF00;
constexpr MyRect kFaceSource = MyRect::At(0, 0, RES_FACE_WIDTH, RES_FACE_HEIGHT);

void ShowIf(MyObject& object, bool on) {
    if (on)
        object.Active();
    else
        object.DeActive();
}

// Drops the image's picture; its place, alpha and visibility stay.
void ReleasePicture(MyImage& image) {
    // Read before CreateEmpty sets the image up anew, and put back after it.
    const MyRect layout = image.Layout();
    const int alpha = image.GetAlpha();
    const bool visible = image.IsVisible();
    image.CreateEmpty(image.GetID(), &layout, nullptr);
    image.SetAlpha(alpha);
    if (visible) image.Active();
}

}  // namespace

InfoDialog::InfoDialog(MyScreen* screen, const KvxResExports* kvxres, const DarOviExports* darovi)
    : BaseDialog(screen), m_pKvxRes(kvxres), m_AvatarCtrl(darovi) {}

// Empties the panel for a seat without a player. The arrows and the medal offset are not touched
// here; SetMedals sets them for the next player.
void InfoDialog::Reset() {
    m_bFree = true;
    m_UID.clear();
    ResetSlots();
    for (MedalSlot& slot : m_Slots) slot.m_nID = -1;
    m_nGuildID = 0;
    std::memset(m_szGuildName, 0, sizeof m_szGuildName);
    if (m_ComputerFacePic.Image()) m_FaceImage.SetPicture(&m_ComputerFacePic, &kFaceSource);
    m_FaceImage.DeActive();
    m_FaceImgStatus = FACESTATUS_NONE;
    for (MyImage* image : {&m_ShieldImage, &m_MarkImage, &m_ExtraImage, &m_RankIcon})
        ReleasePicture(*image);
    for (MyImage& medal : m_Medal) ReleasePicture(medal);
    m_nRankIcon = -1;
    m_NameLabel.SetText(" ");
    m_RecordLabel.SetText(" ");
    m_MoneyLabel.SetText(" ");
    // The records go too, so a later avatar never meets stale ones.
    m_AvatarCtrl.Clear();
}

void InfoDialog::ShowTurnMark(bool on) {
    ShowIf(m_TurnMark, on);
}

// Face -1 is the computer player's picture and hides the avatar. Any other face is asked of the
// library, and an avatar with layers is still shown in its place.
void InfoDialog::SetFace(int face, int clothe) {
    if (face == -1) {
        if (m_ComputerFacePic.Image()) m_FaceImage.SetPicture(&m_ComputerFacePic, &kFaceSource);
        m_FaceImgStatus = FACESTATUS_COMPUTER;
        m_FaceImage.Active();
        m_MultiLayer.DeActive();
        return;
    }
    if (m_pKvxRes && m_pKvxRes->resLoadCharBmp) {
        // Only the last two digits of `clothe` count: 1203 asks for 3. Without a bitmap the old
        // picture and status stay.
        platform::BitmapPtr bitmap(m_pKvxRes->resLoadCharBmp(face, clothe % 100, 0));
        if (bitmap && m_FaceImage.SetBitmap(std::move(bitmap), &kFaceSource, kGreenKey))
            m_FaceImgStatus = FACESTATUS_LOADING;
    }
    const bool avatar = m_AvatarCtrl.LayerSize() > 0;
    ShowIf(m_MultiLayer, avatar);
    ShowIf(m_FaceImage, !avatar);
}

void InfoDialog::SetFace(MyPic* picture) {
    // No picture means the library's face 0 with clothes 0.
    if (!picture) {
        SetFace(0, 0);
        return;
    }
    m_FaceImage.SetPicture(picture, &kFaceSource);
    m_FaceImgStatus = FACESTATUS_CUSTOM;
    m_MultiLayer.DeActive();
}

void InfoDialog::SetName(std::string_view name) {
    // A name from the wire never cuts a character in two.
    m_NameLabel.SetText(session::Big5Prefix(name, session::kPanelTextLimit));
}

void InfoDialog::SetRecord(std::string_view title, int /*ignored*/, int wins, int losses,
                           int draws) {
    m_RecordLabel.SetText(session::RecordText(title, wins, losses, draws));
}

void InfoDialog::SetMoney(std::int64_t amount, std::int64_t change) {
    m_MoneyLabel.SetText(session::MoneyText(amount, change));
}

// Zero delay and time make a newly filled slot due at the next AnimateMedals. The script text
// stays in the slot, but with m_bAnimated off it is not used.
void InfoDialog::ResetSlots() {
    for (int i = 0; i < 4; ++i) {
        MedalSlot& slot = m_Slots[i];
        ReleasePicture(m_Medal[i]);
        slot.m_nID = -1;
        slot.m_nStep = 0;
        slot.m_nDelay = 0;
        slot.m_nLastTime = 0;
        slot.m_bAnimated = false;
        std::memset(slot.m_szName, 0, sizeof slot.m_szName);
    }
    m_bAnyAnimated = false;
}

// Name and script are fetched before the bitmap, because the script decides whether the whole
// bitmap is shown or just one frame of it. The slot must have been reset, as a medal without a
// name or script leaves those fields alone.
void InfoDialog::FillSlot(int i, int medal) {
    MedalSlot& slot = m_Slots[i];
    MyImage& image = m_Medal[i];
    char buffer[RES_TEXT_SIZE] = {};
    if (m_pKvxRes && m_pKvxRes->resGetMedalName) {
        m_pKvxRes->resGetMedalName(medal, buffer, sizeof buffer, kResourceGameCode);
        // Ends the text even if the library filled the whole buffer.
        buffer[sizeof buffer - 1] = '\0';
        // One byte is held back for the terminator that the copy below includes, and the cut never
        // splits a two-byte character.
        std::string name = std::string(session::Big5Prefix(buffer, MedalSlot::kNameSize - 1));
        std::memcpy(slot.m_szName, name.c_str(), name.size() + 1);
    }
    std::memset(buffer, 0, sizeof buffer);
    if (m_pKvxRes && m_pKvxRes->resGetMedalDesc) {
        m_pKvxRes->resGetMedalDesc(medal, buffer, sizeof buffer, kResourceGameCode);
        buffer[sizeof buffer - 1] = '\0';
        // A medal with a non-empty description is an animated one: the text is its frame script.
        if (buffer[0] != '\0') {
            slot.m_Script.SetText(buffer);
            slot.m_bAnimated = true;
            m_bAnyAnimated = true;
        }
    }
    auto bitmap_of = [&](int id) -> platform::BitmapPtr {
        if (!m_pKvxRes || !m_pKvxRes->resGetMedalBmp) return nullptr;
        return platform::BitmapPtr(m_pKvxRes->resGetMedalBmp(id, kResourceGameCode));
    };
    if (platform::BitmapPtr bitmap = bitmap_of(medal)) {
        const bool made = image.SetBitmapKeyAt(std::move(bitmap), nullptr, 0, 0);
        if (made && slot.m_bAnimated) {
            // An animated medal's bitmap holds its frames side by side, so only the first is shown
            // at the start.
            image.SetSrcRect(0, 0, slot.m_Script.FrameWidth(), slot.m_Script.FrameHeight());
        }
        slot.m_nID = medal;
        if (made) return;
    }
    // Medal 0's bitmap is used when the medal has none or the image did not take it; the slot's id
    // then becomes 0.
    if (platform::BitmapPtr placeholder = bitmap_of(0)) {
        if (image.SetBitmapKeyAt(std::move(placeholder), nullptr, 0, 0)) {
            slot.m_nID = 0;
            return;
        }
    }
    // With neither bitmap the slot keeps the medal's id but shows nothing and does not animate.
    image.DeActive();
    slot.m_bAnimated = false;
    slot.m_nID = medal;
}

// Starts again at the first medal. The arrows are visible only when there are more medals than
// places, and the left one is disabled because nothing lies before the first page.
void InfoDialog::SetMedals(std::span<const int> medals) {
    ResetSlots();
    m_nMedalOffset = 0;
    m_LeftArrow.Disable();
    m_RightArrow.Enable();
    m_nMedalCount = static_cast<int>(medals.size());
    if (m_nMedalCount == 0) {
        m_RightArrow.Disable();
        m_LeftArrow.DeActive();
        m_RightArrow.DeActive();
        return;
    }
    if (m_nMedalCount <= panels::kMedalsShown) {
        m_LeftArrow.DeActive();
        m_RightArrow.DeActive();
        for (int i = 0; i < m_nMedalCount; ++i) FillSlot(i, medals[i]);
        return;
    }
    m_LeftArrow.Active();
    m_RightArrow.Active();
    m_RightArrow.Enable();
    for (int i = 0; i < panels::kMedalsShown; ++i) FillSlot(i, medals[i]);
}

// Refills the places from m_nMedalOffset, which the caller must have set. A list that fits without
// scrolling only updates the count and leaves the slots alone.
void InfoDialog::ScrollMedals(std::span<const int> medals) {
    m_nMedalCount = static_cast<int>(medals.size());
    if (m_nMedalCount <= panels::kMedalsShown) return;
    ResetSlots();
    for (int i = 0; i < panels::kMedalsShown; ++i) {
        const std::size_t at = static_cast<std::size_t>(m_nMedalOffset) + i;
        // Places past the end of the list stay empty from ResetSlots.
        if (at >= medals.size()) break;
        FillSlot(i, medals[at]);
    }
}

bool InfoDialog::PageMedals(bool forward, std::span<const int> medals) {
    // The enabled flags of the arrows are part of the paging state, so enabling or disabling them
    // elsewhere affects the next page turn.
    const panels::MedalPage now{m_nMedalOffset, m_LeftArrow.IsEnabled(), m_RightArrow.IsEnabled()};
    const panels::MedalPage next =
        panels::PageMedals(static_cast<int>(medals.size()), now, forward);
    if (next.back_enabled)
        m_LeftArrow.Enable();
    else
        m_LeftArrow.Disable();
    if (next.forward_enabled)
        m_RightArrow.Enable();
    else
        m_RightArrow.Disable();
    // The arrows are already updated at this point; false only says that the medals shown did not
    // move.
    if (next.first == m_nMedalOffset) return false;
    m_nMedalOffset = next.first;
    ScrollMedals(medals);
    return true;
}

// Each due slot advances by one column of its script per call. A column of kind 0 picks a frame
// and one of kind 1 sets the wait before the next step.
void InfoDialog::AnimateMedals(unsigned now) {
    for (int i = 0; i < 4; ++i) {
        MedalSlot& slot = m_Slots[i];
        MyImage& image = m_Medal[i];
        if (!slot.m_bAnimated || !image.GetPic()) continue;
        // The unsigned difference stays right when the millisecond counter wraps.
        if (now - slot.m_nLastTime < static_cast<unsigned>(slot.m_nDelay)) continue;
        slot.m_nLastTime = now;
        const int row = slot.m_Script.FindRow(1);
        if (row < 0) continue;
        const int kind = slot.m_Script.IsOn(row, slot.m_nStep);
        const int value = slot.m_Script.GetValue(row, slot.m_nStep);
        const int w = slot.m_Script.FrameWidth();
        const int h = slot.m_Script.FrameHeight();
        if (kind == 0) {
            // The frame comes from the library's script: one that lies outside the picture
            // (or whose column overflows) is not shown, the last one stays.
            const long long left = static_cast<long long>(value) * w;
            if (w > 0 && left >= 0 && left + w <= image.GetPic()->Width())
                image.SetSrcRect(static_cast<int>(left), 0, w, h);
            // No wait after a frame, so the next call reads the following column, which may set
            // one.
            slot.m_nDelay = 0;
        } else if (kind == 1) {
            slot.m_nDelay = value;
        }
        if (++slot.m_nStep > slot.m_Script.ValueCount(row)) slot.m_nStep = 0;
    }
}

// Clears first and sets the id only once the picture is in place, so after a failure the id is 0,
// the name empty and the shield blank.
void InfoDialog::SetShield(int guild) {
    ReleasePicture(m_ShieldImage);
    m_nGuildID = 0;
    std::memset(m_szGuildName, 0, sizeof m_szGuildName);
    if (guild == 0 || !m_pKvxRes || !m_pKvxRes->resGetBigGuildBmp) return;
    platform::BitmapPtr bitmap(m_pKvxRes->resGetBigGuildBmp(guild, kResourceGameCode));
    if (!bitmap || !m_ShieldImage.SetBitmap(std::move(bitmap), nullptr, kGreenKey)) return;
    m_nGuildID = guild;
    if (m_pKvxRes->resGetGuildName) {
        char buffer[RES_TEXT_SIZE] = {};
        m_pKvxRes->resGetGuildName(guild, buffer, sizeof buffer, kResourceGameCode);
        buffer[sizeof buffer - 1] = '\0';
        std::string name = std::string(session::Big5Prefix(buffer, kGuildNameSize - 1));
        std::memcpy(m_szGuildName, name.c_str(), name.size() + 1);
    }
}

void InfoDialog::SetSeatIcon(int index, MyPic* picture) {
    // Index -1 is accepted with a loaded picture: the picture is shown and only the stored index
    // says none.
    if (index < -1 || index > 3 || (index == -1 && !picture) || !picture || !picture->Image()) {
        m_nRankIcon = -1;
        ReleasePicture(m_RankIcon);
        return;
    }
    m_nRankIcon = index;
    m_RankIcon.SetPicture(picture, nullptr);
}

void InfoDialog::SetExtraPic(MyPic* picture) {
    if (picture && picture->Image())
        m_ExtraImage.SetPicture(picture, nullptr);
    else
        ReleasePicture(m_ExtraImage);
}

void InfoDialog::ShowMark(bool on) {
    if (on && m_MarkPic.Image()) {
        m_MarkImage.SetPicture(&m_MarkPic, nullptr);
        m_MarkImage.Active();
    } else {
        ReleasePicture(m_MarkImage);
        m_MarkImage.DeActive();
    }
}

// The turn mark is not among the parts hidden here; ShowTurnMark controls it.
void InfoDialog::HideAll() {
    m_FaceImage.DeActive();
    ShowMembers(false);
    m_MultiLayer.DeActive();
    m_LeftArrow.DeActive();
    m_RightArrow.DeActive();
    m_bAllHidden = true;
}

void InfoDialog::SetAvatar(const char* avatar) {
    // Parsing adds to the layers already there, so the previous avatar has to go first.
    m_AvatarCtrl.Clear();
    m_AvatarCtrl.ParseAvatarString(avatar);
    // Removed before the count is taken, so an avatar made up only of hidden groups counts as none
    // and the face is shown.
    for (int group : kHiddenAvatarGroups) m_AvatarCtrl.DelLayerFromNum(group);
    if (m_AvatarCtrl.LayerSize() == 0) {
        m_MultiLayer.DeActive();
        m_FaceImage.Active();
        return;
    }
    // The computer's picture and a custom one take precedence over the avatar.
    const bool face =
        m_FaceImgStatus == FACESTATUS_COMPUTER || m_FaceImgStatus == FACESTATUS_CUSTOM;
    ShowIf(m_FaceImage, face);
    ShowIf(m_MultiLayer, !face);
}

// Leaves out the face, the avatar and the arrows, whose visibility depends on more than one flag.
void InfoDialog::ShowMembers(bool on) {
    for (MyObject* o : std::initializer_list<MyObject*>{
             &m_ShieldImage, &m_MarkImage, &m_ExtraImage, &m_NameLabel, &m_RecordLabel,
             &m_MoneyLabel, &m_Medal[0], &m_Medal[1], &m_Medal[2], &m_Medal[3], &m_RankIcon})
        ShowIf(*o, on);
}

void InfoDialog::ShowFaceOrAvatar() {
    const bool avatar = m_AvatarCtrl.LayerSize() > 0 && m_FaceImgStatus == FACESTATUS_LOADING;
    ShowIf(m_FaceImage, !avatar);
    ShowIf(m_MultiLayer, avatar);
}

// The turn mark fades with the rest, though ShowMembers does not switch it. The arrows follow only
// on request.
void InfoDialog::SetMembersAlpha(int alpha, bool with_arrows) {
    for (MyObject* o : std::initializer_list<MyObject*>{
             &m_FaceImage, &m_MultiLayer, &m_ShieldImage, &m_MarkImage, &m_ExtraImage, &m_NameLabel,
             &m_RecordLabel, &m_MoneyLabel, &m_Medal[0], &m_Medal[1], &m_Medal[2], &m_Medal[3],
             &m_RankIcon, &m_TurnMark})
        o->SetAlpha(alpha);
    if (with_arrows) {
        m_LeftArrow.SetAlpha(alpha);
        m_RightArrow.SetAlpha(alpha);
    }
}

// Takes its place from the face image, which must be laid out before. The view's offset comes from
// kAvatarView, its size from the face. The picture stays hidden until an avatar has layers.
bool InfoDialog::CreateAvatarPicture() {
    const MyRect face = m_FaceImage.Layout();
    if (!m_MultiLayer.Init(0, &face, nullptr, nullptr)) return false;
    m_MultiLayer.SetRectAll(kAvatarView.left, kAvatarView.top, face.Width(), face.Height());
    m_MultiLayer.DeActive();
    m_pGroup->AddChild(&m_MultiLayer, 0);
    return m_AvatarCtrl.SetPic(&m_MultiLayer);
}

// Derived from the left arrow, which must exist already: same size and height on the panel,
// kArrowSpacing further right.
bool InfoDialog::CreateRightArrow(LayoutLoader& loader, const std::string& file) {
    const MyRect left = m_LeftArrow.Layout();
    const MyRect at = MyRect::At(left.left + kArrowSpacing, left.top, left.Width(), left.Height());
    WadArchive* archive = loader.Archive().IsOpen() ? &loader.Archive() : nullptr;
    const MyPoint key{0, 0};
    if (!m_RightArrow.CreateFromArchive(kRightArrowId, &at, nullptr, archive, file, left.Height(),
                                        &key, false))
        return false;
    m_pGroup->AddChild(&m_RightArrow, kRightArrowId);
    return true;
}

void InfoDialog::InitMedals() {
    for (MedalSlot& slot : m_Slots) slot.m_nID = 0;
    // Both arrows stay disabled until SetMedals knows how many medals there are.
    m_LeftArrow.Disable();
    m_RightArrow.Disable();
}
