/*
 * Tracks whether the backend's window is open and lays tool tips over frames on their way out.
 * Present first asks the attached controls whether a tip is due. With none showing, the caller's
 * pixels go straight to the backend; otherwise a copy in composed_ is painted and sent.
 */
#include "platform/window.h"

#include <algorithm>

namespace platform {

Window::~Window() {
    Destroy();
}

bool Window::Create(std::string_view title_big5, int width, int height) {
    if (created_) return true;
    created_ = backend_.OpenWindow(title_big5, width, height);
    return created_;
}

void Window::Destroy() {
    if (!created_) return;
    backend_.CloseWindow();
    created_ = false;
}

void Window::AttachToolTips(ToolTipCtrl* tips) {
    if (tips && std::find(tips_.begin(), tips_.end(), tips) == tips_.end()) tips_.push_back(tips);
}

void Window::DetachToolTips(ToolTipCtrl* tips) {
    tips_.erase(std::remove(tips_.begin(), tips_.end(), tips), tips_.end());
}

void Window::Present(const std::uint16_t* pixels, int width, int height, int pitch) {
    if (!created_ || !pixels || width <= 0 || height <= 0) return;
    const std::uint32_t now = backend_.Now();
    bool any_tip = false;
    for (const ToolTipCtrl* t : tips_) any_tip = any_tip || t->Current(now).has_value();
    if (!any_tip) {
        backend_.Present(pixels, width, height, pitch);
        return;
    }
    // The copy's rows are packed, so its pitch is width whatever the caller's pitch was.
    composed_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy(pixels + static_cast<size_t>(y) * pitch,
                  pixels + static_cast<size_t>(y) * pitch + width,
                  composed_.begin() + static_cast<size_t>(y) * width);
    // Uses the same now as the check above, so both passes agree; later attached controls paint
    // over earlier ones.
    for (const ToolTipCtrl* t : tips_)
        if (auto tip = t->Current(now)) DrawToolTip(*tip, composed_.data(), width, height, width);
    backend_.Present(composed_.data(), width, height, width);
}

}  // namespace platform
