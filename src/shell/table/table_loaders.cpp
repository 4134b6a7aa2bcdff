// The loaders of the table's card panels: the own hand, the four piles and the three other
// hands, each from its script with the frame's card pictures (borrowed by the panels).
#include "shell/frame_texts.h"
#include "shell/main_frame.h"

namespace shell {

namespace {

// Dialog ids of the panels.
constexpr int kSelfCardsId = 2;
constexpr int kDropCardsId = -1;
constexpr int kOtherCardsIds[4] = {0, 999, 998, 997};

constexpr const char* kDropCardsScripts[4] = {
    "resource//tc_down.scp",
    "resource//tc_right.scp",
    "resource//tc_top.scp",
    "resource//tc_left.scp",
};
constexpr const char* kOtherCardsScripts[4] = {
    nullptr,
    "resource//oc_right.scp",
    "resource//oc_top.scp",
    "resource//oc_left.scp",
};
constexpr const char* kOtherCardsFailures[4] = {
    nullptr,
    "right other card load fail!!",
    "top other card load fail!!",
    "left other card load fail!!",
};

}  // namespace

void CMainFrame::LoadOtherCards() {
    for (int pos = 1; pos < 4; ++pos) {
        m_pOtherCards[pos].Reset(new OtherCardsCtrl(m_pScreen.Get(), kOtherCardsIds[pos]));
        // Small upright faces and the small back of the chosen back design, at every position.
        if (!m_pOtherCards[pos]->Create(m_Pictures.small_pool.Get(), m_Pictures.card_backs[0].Get(),
                                        m_Pictures.logo.Get(), kOtherCardsScripts[pos])) {
            // An uncreated panel is not kept: the table plays on without it.
            m_pOtherCards[pos].Reset(nullptr);
            Box(kOtherCardsFailures[pos], kCaptionLoader, platform::BoxIcon::Error);
            return;
        }
        RegisterPanel(m_pOtherCards[pos].Get());
    }
}

void CMainFrame::LoadDropCards() {
    for (int pos = 0; pos < 4; ++pos) {
        m_pDropCards[pos].Reset(new DropCardsCtrl(m_pScreen.Get(), kDropCardsId));
        if (!m_pDropCards[pos]->Create(m_Pictures.xl_pool.Get(), m_Pictures.small_pool.Get(),
                                       kDropCardsScripts[pos])) {
            m_pDropCards[pos].Reset(nullptr);
            return;
        }
        RegisterPanel(m_pDropCards[pos].Get());
    }
}

void CMainFrame::LoadSelfCards() {
    m_pSelfCards.Reset(new SelfCardsDlg(m_pScreen.Get(), kSelfCardsId));
    if (!m_pSelfCards->Create(m_Pictures.pools[0].Get(), "resource//selfcards.scp")) {
        m_pSelfCards.Reset(nullptr);
        return;
    }
    RegisterPanel(m_pSelfCards.Get());
}

void CMainFrame::LoadTurnButtonBar() {
    m_pTurnBar.Reset(new TurnButtonBar(m_pScreen.Get()));
    if (!m_pTurnBar->Create("resource//turnbar.scp")) {
        m_pTurnBar.Reset(nullptr);
        Box("load autoselect fail!!", kCaptionLoader, platform::BoxIcon::Error);
        return;
    }
    RegisterPanel(m_pTurnBar.Get());
}

}  // namespace shell
