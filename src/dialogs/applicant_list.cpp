#include "dialogs/applicant_list.h"

#include <algorithm>
#include <array>

namespace {

// The status line by status.
constexpr std::array<std::string_view, 3> kStatusText = {
    "此玩家等待核准",
    "核准此玩家入桌",
    "拒絕此玩家入桌",
};

}  // namespace

std::string_view ApplicantStatusText(ApplicantStatus status) {
    const int i = static_cast<int>(status);
    return i >= 0 && i < static_cast<int>(kStatusText.size()) ? kStatusText[i] : " ";
}

bool ApplicantList::Add(std::string_view uid, std::string_view name) {
    // A player is one applicant, however often the chief's list is filled again.
    if (Count() >= kMaxApplicants || uid.empty() || name.empty() || IndexOf(uid) >= 0) return false;
    items_.push_back({std::string(uid), std::string(name), APPLICANT_WAITING});
    if (selection_ < 0 || selection_ >= Selectable()) selection_ = 0;
    return true;
}

bool ApplicantList::Remove(std::string_view uid) {
    const int i = IndexOf(uid);
    if (i < 0) return false;
    items_.erase(items_.begin() + i);
    ClampSelection();
    return true;
}

bool ApplicantList::SetStatus(std::string_view uid, ApplicantStatus status) {
    const int i = IndexOf(uid);
    if (i < 0) return false;
    items_[i].status = status;
    return true;
}

bool ApplicantList::AllApproved() const {
    return std::all_of(items_.begin(), items_.end(),
                       [](const Applicant& a) { return a.status == APPLICANT_APPROVED; });
}

int ApplicantList::Selectable() const {
    return std::min(Count(), shown_);
}

void ApplicantList::Select(int index) {
    if (index >= 0 && index < Selectable()) selection_ = index;
}

const Applicant* ApplicantList::Selected() const {
    if (selection_ < 0 || selection_ >= Selectable()) return nullptr;
    return &items_[selection_];
}

int ApplicantList::IndexOf(std::string_view uid) const {
    if (uid.empty()) return -1;
    for (int i = 0; i < Count(); ++i)
        if (items_[i].uid == uid) return i;
    return -1;
}

void ApplicantList::ClampSelection() {
    const int n = Selectable();
    if (n == 0) {
        selection_ = 0;
        return;
    }
    selection_ = std::clamp(selection_, 0, n - 1);
}
