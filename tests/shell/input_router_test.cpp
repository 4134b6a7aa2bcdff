/*
 * Sends mouse, character and focus events through an InputRouter to stacked dialogs and compares
 * the full order in which controls, dialogs and the router's callbacks hear of them. They all
 * append to one log, which shows that a control gets a release before its dialog does, and the
 * dialog before `on_click`. The router remembers hover and focus between events, so cases are
 * sequences that begin with a fresh rig. Later tests cover the order of the stack and its screen
 * layers, and controls or dialogs destroyed after the router has taken them as hover or focus.
 */
#include "shell/input_router.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/base_dialog.h"
#include "ui/my_object.h"
#include "ui/my_screen.h"

namespace {

using Log = std::vector<std::string>;
using platform::InputEvent;
using platform::InputKind;
using shell::InputRouter;

// A control hit by its rectangle that writes every event it gets into the log.
class Probe : public MyObject {
  public:
    Probe(Log& log, int id, const MyRect& rect) : m_Log(log) {
        Init(&rect, nullptr);
        SetID(id);
        // Without a tab stop the Tab case could not move the focus from 11 to 12.
        SetTabStop(true);
        m_bMaskHit = false;
    }
    void SetEnabled(bool on) { m_bEnabled = on; }

    void OnMouseOver() override { Put("over"); }
    // The router is expected to pass -1; another argument is logged with a question mark and so
    // fails the comparison.
    void OnLButtonDown(int arg) override { Put(arg == -1 ? "down" : "down?"); }
    void OnLButtonUp(int arg) override { Put(arg == -1 ? "up" : "up?"); }
    void OnSetFocus() override { Put("setfocus"); }
    void OnKillFocus() override { Put("killfocus"); }
    void OnMouseLeave() override { Put("leave"); }
    void OnChar(unsigned int code, unsigned int) override { Put("char " + std::to_string(code)); }

  private:
    void Put(const std::string& what) { m_Log.push_back(std::to_string(GetID()) + " " + what); }
    Log& m_Log;
};

// A dialog of probes that writes the events it is sent into the log as "<name> <id> <event>".
class ProbeDialog : public BaseDialog {
  public:
    ProbeDialog(MyScreen* screen, Log& log, std::string name, const MyRect& rect)
        : BaseDialog(screen), m_Log(log), m_Name(std::move(name)) {
        CreateGroup(&rect);
        CompleteCreate();
    }
    Probe* Add(int id, const MyRect& rect) {
        // The dialog owns its controls through `m_Controls`, while the group is handed a bare
        // pointer.
        m_Controls.push_back(std::make_unique<Probe>(m_Log, id, rect));
        m_pGroup->AddChild(m_Controls.back().get(), id);
        return m_Controls.back().get();
    }
    // Deletes the control and makes a new one with the same id elsewhere (a dialog laying
    // itself out again).
    void Rebuild(int id) {
        for (auto& c : m_Controls) {
            if (c->GetID() == id) {
                // The new control is made before the assignment deletes the old one, so the two
                // never share an address and a kept pointer to the old one cannot match by chance.
                // The new place is away from all the test points, so the pointer no longer hits
                // this id.
                c = std::make_unique<Probe>(m_Log, id, MyRect::At(700, 500, 40, 20));
                m_pGroup->AddChild(c.get(), id);
            }
        }
    }
    void OnCommand(int id, int event) override {
        m_Log.push_back(m_Name + " " + std::to_string(id) + " " + std::to_string(event));
        // The event is logged before the hook runs, so the entry is there even when the hook
        // destroys the control that caused it.
        if (on_command) on_command(id, event);
    }
    // Finds disabled controls too, as a dialog with its own hit test may.
    MyObject* ChildAt(int x, int y) override {
        if (!find_disabled) return BaseDialog::ChildAt(x, y);
        // Searched from the last control added to the first, so the later one wins where two
        // overlap.
        for (auto it = m_Controls.rbegin(); it != m_Controls.rend(); ++it)
            if ((*it)->IsVisible() && (*it)->PtIn(x, y)) return it->get();
        return nullptr;
    }

    // When set, the router itself meets disabled controls and has to pass over them.
    bool find_disabled = false;
    // Runs inside the router's handling of an event; a test uses it to rebuild a control at that
    // moment.
    std::function<void(int, int)> on_command;

  private:
    Log& m_Log;
    std::string m_Name;
    std::vector<std::unique_ptr<Probe>> m_Controls;
};

// Points of the rig.
constexpr MyPoint P11{20, 15};
constexpr MyPoint P12{70, 15};
constexpr MyPoint P201{20, 120};
constexpr MyPoint P21{320, 315};  // over 21 of the top dialog and 13 of the low one
constexpr MyPoint PL{500, 50};    // the low dialog, no control

// One input step. Kinds that need no position or character leave `at` and `ch` at their defaults.
struct Act {
    InputKind kind;
    MyPoint at{};
    unsigned char ch = 0;
};
Act Move(MyPoint p) {
    return {InputKind::MouseMove, p};
}
Act Down(MyPoint p) {
    return {InputKind::LButtonDown, p};
}
Act Up(MyPoint p) {
    return {InputKind::LButtonUp, p};
}
Act Dbl(MyPoint p) {
    return {InputKind::LButtonDblClk, p};
}
Act Char(unsigned char c) {
    return {InputKind::Char, {}, c};
}
const Act kRightUp{InputKind::RButtonUp};
const Act kFocusIn{InputKind::FocusGained};
const Act kFocusOut{InputKind::FocusLost};

// A low dialog over the whole screen (L: 11, 12, 13 and card 201) under a small top one
// (T: 21), both registered.
struct Rig {
    Rig() {
        screen.Create(800, 600);
        low = std::make_unique<ProbeDialog>(&screen, log, "L", MyRect::At(0, 0, 800, 600));
        low->Add(11, MyRect::At(10, 10, 40, 20));
        low->Add(12, MyRect::At(60, 10, 40, 20));
        low->Add(13, MyRect::At(305, 305, 30, 30));
        low->Add(201, MyRect::At(10, 100, 40, 60));
        top = std::make_unique<ProbeDialog>(&screen, log, "T", MyRect::At(300, 300, 200, 100));
        top->Add(21, MyRect::At(310, 310, 40, 20));
        router.AddDlg(low.get(), 1);
        // The dialog added later lies above the earlier one, so P21 hits 21 and not 13.
        router.AddDlg(top.get(), 2);
        // These words mark the router's own callbacks in the log, apart from the lines of controls
        // and dialogs.
        router.on_click = [this](int id) { log.push_back("switch " + std::to_string(id)); };
        router.on_double_click = [this](int id) { log.push_back("dbl " + std::to_string(id)); };
        router.press_enter = [this](int id) { log.push_back("enter " + std::to_string(id)); };
        router.on_right_release = [this] { log.push_back("right"); };
        router.on_cursor = [this] { ++cursor_choices; };
    }
    void Run(const std::vector<Act>& acts) {
        for (const Act& a : acts) {
            // Every kind is built as a mouse event, characters and focus changes too; `ch` is then
            // set by hand and matters to Char.
            InputEvent e = InputEvent::Mouse(a.kind, a.at.x, a.at.y);
            e.ch = a.ch;
            router.Route(e);
        }
    }
    // Returns the log and leaves it empty, so a test can drop the lines of its preparation.
    Log Take() { return std::exchange(log, {}); }

    // The dialogs keep a reference to `log` and are built on `screen`. Members are destroyed in
    // reverse order, so both outlive the dialogs, and the router goes first of all.
    Log log;
    MyScreen screen;
    std::unique_ptr<ProbeDialog> low;
    std::unique_ptr<ProbeDialog> top;
    InputRouter router;
    int cursor_choices = 0;
};

struct RouteCase {
    const char* name;
    std::function<void(Rig&)> setup;
    std::vector<Act> acts;
    Log expected;
};

TEST(InputRouterTest, EventsOfControlsDialogsAndTheSwitch) {
    const std::vector<RouteCase> cases = {
        {"a press without a move first still gets its release",
         {},
         {Down(P11), Up(P11)},
         {"11 down", "L 11 0", "11 up", "L 11 1", "switch 11"}},
        {"move, press, release",
         {},
         {Move(P11), Down(P11), Up(P11)},
         {"11 over", "L 11 4", "11 down", "11 down", "L 11 0", "11 up", "L 11 1", "switch 11"}},
        {"pressed on one control, released over another: a click on the second",
         {},
         {Down(P11), Move(P12), Up(P12)},
         {"11 down", "L 11 0", "11 leave", "L 11 5", "12 over", "L 12 4", "11 leave",
          "11 killfocus", "L 12 1", "switch 12"}},
        {"moving off a control",
         {},
         {Move(P11), Move(P11), Move(PL)},
         {"11 over", "L 11 4", "11 over", "L 11 4", "11 leave", "L 11 5"}},
        {"the top dialog's control is above the low one's",
         {},
         {Move(P21), Down(P21), Up(P21)},
         {"21 over", "T 21 4", "21 down", "21 down", "T 21 0", "21 up", "T 21 1", "switch 21"}},
        {"a hidden top dialog is transparent",
         [](Rig& t) { t.top->Hide(); },
         {Down(P21), Up(P21)},
         {"13 down", "L 13 0", "13 up", "L 13 1", "switch 13"}},
        {"a modal dialog that does not cover the pointer stops the scan",
         [](Rig& t) { t.top->DoModal(t.router.Stack()); },
         {Move(P11), Down(P11), Up(P11), Dbl(P11)},
         {}},
        {"a modal dialog's own control works",
         [](Rig& t) { t.top->DoModal(t.router.Stack()); },
         {Down(P21), Up(P21)},
         {"21 down", "T 21 0", "21 up", "T 21 1", "switch 21"}},
        {"a disabled control gets nothing, nor does the switch; the hover leaves it",
         [](Rig& t) {
             // The dialog's lookup now returns 12 although it is disabled, so the silence in the
             // log is the router's doing.
             t.low->find_disabled = true;
             static_cast<Probe*>(t.low->Group()->FindChild(12))->SetEnabled(false);
         },
         {Move(P11), Move(P12), Down(P12), Up(P12)},
         {"11 over", "L 11 4", "11 leave", "L 11 5"}},
        {"double click on a card, in the order down, up, double, up; then a plain click",
         {},
         {Down(P201), Up(P201), Dbl(P201), Up(P201), Down(P201), Up(P201)},
         {"201 down", "L 201 0", "201 up", "L 201 1", "switch 201", "dbl 201", "201 up",
          "switch 201", "201 down", "201 down", "L 201 0", "201 up", "L 201 1", "switch 201"}},
        {"double click on a button: its second release is a click",
         {},
         {Down(P11), Up(P11), Dbl(P11), Up(P11)},
         {"11 down", "L 11 0", "11 up", "L 11 1", "switch 11", "dbl 11", "11 up", "L 11 1",
          "switch 11"}},
        {"a double click without a focus control does nothing", {}, {Dbl(P11)}, {}},
        {"right release", {}, {kRightUp}, {"right"}},
        {"characters, Tab, Enter and Space go to the focus control and its dialog",
         {},
         {Down(P11), Up(P11), Char('a'), Char('\t'), Char('\r'), Char(' ')},
         {"11 down", "L 11 0", "11 up", "L 11 1", "switch 11", "11 char 97", "11 char 9",
          "11 killfocus", "12 setfocus", "L 12 10", "12 char 13", "L 12 8", "enter 12",
          "12 char 32", "L 12 9"}},
        {"characters without a focus dialog go nowhere", {}, {Char('a'), Char('\r')}, {}},
        {"the window's focus comes and goes",
         {},
         {Down(P11), Up(P11), kFocusOut, kFocusIn},
         {"11 down", "L 11 0", "11 up", "L 11 1", "switch 11", "11 killfocus", "11 setfocus"}},
        {"the focus moving to another control tells the old one",
         {},
         {Down(P11), Up(P11), Down(P21)},
         {"11 down", "L 11 0", "11 up", "L 11 1", "switch 11", "21 down", "11 leave",
          "11 killfocus", "T 21 0"}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        if (c.setup) c.setup(rig);
        // Drops what the setup may have logged, so the expected lines begin with the first act.
        rig.Take();
        rig.Run(c.acts);
        EXPECT_EQ(rig.Take(), c.expected);
    }
}

TEST(InputRouterTest, StackOrderAndLayers) {
    Rig rig;
    // Declared after the rig, this dialog is destroyed before the screen and the log it uses. It
    // is also taken out of the router before the test ends.
    ProbeDialog other(&rig.screen, rig.log, "O", MyRect::At(0, 0, 10, 10));
    EXPECT_EQ(rig.router.IndexOfDlg(&other), -1);
    rig.router.DlgToTop(&other);  // not registered: nothing
    rig.router.AddDlg(&other, 3);
    EXPECT_EQ(rig.router.IndexOfDlg(&other), 2);
    // Lists the ids from the bottom of the stack to the top.
    auto order = [&] {
        std::vector<int> ids;
        for (const DialogEntry& e : rig.router.Stack()) ids.push_back(e.id);
        return ids;
    };
    rig.router.DlgToBottom(&other);
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    // The screen layers follow the stack: the bottom dialog has layer 0, and the one brought to
    // the top has the last layer.
    EXPECT_EQ(rig.screen.IndexOfLayer(other.Group()), 0);
    rig.router.DlgToTop(rig.low.get());
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(rig.screen.IndexOfLayer(rig.low->Group()), rig.screen.LayerCount() - 1);
    // Going modal also raises the dialog to the end of the stack.
    rig.top->DoModal(rig.router.Stack());
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    rig.router.DelDlg(&other);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));
    // Removing a dialog from the router takes its layer off the screen as well.
    EXPECT_EQ(rig.screen.IndexOfLayer(other.Group()), -1);
}

TEST(InputRouterTest, ReleasingADialogForgetsItsHoverAndFocus) {
    Rig rig;
    // No move is sent: the press alone sets both hover and focus to 21.
    rig.Run({Down(P21), Up(P21)});
    EXPECT_EQ(rig.router.FocusId(), 21);
    EXPECT_EQ(rig.router.HoverId(), 21);
    // The router must let go of the dialog before it is freed, since it works with bare pointers.
    rig.router.DelDlg(rig.top.get());
    rig.top.reset();
    EXPECT_EQ(rig.router.FocusId(), 0);
    EXPECT_EQ(rig.router.Focus().dialog, nullptr);
    rig.Take();
    // Nothing of the freed dialog is touched (the sanitizer would tell).
    rig.Run({Move(P21), Char('x'), kFocusOut, Dbl(P21), Down(P21), Up(P21)});
    // The move now hits 13 underneath. The character, the focus loss and the double click leave no
    // line, because nothing has the focus until the press on 13.
    EXPECT_EQ(rig.Take(), (Log{"13 over", "L 13 4", "13 down", "13 down", "L 13 0", "13 up",
                               "L 13 1", "switch 13"}));
}

TEST(InputRouterTest, HoverAndFocusNeverDangleAfterADialogRebuildsItsControls) {
    // The dialog rebuilds 11 when it is clicked, and again when it gets Enter.
    Rig rig;
    // Rebuild deletes the control while the router is still handling the event that came from it.
    rig.low->on_command = [&](int id, int event) {
        if (id == 11 && (event == DLGEVENT_CLICK || event == DLGEVENT_ENTER)) rig.low->Rebuild(11);
    };
    // The press sends event 0, which does not rebuild; the release sends the click that does.
    // Hover and focus are therefore lost within the last of the three steps.
    rig.Run({Move(P11), Down(P11), Up(P11)});
    EXPECT_EQ(rig.router.HoverId(), 0);
    EXPECT_EQ(rig.router.FocusId(), 0);
    // The focus dialog stays; the old control is gone, so characters reach nobody.
    EXPECT_EQ(rig.router.Focus().dialog, rig.low.get());
    // Drops the lines of the click, so the next check sees just what follows the rebuild.
    rig.Take();
    rig.Run({Char('a'), kFocusOut, Dbl(P11), Move(PL)});
    EXPECT_EQ(rig.Take(), Log{});

    // A rebuild from inside the Enter event, with Enter handling after it.
    rig.router.SetFocusControl(rig.low.get(), rig.low->Group()->FindChild(11));
    // Setting the focus to the new 11 may log lines of its own; they are not part of this check.
    rig.Take();
    rig.Run({Char('\r'), Char(' ')});
    // The Enter event deletes control 11, yet "enter 11" still follows, so the id has to be known
    // before the dialog is told. The Space after it finds no focus control and leaves nothing.
    EXPECT_EQ(rig.Take(), (Log{"11 char 13", "L 11 8", "enter 11"}));
}

TEST(InputRouterTest, SetFocusDlgMovesTheFocusToTheDialogsFirstControl) {
    Rig rig;
    rig.Run({Down(P11), Up(P11)});
    rig.Take();
    rig.router.SetFocusDlg(rig.top.get());
    // The old control is told before the new one. Unlike a move by Tab, no event 10 goes to the
    // dialog.
    EXPECT_EQ(rig.Take(), (Log{"11 killfocus", "21 setfocus"}));
    EXPECT_EQ(rig.router.FocusId(), 21);
    // A null dialog leaves the focus where it is instead of clearing it.
    rig.router.SetFocusDlg(nullptr);
    EXPECT_EQ(rig.router.FocusId(), 21);
    // Typing now goes to the top dialog.
    rig.Run({Char('\r')});
    EXPECT_EQ(rig.Take(), (Log{"21 char 13", "T 21 8", "enter 21"}));
}

TEST(InputRouterTest, TheCursorChoiceRunsAfterEveryMove) {
    Rig rig;
    // The second move is over no control and still counts; the press does not.
    rig.Run({Move(P11), Move(PL), Down(P11)});
    EXPECT_EQ(rig.cursor_choices, 2);
}

}  // namespace
