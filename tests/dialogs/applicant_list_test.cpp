// The accept dialog's applicant records: what is listed, what can be selected, what a
// removal does to the selection.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/applicant_list.h"

namespace {

// Checks the applicant records on their own, without a dialog or a screen. Listed builds a list of
// u0, u1 and so on, where the first argument is the number of rows that can be selected and the
// second the number of applicants. It expects every add to succeed, so the count must not exceed
// seven. The tests then change the list by uid and read back its count, selection and statuses.
ApplicantList Listed(int shown, int count) {
    ApplicantList list(shown);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(list.Add("u" + std::to_string(i), "name" + std::to_string(i)));
    return list;
}

TEST(ApplicantList, AnEighthApplicantAndEmptyTextsAreNotListed) {
    ApplicantList list = Listed(4, 7);
    // The list holds seven records although only four have rows; the eighth is refused and the
    // others stay.
    EXPECT_FALSE(list.Add("u7", "name7"));
    EXPECT_EQ(list.Count(), 7);

    ApplicantList other(4);
    EXPECT_FALSE(other.Add("", "name"));
    EXPECT_FALSE(other.Add("uid", ""));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(other.Selected(), nullptr);
}

TEST(ApplicantList, AListedPlayerIsNotListedAgain) {
    ApplicantList list = Listed(4, 2);
    EXPECT_TRUE(list.SetStatus("u1", APPLICANT_APPROVED));
    // A second add of a listed uid is refused as a whole, so neither the name nor the approval is
    // overwritten.
    EXPECT_FALSE(list.Add("u1", "other name"));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1).name, "name1");
    EXPECT_EQ(list.At(1).status, APPLICANT_APPROVED);
}

TEST(ApplicantList, SelectionStaysAmongTheRowsThatAreShown) {
    ApplicantList list = Listed(4, 6);
    // Six are listed but only four have rows, so indexes 0 to 3 can be selected; others leave the
    // selection as it was.
    EXPECT_EQ(list.Selectable(), 4);
    list.Select(5);  // listed, but has no row
    EXPECT_EQ(list.Selection(), 0);
    list.Select(3);
    EXPECT_EQ(list.Selected()->uid, "u3");
    list.Select(-1);
    EXPECT_EQ(list.Selection(), 3);
}

struct RemoveCase {
    const char* what;
    int count;
    int selection;
    const char* removed;
    int selection_after;  // -1: nothing selectable
    const char* selected_after;
};

TEST(ApplicantList, RemovalPullsTheSelectionBack) {
    // The selection is an index that is cut back to the last selectable row; it does not follow a
    // person. Removing u0 of three with index 2 selected leaves two, so the index drops to 1,
    // which is u2. Removing u0 of five with index 3 selected leaves four, so the index stays 3 and
    // now means u4 instead of u3.
    const RemoveCase cases[] = {
        {"the selected last row", 3, 2, "u2", 1, "u1"},
        {"a row before the selection", 3, 2, "u0", 1, "u2"},
        {"the only applicant", 1, 0, "u0", -1, nullptr},
        {"a fifth comes up into the rows", 5, 3, "u0", 3, "u4"},
        {"an unknown uid", 2, 1, "nobody", 1, "u1"},
    };
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicantList list = Listed(4, c.count);
        list.Select(c.selection);
        list.Remove(c.removed);
        const Applicant* selected = list.Selected();
        if (c.selection_after < 0) {
            EXPECT_EQ(selected, nullptr);
            EXPECT_EQ(list.Selectable(), 0);
        } else {
            ASSERT_NE(selected, nullptr);
            EXPECT_EQ(list.Selection(), c.selection_after);
            EXPECT_EQ(selected->uid, c.selected_after);
        }
    }
}

TEST(ApplicantList, AllApprovedCountsEveryListedApplicant) {
    ApplicantList list(4);
    EXPECT_TRUE(list.AllApproved());
    list = Listed(4, 5);
    for (int i = 0; i < 4; ++i) list.SetStatus("u" + std::to_string(i), APPLICANT_APPROVED);
    EXPECT_FALSE(list.AllApproved()) << "the fifth, without a row, still waits";
    // A rejected applicant has been answered but still does not count as approved.
    list.SetStatus("u4", APPLICANT_REJECTED);
    EXPECT_FALSE(list.AllApproved());
    list.SetStatus("u4", APPLICANT_APPROVED);
    EXPECT_TRUE(list.AllApproved());
    EXPECT_FALSE(list.SetStatus("", APPLICANT_APPROVED));
    EXPECT_FALSE(list.SetStatus("nobody", APPLICANT_APPROVED));
}

TEST(ApplicantList, StatusTexts) {
    EXPECT_EQ(ApplicantStatusText(APPLICANT_WAITING), "此玩家等待核准");
    EXPECT_EQ(ApplicantStatusText(APPLICANT_APPROVED), "核准此玩家入桌");
    EXPECT_EQ(ApplicantStatusText(APPLICANT_REJECTED), "拒絕此玩家入桌");
}

}  // namespace
