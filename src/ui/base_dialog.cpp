/*
 * Ties a dialog's state to one group of controls and to that group's place among the screen's
 * layers. Creation makes an inactive group, fills it from a layout script and activates it last.
 * Showing and hiding then set the dialog's flags and the group's active state together, and most
 * of these calls also move the layer. The focus searches walk the group's children in order. Most
 * operations accept a dialog that has no group yet.
 */
#include "ui/base_dialog.h"

#include <algorithm>

#include "ui/my_screen.h"

BaseDialog::~BaseDialog() {
    // The screen must not keep drawing a group that is about to be deleted.
    if (m_pScreen && m_pGroup.Get()) m_pScreen->RemoveLayer(m_pGroup.Get());
}

void BaseDialog::MakeGroup(MyScreen* screen, const MyRect* rect) {
    MyGroup* old = m_pGroup.Get();
    auto* group = new MyGroup;
    group->Init(this, rect, nullptr);
    group->DeActive();
    m_bHidden = true;
    // The old group's layer entry is dealt with before Reset lets that group go, so the screen is
    // not left pointing at it. On a change of screen the new group is added only if the old one
    // was a layer.
    if (old && m_pScreen && m_pScreen->IndexOfLayer(old) >= 0) {
        if (m_pScreen == screen) {
            m_pScreen->ReplaceLayer(old, group);
        } else {
            m_pScreen->RemoveLayer(old);
            if (screen) screen->AddLayer(group, LAYER_GROUP);
        }
    }
    m_pScreen = screen;
    m_pGroup.Reset(group);
}

bool BaseDialog::Create(MyScreen* screen, const MyRect* rect) {
    MakeGroup(screen, rect);
    return true;
}

bool BaseDialog::CreateGroup(const MyRect* rect) {
    if (!m_pScreen) return false;
    MakeGroup(m_pScreen, rect);
    // After a replacement the new group already stands in the old one's place; adding it again
    // would list it twice.
    if (m_pScreen->IndexOfLayer(m_pGroup.Get()) < 0)
        m_pScreen->AddLayer(m_pGroup.Get(), LAYER_GROUP);
    return true;
}

bool BaseDialog::BindLayout(LayoutLoader& loader, const LayoutScript& script,
                            std::span<const LayoutRow> rows) {
    const MyRect none{};
    if (!CreateGroup(&none)) {
        layout_error_ = {std::string(script.path), -1, "", "the dialog has no screen"};
        return false;
    }
    // Bind runs only if the script opened. The loader's error is copied either way, since the
    // loader may be gone by the time LayoutFailure is asked.
    const bool ok = loader.Open(script) && loader.Bind(rows, *m_pGroup, layout_pictures_);
    layout_error_ = loader.Error();
    return ok;
}

bool BaseDialog::CreateFromLayout(const LayoutScript& script, std::span<const LayoutRow> rows) {
    LayoutLoader loader;
    // When binding fails, CompleteCreate is not reached and the group stays inactive.
    return BindLayout(loader, script, rows) && CompleteCreate();
}

bool BaseDialog::CompleteCreate() {
    if (!m_pGroup.Get()) return false;
    m_bHidden = false;
    m_pGroup->Active();
    return true;
}

void BaseDialog::Hide() {
    m_bHidden = true;
    m_bModal = false;
    if (!m_pGroup.Get()) return;
    m_pGroup->DeActive();
    if (m_pScreen) m_pScreen->BringToTop(m_pGroup.Get());
}

void BaseDialog::ShowDoMode() {
    ShowPlain();
    m_bModal = false;
    if (m_pScreen && m_pGroup.Get()) m_pScreen->SendToBack(m_pGroup.Get());
}

void BaseDialog::ShowPlain() {
    m_bHidden = false;
    if (m_pGroup.Get()) m_pGroup->Active();
}

void BaseDialog::DoModal(DialogStack& stack) {
    ShowPlain();
    m_bModal = true;
    if (m_pScreen && m_pGroup.Get()) m_pScreen->BringToTop(m_pGroup.Get());
    auto it = std::find_if(stack.begin(), stack.end(),
                           [this](const DialogEntry& entry) { return entry.dialog == this; });
    // Moves this entry to the end and keeps the order of the others: A, B, C, D with B shown
    // becomes A, C, D, B.
    if (it != stack.end()) std::rotate(it, it + 1, stack.end());
}

bool BaseDialog::HitTest(int x, int y) {
    return m_pGroup.Get() && m_pGroup->IsEnabled() && m_pGroup->PtIn(x, y);
}

MyObject* BaseDialog::ChildAt(int x, int y) {
    return m_pGroup.Get() ? m_pGroup->HitTest(x, y) : nullptr;
}

void BaseDialog::OnCommand(int, int) {}

namespace {

bool CanFocus(const MyObject* object) {
    return object && object->IsVisible() && object->IsEnabled() && object->IsTabStop();
}

}  // namespace

MyObject* BaseDialog::NextFocus(int control_id) {
    if (!m_pGroup.Get()) return nullptr;
    const int n = m_pGroup->ChildCount();
    if (n <= 1) return nullptr;
    // An id that is not found leaves i at n, and the scan below then runs from child 1 to n - 1.
    int i = n;
    for (int k = 0; k < n; ++k) {
        if (m_pGroup->ChildId(k) == control_id) {
            i = k;
            break;
        }
    }
    for (int k = 1; k < n; ++k) {
        // Wraps past the last child: with four children and i = 2 the order is 3, 0, 1. Since k
        // stops before n, the starting child is not offered again.
        const int j = i + k < n ? i + k : i + k - n;
        MyObject* candidate = m_pGroup->Child(j);
        if (CanFocus(candidate)) return candidate;
    }
    return nullptr;
}

MyObject* BaseDialog::FirstFocus() {
    if (!m_pGroup.Get()) return nullptr;
    for (int k = 0; k < m_pGroup->ChildCount(); ++k) {
        MyObject* child = m_pGroup->Child(k);
        if (CanFocus(child)) return child;
    }
    return nullptr;
}

void BaseDialog::Spare9(int) {}

void BaseDialog::Spare10(int) {}
