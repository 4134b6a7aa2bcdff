/*
 * Decides when a tool's text appears beside the pointer and paints it as a bordered box. Create
 * hooks the control to an event loop and a window; from then on Observe turns input events into a
 * hover state: which tool, since when, and whether a click has hidden it. Current only reads that
 * state against the given time, so asking it twice in one frame gives the same answer. Its result
 * is all that DrawToolTip needs, which keeps painting independent of the control.
 */
#include "platform/tool_tip.h"

#include <algorithm>

#include "platform/text_rasterizer.h"
#include "platform/tick_clock.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr std::uint16_t kTipBack = (31 << 10) | (31 << 5) | 28;  // pale yellow, RGB555
constexpr std::uint16_t kTipInk = 0;
constexpr int kPadding = 3;
constexpr int kBelowPointer = 20;  // the height of the pointer's picture

}  // namespace

bool ToolTipCtrl::Create(EventLoop& loop, Window& window) {
    // Leaves any earlier loop and window first, so a second Create does not stay registered with
    // the old pair.
    Destroy();
    loop_ = &loop;
    window_ = &window;
    loop.AddInputObserver(this);
    window.AttachToolTips(this);
    return true;
}

void ToolTipCtrl::Destroy() {
    if (loop_) loop_->RemoveInputObserver(this);
    if (window_) window_->DetachToolTips(this);
    loop_ = nullptr;
    window_ = nullptr;
}

void ToolTipCtrl::AddTool(int id, const TipRect& rect, std::string_view text_big5) {
    for (Tool& t : tools_) {
        // Replacing in place keeps the tool's position in the list, which decides overlaps in
        // ToolAt: the first match wins.
        if (t.id == id) {
            t.rect = rect;
            t.text = std::string(text_big5);
            return;
        }
    }
    tools_.push_back(Tool{id, rect, std::string(text_big5)});
}

bool ToolTipCtrl::DelTool(int id) {
    auto it =
        std::find_if(tools_.begin(), tools_.end(), [id](const Tool& t) { return t.id == id; });
    if (it == tools_.end()) return false;
    tools_.erase(it);
    // Without this, a tool added again under the same id would inherit the old hover start time.
    if (hovering_ && hover_id_ == id) hovering_ = false;
    return true;
}

bool ToolTipCtrl::UpdateTipText(int id, std::string_view text_big5) {
    for (Tool& t : tools_) {
        if (t.id == id) {
            t.text = std::string(text_big5);
            return true;
        }
    }
    return false;
}

bool ToolTipCtrl::HasTool(int id) const {
    return TipText(id) != nullptr;
}

const std::string* ToolTipCtrl::TipText(int id) const {
    for (const Tool& t : tools_)
        if (t.id == id) return &t.text;
    return nullptr;
}

void ToolTipCtrl::Activate(bool active) {
    active_ = active;
}

const ToolTipCtrl::Tool* ToolTipCtrl::ToolAt(int x, int y) const {
    for (const Tool& t : tools_)
        if (t.rect.Contains(x, y)) return &t;
    return nullptr;
}

void ToolTipCtrl::Observe(const InputEvent& event, std::uint32_t now) {
    switch (event.kind) {
        case InputKind::MouseMove: {
            mouse_x_ = event.x;
            mouse_y_ = event.y;
            const Tool* t = ToolAt(event.x, event.y);
            if (!t) {
                hovering_ = false;
                suppressed_ = false;
            } else if (!hovering_ || t->id != hover_id_) {
                // Only entering a tool starts the clock; moves within the same tool keep
                // hover_since_ and a click's suppression.
                hovering_ = true;
                suppressed_ = false;
                hover_id_ = t->id;
                hover_since_ = now;
            }
            break;
        }
        case InputKind::LButtonDown:
        case InputKind::LButtonUp:
        case InputKind::LButtonDblClk:
        case InputKind::RButtonUp:
            if (hovering_) suppressed_ = true;
            break;
        case InputKind::FocusLost:
        case InputKind::CloseRequested:
            hovering_ = false;
            break;
        default:
            break;
    }
}

std::optional<ShownTip> ToolTipCtrl::Current(std::uint32_t now) const {
    if (!active_ || !hovering_ || suppressed_) return std::nullopt;
    const std::string* text = TipText(hover_id_);
    if (!text || text->empty()) return std::nullopt;
    const std::uint32_t rested = TicksSince(now, hover_since_);
    // At the default delay of 250 the tip shows from 250 ms up to, but not including, 2750 ms
    // after entry.
    if (rested < delay_ || rested >= delay_ * 11) return std::nullopt;
    return ShownTip{*text, mouse_x_, mouse_y_};
}

void DrawToolTip(const ShownTip& tip, std::uint16_t* pixels, int w, int h, int pitch) {
    if (!pixels || w <= 0 || h <= 0) return;
    TextRasterizer& r = Rasterizer();
    const FontSpec font = DefaultFont();
    const TextSize size = r.Measure(font, tip.text, 0);
    const int box_w = size.width + 2 * kPadding;
    const int box_h = std::max(size.height, r.CellHeight(font)) + 2 * kPadding;
    int x = tip.pointer_x;
    int y = tip.pointer_y + kBelowPointer;
    if (x + box_w > w) x = w - box_w;
    // With h 600, a pointer at y 590 and a 22-pixel box, 610 + 22 passes the bottom, so y becomes
    // 568.
    if (y + box_h > h) y = tip.pointer_y - box_h;  // no room below: above the pointer
    // Clamped last, so a box larger than the frame keeps its top-left corner visible and loses its
    // far edges.
    x = std::max(x, 0);
    y = std::max(y, 0);
    for (int row = 0; row < box_h; ++row) {
        const int py = y + row;
        if (py < 0 || py >= h) continue;
        for (int col = 0; col < box_w; ++col) {
            const int px = x + col;
            if (px < 0 || px >= w) continue;
            const bool border = row == 0 || col == 0 || row == box_h - 1 || col == box_w - 1;
            pixels[static_cast<size_t>(py) * pitch + px] = border ? kTipInk : kTipBack;
        }
    }
    // DrawText16 takes its pitch in bytes, while pitch here counts 16-bit pixels.
    DrawText16(r, font, tip.text, 0, pixels, pitch * 2, w, h, x + kPadding, y + kPadding, kTipInk);
}

}  // namespace platform
