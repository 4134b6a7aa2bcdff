/*
 * Holds an ordered list of objects and nested groups that it positions, draws and hit-tests but
 * does not own. Adding a child points its anchor at this group's m_ptOffset, so a move of the
 * group changes that one point and Reposition then has the children work out their places again.
 * List order is drawing order, and hits are searched in the reverse order, so the child drawn last
 * is asked first. Removing a child, or destroying the group, cuts the links and leaves the object
 * where it stood.
 */
#include "ui/my_group.h"

#include <algorithm>

MyGroup::MyGroup() {
    m_bMaskHit = false;
    m_bOwnPic = false;
}

MyGroup::~MyGroup() {
    // The children outlive the group and hold a pointer to its m_ptOffset, so each must be
    // detached before that member goes away. Detach does not touch the list, which keeps this loop
    // valid.
    for (const ChildEntry& child : m_Children) Detach(child.object, child.kind);
    m_Children.clear();
}

bool MyGroup::Init(BaseDialog* owner, const MyRect* layout, const MyPoint* offset) {
    m_pOwner = owner;
    return MyObject::Init(layout, offset);
}

void MyGroup::AddChild(MyObject* object, int id) {
    Append(object, id, LAYER_OBJECT);
}

void MyGroup::AddGroup(MyGroup* group, int id) {
    Append(group, id, LAYER_GROUP);
}

// An object has one parent at a time, so it is first taken out of its former group. Adding a child
// that is already here does nothing: its place and its id in the list stay as they were. The id is
// stored in the list entry only and the object's own id is not changed.
void MyGroup::Append(MyObject* object, int id, int kind) {
    if (!object || object == this || object->m_pParent == this) return;
    if (object->m_pParent) object->m_pParent->RemoveChild(object);
    m_Children.push_back({object, id, kind});
    object->m_pParent = this;
    object->m_bAnchored = true;
    // This is the address of the live member and not a copy, so the child sees later offsets of
    // the group at its next recalculation.
    object->m_pAnchor = &m_ptOffset;
    if (kind == LAYER_GROUP) {
        static_cast<MyGroup*>(object)->Reposition();
    } else {
        object->Recalc();
    }
}

void MyGroup::Detach(MyObject* object, int kind) {
    if (kind == LAYER_GROUP) {
        // A nested group's offset already holds its layout position, and its children are
        // anchored to that offset: keep the offset and move the layout to the origin, so
        // that the group's rectangle and its children both stay where they are.
        const MyRect& layout = object->m_rcLayout;
        object->m_rcLayout = MyRect::At(0, 0, layout.Width(), layout.Height());
    } else {
        // The origin is read before the anchor is cleared below, so the object keeps the origin it
        // had inside the group.
        object->m_ptOffset = object->Origin();
    }
    object->m_bAnchored = false;
    object->m_pAnchor = nullptr;
    object->m_pParent = nullptr;
}

void MyGroup::RemoveChild(MyObject* object) {
    const int index = IndexOfChild(object);
    if (index < 0) return;
    Detach(object, m_Children[index].kind);
    m_Children.erase(m_Children.begin() + index);
}

int MyGroup::IndexOfChild(const MyObject* object) const {
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i].object == object) return static_cast<int>(i);
    }
    return -1;
}

void MyGroup::MoveChildBefore(MyObject* object, MyObject* other) {
    const int from = IndexOfChild(object);
    if (from < 0 || IndexOfChild(other) < 0 || object == other) return;
    const ChildEntry entry = m_Children[from];
    m_Children.erase(m_Children.begin() + from);
    // The index of the other child is looked up again after the erase, which may have shifted it.
    // For A, B, C, moving A before C leaves B, C with C now at 1, and the insert gives B, A, C.
    m_Children.insert(m_Children.begin() + IndexOfChild(other), entry);
}

void MyGroup::MoveChildAfter(MyObject* object, MyObject* other) {
    const int from = IndexOfChild(object);
    if (from < 0 || IndexOfChild(other) < 0 || object == other) return;
    const ChildEntry entry = m_Children[from];
    m_Children.erase(m_Children.begin() + from);
    m_Children.insert(m_Children.begin() + IndexOfChild(other) + 1, entry);
}

MyObject* MyGroup::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_Children[index].object;
}

int MyGroup::ChildId(int index) const {
    if (index < 0 || index >= ChildCount()) return 0;
    return m_Children[index].id;
}

// Changes the id in both places: the list entry, which FindChild searches, and the object itself.
bool MyGroup::SetChildId(MyObject* object, int id) {
    const int index = IndexOfChild(object);
    if (index < 0) return false;
    m_Children[index].id = id;
    object->SetID(id);
    return true;
}

int MyGroup::ChildKind(int index) const {
    if (index < 0 || index >= ChildCount()) return 0;
    return m_Children[index].kind;
}

// With duplicate ids the child earliest in the list is returned.
MyObject* MyGroup::FindChild(int id) const {
    for (const ChildEntry& child : m_Children) {
        if (child.id == id) return child.object;
    }
    return nullptr;
}

void MyGroup::MoveTo(int x, int y, int w, int h) {
    MyObject::MoveTo(x, y, w, h);
    Reposition();
}

void MyGroup::SetOffset(int x, int y) {
    MyObject::SetOffset(x, y);
    Reposition();
}

// An anchored group's offset is its parent's offset plus its own layout position: a parent at
// (100, 50) and a layout at (10, 20) give (110, 70). This must be settled before the loop, because
// the children are placed from it.
void MyGroup::Reposition() {
    if (m_bAnchored && m_pAnchor) {
        m_ptOffset = {MyClampedSum(m_pAnchor->x, m_rcLayout.left),
                      MyClampedSum(m_pAnchor->y, m_rcLayout.top)};
    }
    RecalcPosition();
    for (const ChildEntry& child : m_Children) {
        if (child.kind == LAYER_GROUP) {
            const MyRect& layout = child.object->Layout();
            child.object->SetOffset(MyClampedSum(layout.left, m_ptOffset.x),
                                    MyClampedSum(layout.top, m_ptOffset.y));
        } else {
            child.object->Recalc();
        }
    }
}

bool MyGroup::Draw(const GfxTarget& target) {
    for (const ChildEntry& child : m_Children) {
        if (child.object->IsVisible()) child.object->Draw(target);
    }
    return true;
}

bool MyGroup::PtIn(int x, int y) {
    // In 64 bits: origin + layout may pass the limits of int.
    const MyPoint origin = Origin();
    const long long ox = origin.x;
    const long long oy = origin.y;
    return ox + m_rcLayout.left <= x && x <= ox + m_rcLayout.right && oy + m_rcLayout.top <= y &&
           y <= oy + m_rcLayout.bottom;
}

// The group's own rectangle is not tested, so a child lying outside it can still be hit. A child
// without mask hits is returned on its rectangle alone. This includes a nested group, whose
// constructor turns mask hits off, so the result is that group and not the child inside it. A
// mask-hit child that refuses the point lets the search go on to those drawn beneath.
MyObject* MyGroup::HitTest(int x, int y) {
    for (auto it = m_Children.rbegin(); it != m_Children.rend(); ++it) {
        MyObject* child = it->object;
        if (!child->IsVisible() || !child->IsEnabled() || !child->PtIn(x, y)) continue;
        if (!child->IsMaskHit()) return child;
        if (MyObject* hit = child->HitTest(x, y)) return hit;
    }
    return nullptr;
}
