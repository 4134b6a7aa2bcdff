// The loaders of the four player panels (load sub-steps 8 and 9): each from its script,
// the other panels on the frame's shared panel and turn-mark pictures, each given the ids
// the tool tips and the command switch tell the panels apart by.
#include "shell/frame_texts.h"
#include "shell/main_frame.h"

namespace shell {

namespace {

// The ids an OtherInfo's controls get after its Create, by position.
struct OtherInfoIds {
    int dialog;
    const char* script;
    const char* failure;
    int money;
    int first_medal;
    int back_arrow;
    int forward_arrow;
    int face;
};
constexpr OtherInfoIds kOtherInfoIds[4] = {
    {},
    {4, "resource//oi_right.scp", "load other info 0 fail!!", 661, 662, 666, 667, 670},
    {5, "resource//oi_top.scp", "load other info 1 fail!!", 671, 672, 676, 677, 680},
    {6, "resource//oi_left.scp", "load seotherlf info 2 fail!!", 684, 685, 689, 690, 693},
};

constexpr char kSelfInfoScript[] = "resource//si_script.scp";
constexpr int kSelfFirstMedalId = 703;

}  // namespace

InfoDialog* CMainFrame::InfoPanel(int pos) const {
    if (pos == 0) return m_pSelfInfo.Get();
    return pos > 0 && pos < 4 ? m_pOtherInfo[pos].Get() : nullptr;
}

void CMainFrame::LoadOtherInfoDlg() {
    for (int pos = 1; pos < 4; ++pos) {
        const OtherInfoIds& ids = kOtherInfoIds[pos];
        m_pOtherInfo[pos].Reset(new OtherInfo(
            m_pScreen.Get(), m_pPortal ? m_pPortal->KvxRes() : nullptr, AvatarLibrary()));
        OtherInfo& panel = *m_pOtherInfo[pos];
        if (!panel.Create(m_Pictures.panel_frame.Get(), m_Pictures.my_turn.Get(), ids.script)) {
            // An uncreated panel is not kept; the ones after it are not loaded.
            m_pOtherInfo[pos].Reset(nullptr);
            Box(ids.failure, kCaptionLoader, platform::BoxIcon::Error);
            return;
        }
        MyGroup& group = *panel.Group();
        group.SetChildId(&panel.MoneyLabel(), ids.money);
        for (int i = 0; i < 4; ++i) group.SetChildId(&panel.MedalImage(i), ids.first_medal + i);
        group.SetChildId(&panel.LeftArrow(), ids.back_arrow);
        group.SetChildId(&panel.RightArrow(), ids.forward_arrow);
        group.SetChildId(&panel.FaceImage(), ids.face);
        AddDlg(&panel, ids.dialog);
    }
}

void CMainFrame::SelfInfoDlg() {
    m_pSelfInfo.Reset(
        new SelfInfo(m_pScreen.Get(), m_pPortal ? m_pPortal->KvxRes() : nullptr, AvatarLibrary()));
    if (!m_pSelfInfo->Create(kSelfInfoScript)) {
        m_pSelfInfo.Reset(nullptr);
        Box("load self info fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    MyGroup& group = *m_pSelfInfo->Group();
    for (int i = 0; i < 4; ++i)
        group.SetChildId(&m_pSelfInfo->MedalImage(i), kSelfFirstMedalId + i);
    AddDlg(m_pSelfInfo.Get(), SelfInfo::kDialogId);
}

}  // namespace shell
