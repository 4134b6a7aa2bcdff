/*
 * Builds the panel from its script and runs its two fades as small state machines driven by
 * repeated calls with the current time. Each fade moves the alpha of all members together and
 * reads the name label's alpha to see how far it has come. m_Status records the outcome: 1 after
 * Create or a finished fade-out, 2 after a finished fade-in.
 */
#include "panels/self_info.h"

#include <algorithm>

#include "panels/info_panels_common.h"

namespace {
constexpr int kFadeStep = 30;
}

bool SelfInfo::Create(std::string_view script) {
    m_nID = kDialogId;
    // Narrow glyphs, so that a title with its record fits the strip.
    const LayoutText text{.color = 0xFFFFFF, .back_color = 0, .font_height = 16, .font_width = 6};
    const LayoutOptions keyed_hidden{.visible = false};
    const LayoutRow rows[] = {
        {"panel", LayoutGroup{}},
        {"background", &m_BackPic, 0, {.values = LayoutValues::kFile, .with_alpha = true}},
        {"background image", &m_BackImage, 0, {.values = LayoutValues::kNone, .pic = &m_BackPic}},
        {"turn mark", &m_TurnMark, kTurnMarkId, keyed_hidden},
        {"face", &m_FaceImage, 0, {.values = LayoutValues::kRect}},
        {"shield", &m_ShieldImage, 0, {.values = LayoutValues::kRect}},
        {"mark", &m_MarkImage, 0, {.values = LayoutValues::kRect}},
        {"record", &m_RecordLabel, 0, {.text = text}},
        {"name", &m_NameLabel, 0, {.text = text}},
        {"money", &m_MoneyLabel, kMoneyLabelId, {.text = text}},
        {"extra", &m_ExtraImage, 0, {.values = LayoutValues::kRect}},
        {"mark picture", &m_MarkPic, 0, {.values = LayoutValues::kFile}},
        {"computer face", &m_ComputerFacePic, 0, {.values = LayoutValues::kFile}},
        {"medals",
         m_Medal,
         0,
         {.values = LayoutValues::kRect, .count = 4, .step = LayoutStep::kRight}},
        {"left arrow", &m_LeftArrow, kLeftArrowId, keyed_hidden},
    };
    const LayoutRow rank_row[] = {
        {"rank icon", &m_RankIcon, 0, {.values = LayoutValues::kRect}},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, rows)) return false;
    std::string right_file;
    // The right arrow's file name follows the table's values in the script, and the rank icon's
    // rectangle follows that name. The three reads share one stream and must keep this order.
    if (!(loader.Positional() >> right_file) || !CreateRightArrow(loader, right_file)) return false;
    if (!loader.Bind(rank_row, *m_pGroup, layout_pictures_)) return false;
    // Drawn over everything else of the panel.
    if (!CreateAvatarPicture()) return false;
    CompleteCreate();
    InfoHide();
    m_Status = 1;
    InitMedals();
    return true;
}

// The choice between face and avatar comes after ShowMembers so that it is not overridden.
void SelfInfo::InfoShow() {
    ShowMembers(true);
    ShowFaceOrAvatar();
}

void SelfInfo::InfoHide() {
    m_FaceImage.DeActive();
    ShowMembers(false);
    m_MultiLayer.DeActive();
}

void SelfInfo::SetAlpha(int alpha) {
    // Clamping before the cast matters: -5 would otherwise be stored as 65531.
    m_nAlpha = static_cast<std::uint16_t>(std::clamp(alpha, 0, 255));
    SetMembersAlpha(m_nAlpha, true);
}

// Must precede each fade-in. AnimaFadeIn stays in state 2 when it is done and would report true at
// once on the next run.
void SelfInfo::StartFadeIn(unsigned now) {
    InfoShow();
    SetAlpha(0);
    m_nFadeIn = 0;
    m_nLastTime = now;
}

// From 0 the alpha climbs 30, 60 and so on to 240, and the ninth step is cut to 255. One more
// elapsed interval moves to state 2, and the call after that returns true.
bool SelfInfo::AnimaFadeIn(unsigned now) {
    switch (m_nFadeIn) {
        case 0:
            m_nFadeIn = 1;
            return false;
        case 1:
            if (now - m_nLastTime > panels::kPanelStepMs) {
                if (m_NameLabel.GetAlpha() > 254) {
                    m_nFadeIn = 2;
                } else {
                    SetAlpha(std::min(m_NameLabel.GetAlpha() + kFadeStep, 255));
                    m_nLastTime = now;
                }
            }
            return false;
        case 2:
            m_Status = 2;
            return true;
        default:
            m_nFadeIn = 0;
            return false;
    }
}

// Starting at 255, eight steps reach 15 and the ninth is held at 0. State 0 takes no time stamp,
// so the first step is measured from the last m_nLastTime.
bool SelfInfo::AnimaFadeOut(unsigned now) {
    switch (m_nFadeOut) {
        case 0:
            m_nFadeOut = 1;
            return false;
        case 1:
            if (now - m_nLastTime > panels::kPanelStepMs) {
                if (m_NameLabel.GetAlpha() > 0) {
                    SetAlpha(std::max(m_NameLabel.GetAlpha() - kFadeStep, 0));
                    m_nLastTime = now;
                } else {
                    m_nFadeOut = 2;
                }
            }
            return false;
        case 2:
            InfoHide();
            m_Status = 1;
            // Back to state 0, so the next fade-out needs no separate start call.
            m_nFadeOut = 0;
            return true;
        default:
            m_nFadeOut = 0;
            return false;
    }
}
