#pragma once
// The tool-tip control: tools are rectangles of the game window with a Big5 text and an
// id. Mouse input is relayed to it (InputObserver); when the pointer has rested over a
// tool for the delay, its text is shown beside the pointer until the pointer leaves the
// tool, a button is pressed, or the pop-down time is over. The tip is drawn over the
// presented frame (Window), never into the game's back buffer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event_loop.h"

namespace platform {

class Window;

struct TipRect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const TipRect&) const = default;
};

// What a tool-tip control shows now: its text and the pointer it belongs to.
struct ShownTip {
    std::string text;  // Big5
    int pointer_x = 0;
    int pointer_y = 0;
    bool operator==(const ShownTip&) const = default;
};

class ToolTipCtrl : public InputObserver {
  public:
    static constexpr std::uint32_t kDefaultDelay = 250;

    ToolTipCtrl() = default;
    ~ToolTipCtrl() override { Destroy(); }
    ToolTipCtrl(const ToolTipCtrl&) = delete;
    ToolTipCtrl& operator=(const ToolTipCtrl&) = delete;

    // Relays the input of `loop` to this control and draws its tips over `window`'s frames;
    // both must outlive this object or its Destroy.
    bool Create(EventLoop& loop, Window& window);
    void Destroy();

    // The automatic delays of the original control from one value: shown after `delay`,
    // hidden again after ten times that.
    void SetDelay(std::uint32_t delay) { delay_ = delay; }

    // A tool with an id already present is replaced.
    void AddTool(int id, const TipRect& rect, std::string_view text_big5);
    bool DelTool(int id);
    bool UpdateTipText(int id, std::string_view text_big5);
    bool HasTool(int id) const;
    int ToolCount() const { return static_cast<int>(tools_.size()); }
    const std::string* TipText(int id) const;

    void Activate(bool active);
    bool IsActive() const { return active_; }

    // Mouse input of the game window.
    void Observe(const InputEvent& event, std::uint32_t now) override;

    // The tip to show at time `now`, if any.
    std::optional<ShownTip> Current(std::uint32_t now) const;

  private:
    struct Tool {
        int id;
        TipRect rect;
        std::string text;
    };
    const Tool* ToolAt(int x, int y) const;

    EventLoop* loop_ = nullptr;
    Window* window_ = nullptr;
    std::vector<Tool> tools_;
    bool active_ = true;
    std::uint32_t delay_ = kDefaultDelay;
    int hover_id_ = 0;
    bool hovering_ = false;
    bool suppressed_ = false;  // a click hid the tip until the pointer leaves the tool
    std::uint32_t hover_since_ = 0;
    int mouse_x_ = 0;
    int mouse_y_ = 0;
};

// Draws a tip as the system drew it: a pale yellow box with a black border and black text,
// below the pointer, kept inside the w x h frame. `pitch` is in pixels.
void DrawToolTip(const ShownTip& tip, std::uint16_t* pixels, int w, int h, int pitch);

}  // namespace platform
