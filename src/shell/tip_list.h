#pragma once
// The frame's tool tips on controls: the texts the game window's first tool-tip control
// shows over a control's rectangle, keyed by the control's id, and the list of ids that
// carry one (in the order added).
#include <functional>
#include <string_view>
#include <vector>

#include "platform/tool_tip.h"

class MyObject;

namespace shell {

inline constexpr char kTextAddTipBadId[] = "ObjectID <= 0, can not add tip!!";
inline constexpr char kTextDeleteTipBadId[] = "ObjectID <= 0, can not delete tip!!";
inline constexpr char kTextChangeTipBadId[] = "ObjectID <= 0, can not change tip!!";

// The rectangle a control covers on the screen: its layout moved by its group's offset when
// it is anchored to its group, else by its own offset.
platform::TipRect ControlScreenRect(const MyObject& control);

class TipList {
  public:
    // `error_box` shows an error box captioned with the application's title; `match_table`
    // tells whether the table is a match table (its tips are switched off). Either may be
    // empty.
    TipList(platform::ToolTipCtrl& tips, std::function<void(const char* text_big5)> error_box,
            std::function<bool()> match_table);
    TipList(const TipList&) = delete;
    TipList& operator=(const TipList&) = delete;

    // A visible control with an id above 0 gets the tip (replacing the one it has); an id of
    // 0 or less only shows the error box. The control stays active unless on a match table.
    void AddTip(MyObject* control, std::string_view text_big5);
    void DeleteTip(MyObject* control);
    void ChangeTip(MyObject* control, std::string_view text_big5);

    const std::vector<int>& Ids() const { return m_TipIds; }
    bool HasTip(int id) const;

  private:
    bool BadId(const MyObject* control, const char* box_text) const;

    platform::ToolTipCtrl& m_Tips;
    std::function<void(const char*)> m_ErrorBox;
    std::function<bool()> m_MatchTable;
    std::vector<int> m_TipIds;
};

}  // namespace shell
