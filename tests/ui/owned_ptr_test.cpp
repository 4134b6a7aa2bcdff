/*
 * Pins down who deletes an object held by OwnedPtr. Most tests hold a Counted object, whose
 * destructor raises a counter, so they can tell when an object goes and how often. Reset makes a
 * holder the owner, a copy only borrows, and a move hands ownership on and leaves its source
 * empty. The last test applies the same rules to a group, which must not take its children with
 * it.
 */
#include "ui/owned_ptr.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "ui/my_group.h"
#include "ui_test_pictures.h"

namespace {

struct Counted {
    explicit Counted(int* deletions) : deletions(deletions) {}
    ~Counted() { ++*deletions; }
    int* deletions;
};

// A copy must never be able to become a second owner by assignment.
static_assert(!std::is_copy_assignable_v<OwnedPtr<Counted>>);
// Copy construction stays possible because the copy does not own; assignment is the form that is
// ruled out.
static_assert(std::is_copy_constructible_v<OwnedPtr<Counted>>);

TEST(OwnedPtr, FreshHolderIsEmptyAndDeletesNothing) {
    OwnedPtr<Counted> holder;
    EXPECT_TRUE(holder.IsNull());
    EXPECT_FALSE(holder.IsOwning());
    EXPECT_TRUE(!holder);
}

TEST(OwnedPtr, ResetDeletesTheOldObjectOnce) {
    int deleted_p = 0, deleted_q = 0;
    {
        OwnedPtr<Counted> holder;
        auto* q = new Counted(&deleted_q);
        // Reset returns the holder, so the calls chain. The second one deletes the first object at
        // once, while q lives until the scope ends.
        holder.Reset(new Counted(&deleted_p)).Reset(q);
        EXPECT_EQ(deleted_p, 1);
        EXPECT_EQ(deleted_q, 0);
        EXPECT_EQ(holder.Get(), q);
    }
    EXPECT_EQ(deleted_p, 1);
    EXPECT_EQ(deleted_q, 1);
}

TEST(OwnedPtr, CopiesNeverOwn) {
    int deleted = 0;
    OwnedPtr<Counted> holder;
    holder.Reset(new Counted(&deleted));
    {
        OwnedPtr<Counted> copy(holder);
        EXPECT_EQ(copy.Get(), holder.Get());
        EXPECT_FALSE(copy.IsOwning());
        // Resetting the copy must not delete the original's object either.
        int other = 0;
        copy.Reset(new Counted(&other));
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(holder.IsOwning());
    EXPECT_FALSE(holder.IsNull());
}

TEST(OwnedPtr, MovesHandOwnershipOver) {
    int deleted = 0;
    {
        std::vector<OwnedPtr<Counted>> holders;
        // A vector copies its elements on growth unless their move constructor is noexcept, and a
        // copy would not own. The IsOwning checks below would fail then.
        for (int i = 0; i < 20; ++i) {  // growing moves every holder
            holders.emplace_back();
            holders.back().Reset(new Counted(&deleted));
        }
        EXPECT_EQ(deleted, 0);
        for (const auto& h : holders) EXPECT_TRUE(h.IsOwning());
        OwnedPtr<Counted> taken(std::move(holders.front()));
        EXPECT_TRUE(taken.IsOwning());
        EXPECT_TRUE(holders.front().IsNull());
        EXPECT_FALSE(holders.front().IsOwning());
    }
    // The moved-out object dies with taken and the other 19 with the vector, each once.
    EXPECT_EQ(deleted, 20);
}

TEST(OwnedPtr, ResetToNullDeletesAndOwnsNothing) {
    int deleted = 0;
    OwnedPtr<Counted> holder;
    holder.Reset(new Counted(&deleted));
    holder.Reset(nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(holder.IsNull());
    // IsOwning tells how the holder treats its pointer, not whether it has one: after
    // Reset(nullptr) it is true, in a fresh holder false.
    EXPECT_TRUE(holder.IsOwning());
}

TEST(OwnedPtr, ResetToTheHeldObjectDoesNothing) {
    int deleted = 0;
    auto* p = new Counted(&deleted);
    {
        OwnedPtr<Counted> holder;
        holder.Reset(p);
        // Without a check for the same pointer, this would delete the object and go on holding it.
        holder.Reset(p);
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(holder.Get(), p);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(OwnedPtr, EmptinessTestKeepsTheObject) {
    int deleted = 0;
    OwnedPtr<Counted> holder;
    holder.Reset(new Counted(&deleted));
    EXPECT_FALSE(!holder);
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(holder.IsOwning());
}

TEST(OwnedPtr, GroupHolderDeletesTheGroupButNotItsChildren) {
    // Declared outside the block so that it outlives the group.
    uitest::RectObject child(MyRect::At(10, 10, 5, 5));
    {
        MyGroupPtr group;
        group.Reset(new MyGroup);
        group->SetOffset(100, 0);
        group->AddChild(&child, 1);
        EXPECT_EQ(child.DrawX(), 110);
    }
    // The child lives on, unanchored, where it was drawn.
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_FALSE(child.IsAnchored());
    // Recalculating must no longer reach for the deleted group's offset, so the child stays at 10
    // + 100.
    child.Recalc();
    EXPECT_EQ(child.DrawX(), 110);
}

}  // namespace
