/*
 * Builds a player panel from a positional script and runs its two slide animations. Sliding out
 * unrolls the back picture and then fades the members in; sliding in fades them out and then rolls
 * the picture up. For each direction the caller runs the Init method once, then the step method
 * with the current time until it returns true. Both directions share m_nLastTime as their step
 * clock, and the fades read their progress back from the name label's alpha, so that label must
 * keep the same alpha as the rest.
 */
#include "panels/other_info.h"

#include <algorithm>

#include "panels/info_panels_common.h"

namespace {
constexpr int kFadeStep = 50;
constexpr int kRollStep = 25;
}  // namespace

bool OtherInfo::Create(MyPic* panel, MyPic* turn_mark, std::string_view script) {
    if (!panel || !panel->Image() || !turn_mark || !turn_mark->Image()) return false;
    // Narrow glyphs, so that a title with its record fits the strip.
    const LayoutText text{.color = 0xFFFFFF, .back_color = 0, .font_height = 16, .font_width = 6};
    MyRect plate[2];
    int turn[4] = {};
    const LayoutRow head[] = {
        {"panel", LayoutGroup{}},
        {"roller", &m_BackImage, 0, {.values = LayoutValues::kNone, .pic = panel}},
        {"plate", plate, 0, {.count = 2}},
    };
    const LayoutRow turn_row[] = {{"turn mark", turn, 0, {.count = 4}}};
    const LayoutRow face_row[] = {{"face", &m_FaceImage, 0, {.values = LayoutValues::kRect}}};
    const LayoutRow body[] = {
        {"shield", &m_ShieldImage, 0, {.values = LayoutValues::kRect}},
        {"mark", &m_MarkImage, 0, {.values = LayoutValues::kRect}},
        {"record", &m_RecordLabel, 0, {.text = text}},
        {"name", &m_NameLabel, 0, {.text = text}},
        {"money", &m_MoneyLabel, 0, {.text = text}},
        {"extra", &m_ExtraImage, 0, {.values = LayoutValues::kRect}},
        {"mark picture", &m_MarkPic, 0, {.values = LayoutValues::kFile}},
        {"computer face", &m_ComputerFacePic, 0, {.values = LayoutValues::kFile}},
        {"medals",
         m_Medal,
         0,
         {.values = LayoutValues::kRect, .count = 4, .step = LayoutStep::kRight}},
        {"left arrow", &m_LeftArrow, kLeftArrowId, {.visible = false}},
    };
    const LayoutRow rank_row[] = {
        {"rank icon", &m_RankIcon, 0, {.values = LayoutValues::kRect}},
    };
    LayoutLoader loader;
    // The script is read strictly in order, so the rows are bound in pieces with the hand-made
    // images in between. Moving one of these steps would make the later ones read the wrong
    // values.
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, head)) return false;
    // plate[0] is the place on the panel, plate[1] the part of the panel picture shown there.
    if (!m_PlateImage.CreateFromPic(kPlateId, &plate[0], nullptr, panel, &plate[1], true))
        return false;
    m_pGroup->AddChild(&m_PlateImage, kPlateId);
    if (!loader.Bind(turn_row, *m_pGroup, layout_pictures_)) return false;
    // Given as left top right bottom.
    const MyRect turn_rect{turn[0], turn[1], turn[2], turn[3]};
    if (!m_TurnMark.CreateFromPic(kTurnMarkId, &turn_rect, nullptr, turn_mark, nullptr, false))
        return false;
    m_pGroup->AddChild(&m_TurnMark, kTurnMarkId);
    if (!loader.Bind(face_row, *m_pGroup, layout_pictures_)) return false;
    if (!CreateAvatarPicture()) return false;
    if (!loader.Bind(body, *m_pGroup, layout_pictures_)) return false;
    std::string right_file;
    if (!(loader.Positional() >> right_file) || !CreateRightArrow(loader, right_file)) return false;
    if (!loader.Bind(rank_row, *m_pGroup, layout_pictures_)) return false;
    CompleteCreate();
    // The panel starts rolled in: members hidden, alpha 0 and the roller one row high, the state
    // from which InitAnimaSlideOut opens it.
    InfoHide();
    SetAlpha(0);
    m_Status = STATUS_ALREADYIN;
    SetRoller(1);
    InitMedals();
    return true;
}

void OtherInfo::SetRoller(int height) {
    const int h = std::clamp(height, 1, kRollerHeight);
    // The bottom edge of the source strip stays at kRollerBottom while its top moves, so a growing
    // height takes in more of the picture upwards. The height stays at 1 or more, and the slide in
    // takes 1 as closed.
    m_BackImage.SetSrcRect(0, kRollerBottom - h, m_BackImage.Layout().Width(), h);
}

void OtherInfo::InfoShow() {
    ShowMembers(true);
    ShowFaceOrAvatar();
    // Up to four medals fit on one page, so the arrows appear from the fifth on.
    if (m_nMedalCount > panels::kMedalsShown) {
        m_LeftArrow.Active();
        m_RightArrow.Active();
    }
}

void OtherInfo::InfoHide() {
    m_FaceImage.DeActive();
    ShowMembers(false);
    m_MultiLayer.DeActive();
    m_LeftArrow.DeActive();
    m_RightArrow.DeActive();
}

void OtherInfo::SetAlpha(int alpha) {
    m_nAlpha = static_cast<std::uint16_t>(std::clamp(alpha, 0, 255));
    SetMembersAlpha(m_nAlpha, true);
}

void OtherInfo::InitAnimaSlideIn(unsigned now) {
    m_nSlideIn = 0;
    if (m_Status == STATUS_ALREADYIN) return;
    InfoShow();
    SetAlpha(255);
    m_nLastTime = now;
}

bool OtherInfo::AnimaSlideIn(unsigned now) {
    switch (m_nSlideIn) {
        case 0:
            if (AnimaFadeOut(now)) {
                // The finished fade leaves m_nLastTime as it was, so the first roll step does not
                // wait another interval.
                InfoHide();
                m_nSlideIn = 1;
            }
            return false;
        case 1:
            // The unsigned difference stays right when the millisecond clock wraps round to zero.
            if (now - m_nLastTime > panels::kPanelStepMs) {
                if (RollerHeight() <= 1) {
                    m_nSlideIn = 2;
                } else {
                    // Each due step takes 25 rows off and stops at 1, for example 51, 26, 1. The
                    // due call after that moves on to the last stage.
                    SetRoller(std::max(RollerHeight() - kRollStep, 1));
                    m_nLastTime = now;
                }
            }
            return false;
        case 2:
            // The status changes only at this stage. m_nSlideIn stays 2, so further calls keep
            // returning true until the Init method sets it back.
            m_Status = STATUS_ALREADYIN;
            return true;
        default:
            m_nSlideIn = 0;
            return false;
    }
}

void OtherInfo::InitAnimaSlideOut(unsigned now) {
    m_nSlideOut = 0;
    if (m_Status == STATUS_ALREADYOUT) return;
    InfoShow();
    // The members are active but fully transparent while the roller opens; the fade in of the next
    // stage then only has to raise their alpha.
    SetAlpha(0);
    m_nLastTime = now;
}

bool OtherInfo::AnimaSlideOut(unsigned now) {
    switch (m_nSlideOut) {
        case 0:
            if (now - m_nLastTime > panels::kPanelStepMs) {
                if (RollerHeight() > kRollerHeight - 1) {
                    m_nSlideOut = 1;
                } else {
                    SetRoller(std::min(RollerHeight() + kRollStep, kRollerHeight));
                    m_nLastTime = now;
                }
            }
            return false;
        case 1:
            // The fade starts only once the roller has its full height, so the texts never appear
            // over a half-open panel.
            if (AnimaFadeIn(now)) m_nSlideOut = 2;
            return false;
        case 2:
            m_Status = STATUS_ALREADYOUT;
            return true;
        default:
            m_nSlideOut = 0;
            return false;
    }
}

bool OtherInfo::AnimaFadeOut(unsigned now) {
    if (now - m_nLastTime <= panels::kPanelStepMs) return false;
    // The end is tested before the next step, so alpha 0 lasts one interval before the members are
    // hidden. From 255 the steps give 205, 155, 105, 55, 5 and 0.
    if (m_NameLabel.GetAlpha() == 0) {
        InfoHide();
        return true;
    }
    SetAlpha(std::max(m_NameLabel.GetAlpha() - kFadeStep, 0));
    m_nLastTime = now;
    return false;
}

bool OtherInfo::AnimaFadeIn(unsigned now) {
    if (now - m_nLastTime <= panels::kPanelStepMs) return false;
    // From 0 the steps give 50, 100, 150, 200, 250 and 255; the next due call ends the fade and
    // clears m_bAllHidden, as the members are in full view again.
    if (m_NameLabel.GetAlpha() > 254) {
        m_bAllHidden = false;
        return true;
    }
    SetAlpha(std::min(m_NameLabel.GetAlpha() + kFadeStep, 255));
    m_nLastTime = now;
    return false;
}
