#pragma once
// The applicants of a private table as the chief's accept dialog keeps them: at most seven,
// in arrival order, each waiting, approved or rejected, and the one selected. Only the
// first `shown` of them have a row of the dialog's list, so the selection stays among
// those; the others wait unseen until earlier ones leave.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum ApplicantStatus : int {
    APPLICANT_WAITING = 0,
    APPLICANT_APPROVED = 1,
    APPLICANT_REJECTED = 2,
};

struct Applicant {
    std::string uid;
    std::string name;
    ApplicantStatus status = APPLICANT_WAITING;
};

class ApplicantList {
  public:
    static constexpr int kMaxApplicants = 7;

    // `shown`: how many applicants have a row (at least 0).
    explicit ApplicantList(int shown = 0) : shown_(shown < 0 ? 0 : shown) {}
    void SetShown(int shown) { shown_ = shown < 0 ? 0 : shown; }

    // False (nothing listed) when seven are listed, either text is empty or the uid is
    // listed already. A selection outside the selectable rows moves to the first.
    bool Add(std::string_view uid, std::string_view name);
    // Removes that uid's record (false when it is not listed); the selection is pulled
    // back within the selectable rows.
    bool Remove(std::string_view uid);
    // Sets the status of a listed, non-empty uid; false otherwise.
    bool SetStatus(std::string_view uid, ApplicantStatus status);

    // True when every listed applicant is approved (also for none).
    bool AllApproved() const;
    // The number of rows that can be selected: the applicants that have a row.
    int Selectable() const;
    int Selection() const { return selection_; }
    // Takes a selection within the selectable rows; others are ignored.
    void Select(int index);
    // The selected applicant, or null when none is selectable.
    const Applicant* Selected() const;

    int Count() const { return static_cast<int>(items_.size()); }
    const Applicant& At(int index) const { return items_[index]; }
    int IndexOf(std::string_view uid) const;

  private:
    void ClampSelection();

    std::vector<Applicant> items_;
    int selection_ = 0;
    int shown_ = 0;
};

// The status line's text of an applicant's status.
std::string_view ApplicantStatusText(ApplicantStatus status);
