/*
 * Keeps the tool-tip control and a list of control ids in step, so that a tip is changed or
 * deleted only if it was added here. Each operation first turns away a null control silently and
 * an id of 0 or less with an error box.
 */
#include "shell/tip_list.h"

#include <algorithm>

#include "ui/my_object.h"

namespace shell {

platform::TipRect ControlScreenRect(const MyObject& control) {
    const MyPoint origin =
        control.IsAnchored() && control.Anchor() ? *control.Anchor() : control.Offset();
    const MyRect& r = control.Layout();
    return {MyClampedSum(r.left, origin.x), MyClampedSum(r.top, origin.y),
            MyClampedSum(r.right, origin.x), MyClampedSum(r.bottom, origin.y)};
}

TipList::TipList(platform::ToolTipCtrl& tips, std::function<void(const char*)> error_box,
                 std::function<bool()> match_table)
    : m_Tips(tips), m_ErrorBox(std::move(error_box)), m_MatchTable(std::move(match_table)) {}

bool TipList::HasTip(int id) const {
    return std::find(m_TipIds.begin(), m_TipIds.end(), id) != m_TipIds.end();
}

bool TipList::BadId(const MyObject* control, const char* box_text) const {
    if (control->GetID() > 0) return false;
    // The box is optional, the refusal is not: without a callback the id is still turned down.
    if (m_ErrorBox) m_ErrorBox(box_text);
    return true;
}

void TipList::AddTip(MyObject* control, std::string_view text_big5) {
    if (!control || BadId(control, kTextAddTipBadId)) return;
    // A hidden control is passed over without a message, and a tip it already has keeps its old
    // text and rectangle.
    if (!control->IsVisible()) return;
    const int id = control->GetID();
    if (!HasTip(id)) m_TipIds.push_back(id);
    // One tool per id: a second tip for the control replaces the first, rectangle and all.
    m_Tips.AddTool(id, ControlScreenRect(*control), text_big5);
    // The match table is asked again at each add, so a change of its state takes effect here with
    // the next one.
    m_Tips.Activate(!(m_MatchTable && m_MatchTable()));
}

void TipList::DeleteTip(MyObject* control) {
    if (!control || BadId(control, kTextDeleteTipBadId)) return;
    const int id = control->GetID();
    if (!HasTip(id)) return;
    std::erase(m_TipIds, id);
    m_Tips.DelTool(id);
}

void TipList::ChangeTip(MyObject* control, std::string_view text_big5) {
    if (!control || BadId(control, kTextChangeTipBadId)) return;
    const int id = control->GetID();
    // Only the text changes; a control that has moved needs AddTip to get a new rectangle.
    if (HasTip(id)) m_Tips.UpdateTipText(id, text_big5);
}

}  // namespace shell
