#pragma once
// The container of a dialog's or panel's controls: holds them in drawing order (they are
// not owned), moves them together and finds the one under the pointer, from the last child
// back. A child is anchored to the group's offset; a nested group (added with AddGroup) is
// positioned at its own layout position plus this group's offset and draws its children.
//
// Either side may go first: a child that is destroyed leaves the group, and a group that is
// destroyed lets go of its children (they keep their place on the screen, unanchored).
#include <cstdint>
#include <vector>

#include "ui/my_object.h"
#include "ui/owned_ptr.h"

class BaseDialog;

class MyGroup : public MyObject {
  public:
    MyGroup();
    ~MyGroup() override;

    using MyObject::Init;
    bool Init(BaseDialog* owner, const MyRect* layout, const MyPoint* offset);
    BaseDialog* Owner() const { return m_pOwner; }

    // Appends {object, id, LAYER_OBJECT}; the object is anchored to this group and
    // recalculated at once. An object of another group leaves that one first; one already
    // in this group stays where it is.
    void AddChild(MyObject* object, int id);
    // Appends {group, id, LAYER_GROUP}: a nested group, placed at its layout position plus
    // this group's offset.
    void AddGroup(MyGroup* group, int id);
    // Removes the entry, keeping the order of the others; the object stays where it is
    // drawn, unanchored. An absent object is ignored.
    void RemoveChild(MyObject* object);
    int IndexOfChild(const MyObject* object) const;
    // Moves the object's entry just before / after other's; nothing when either is absent.
    void MoveChildBefore(MyObject* object, MyObject* other);
    void MoveChildAfter(MyObject* object, MyObject* other);

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // The child at `index` in drawing order, its entry id and kind; null / 0 when out of
    // range.
    MyObject* Child(int index) const;
    int ChildId(int index) const;
    int ChildKind(int index) const;
    // The first child whose entry id is `id`, or null.
    MyObject* FindChild(int id) const;
    // Gives a child another id, its entry's and its own (tool tips and clicks read the
    // object's); false when the object is not a child.
    bool SetChildId(MyObject* object, int id);

    // Groups are enabled unless a dialog switches them off; a disabled group is not hit.
    void SetEnabled(bool on) { m_bEnabled = on; }

    // Positions the group as MyObject does, then every child.
    void MoveTo(int x, int y, int w, int h) override;
    void SetOffset(int x, int y) override;
    // The visible children in list order.
    bool Draw(const GfxTarget& target) override;
    // The layout rectangle moved by the offset (the anchor for a nested group), edges
    // included.
    bool PtIn(int x, int y) override;
    // The topmost child under the point: from the last child back, skipping children that
    // are hidden, disabled or not under the point; a child hit by its rectangle (a nested
    // group too) is the result itself, any other answers with its own HitTest.
    MyObject* HitTest(int x, int y) override;

  private:
    struct ChildEntry {
        MyObject* object;
        int id;
        int kind;
    };

    void Append(MyObject* object, int id, int kind);
    // Lets go of the object: unanchored at its current place (no list change). A nested
    // group keeps its offset, which its own children are anchored to, and its layout moves
    // to the origin.
    void Detach(MyObject* object, int kind);
    // Recomputes the own offset (nested: anchor + layout position), then every child.
    void Reposition();

    BaseDialog* m_pOwner = nullptr;
    std::vector<ChildEntry> m_Children;
};

using MyGroupPtr = OwnedPtr<MyGroup>;
