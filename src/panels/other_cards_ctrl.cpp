#include "panels/other_cards_ctrl.h"

#include <algorithm>
#include <string>

#include "ui/my_group.h"
#include "ui/my_pic.h"

OtherCardsCtrl::OtherCardsCtrl(MyScreen* screen, int id) : BaseDialog(screen) {
    m_nID = id;
    CreateGroup(nullptr);
}

bool OtherCardsCtrl::Create(MyPic* faces, MyPic* back, MyPic* mark, std::string_view script) {
    if (!faces || !faces->Image() || !back || !back->Image()) return false;
    int cell[2] = {}, step[2] = {};
    MyRect first;
    const LayoutRow rows[] = {
        {"cell size", cell, 0, {.count = 2}},
        {"panel", LayoutGroup{}},
        {"card 0", &first},
        {"step", step, 0, {.count = 2}},
    };
    LayoutLoader loader;
    if (!BindLayout(loader, {script, ScriptForm::kPositional}, rows)) return false;
    m_pGroup->SetEnabled(false);  // the hands are never hit

    m_pFacePic = faces;
    m_pBackPic = back;
    m_pMarkPic = mark && mark->Image() ? mark : nullptr;
    m_CellOrigins = MakeCardCellOrigins(cell[0], cell[1]);
    m_rcBackCut = MyRect::At(0, 0, cell[0], cell[1]);
    m_rcFaceCut = m_rcBackCut;
    for (int i = 0; i < kSlots; ++i) {
        const MyRect at = MyRect::At(first.left + i * step[0], first.top + i * step[1],
                                     first.Width(), first.Height());
        auto* image = new MyImage;
        m_Images[i].Reset(image);
        if (!image->CreateFromPic(0, &at, nullptr, back, &m_rcBackCut, true)) {
            layout_error_ = {std::string(script), -1, "", "a card image cannot be made"};
            return false;
        }
        m_pGroup->AddChild(image, 0);
    }
    Hide();
    Refresh();
    return true;
}

void OtherCardsCtrl::DrawBacks() {
    for (int i = 0; i < kSlots; ++i) {
        MyImage* image = m_Images[i].Get();
        if (!image) continue;
        image->SetPicture(m_pBackPic, &m_rcBackCut);  // shows it
        if (i >= m_nBacks) image->DeActive();
    }
    if (m_nMarked > 0 && m_nMarked <= m_nBacks && m_pMarkPic) {
        for (int i = m_nBacks - 1; i >= m_nBacks - m_nMarked; --i)
            if (!m_Images[i].IsNull()) m_Images[i]->SetPicture(m_pMarkPic, &m_rcBackCut);
    }
}

void OtherCardsCtrl::ShowBacks() {
    ShowPlain();
    m_Mode = Mode::kBacks;
    DrawBacks();
}

void OtherCardsCtrl::SetCount(int count) {
    m_nBacks = std::clamp(count, 0, kSlots);
    m_Mode = Mode::kBacks;
    DrawBacks();
}

void OtherCardsCtrl::ShowFaces() {
    ShowPlain();
    m_Mode = Mode::kFaces;
    Layout();
}

void OtherCardsCtrl::SetCards(const std::vector<int>& cards) {
    m_Cards = HandOfCards(cards);
    Layout();
}

void OtherCardsCtrl::Layout() {
    for (int i = 0; i < kSlots; ++i) {
        MyImage* image = m_Images[i].Get();
        if (!image) continue;
        MyRect source;
        if (i >= static_cast<int>(m_Cards.size())) {
            image->DeActive();
        } else if (m_Mode == Mode::kFaces &&
                   CardCellRect(m_CellOrigins, m_rcFaceCut, m_Cards[i], source)) {
            image->SetPicture(m_pFacePic, &source);  // shown
        } else {
            image->SetPicture(m_pBackPic, &m_rcBackCut);
        }
    }
}

void OtherCardsCtrl::Refresh() {
    if (m_Mode == Mode::kBacks)
        DrawBacks();
    else
        Layout();
}

void OtherCardsCtrl::RemoveCards(const std::vector<int>& cards) {
    for (int code : cards) std::erase(m_Cards, code);
}

void OtherCardsCtrl::DecCount(int count) {
    m_nBacks = static_cast<int>(std::clamp<long long>(0LL + m_nBacks - count, 0, kSlots));
}

void OtherCardsCtrl::DecMarked(int count) {
    m_nMarked = static_cast<int>(std::clamp<long long>(0LL + m_nMarked - count, 0, kMaxMarked));
}

void OtherCardsCtrl::SetMarked(int count) {
    m_nMarked = std::clamp(count, 0, kMaxMarked);
}

int OtherCardsCtrl::GetCount() const {
    return m_Mode == Mode::kBacks ? m_nBacks : static_cast<int>(m_Cards.size());
}

void OtherCardsCtrl::Reset() {
    m_nBacks = 0;
    m_nMarked = 0;
    m_Cards.clear();
    if (m_Mode == Mode::kFaces) Layout();
    for (auto& image : m_Images)
        if (!image.IsNull()) image->DeActive();
}
