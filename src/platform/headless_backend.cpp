/*
 * Plays a scripted session against a clock that is only a number. QueueInputAt keeps the script
 * sorted, WaitForEvents jumps the clock to the next entry or the timeout, and PollInput then hands
 * over what has come due. A wait blocks for real only when there is neither script nor timeout.
 * The wake flag is the one field under a mutex; the rest has no lock.
 */
#include "platform/headless_backend.h"

#include <algorithm>

#include "platform/tick_clock.h"

namespace platform {

void HeadlessBackend::Sleep(std::uint32_t ms) {
    now_ += ms;
    slept_ms_ += ms;
    ++sleep_calls_;
}

void HeadlessBackend::QueueInput(const InputEvent& event) {
    QueueInputAt(event, now_);
}

void HeadlessBackend::QueueInputAt(const InputEvent& event, std::uint32_t at) {
    // Kept in time order; events at the same time keep their queueing order.
    auto it = std::find_if(scripted_.begin(), scripted_.end(), [&](const Scripted& s) {
        // Stops at the first strictly later entry: with entries at 10, 20 and 20, a new 20 goes
        // last and a new 15 goes second.
        return static_cast<std::int32_t>(s.at - at) > 0;
    });
    scripted_.insert(it, Scripted{event, at});
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
    while (!scripted_.empty() && TickReached(now_, scripted_.front().at)) {
        out.push_back(scripted_.front().event);
        scripted_.pop_front();
    }
}

void HeadlessBackend::WaitForEvents(std::uint32_t timeout_ms) {
    {
        std::lock_guard<std::mutex> lock(wake_mutex_);
        // A Wake that came before the wait is remembered and ends it without moving the clock;
        // several count as one.
        if (woken_) {
            woken_ = false;
            return;
        }
    }
    if (!scripted_.empty()) {
        const std::uint32_t at = scripted_.front().at;
        if (TickReached(now_, at)) return;
        const std::uint32_t until_input = at - now_;
        // Whichever comes first wins: at 100 with input at 150, a timeout of 30 stops at 130, one
        // of 80 at 150.
        now_ += std::min(until_input, timeout_ms);
        return;
    }
    if (timeout_ms != kWaitForever) {
        now_ += timeout_ms;
        return;
    }
    // Nothing scripted and no timer: only another thread can end the wait.
    std::unique_lock<std::mutex> lock(wake_mutex_);
    // The predicate also catches a Wake that arrived after the check above, and ignores spurious
    // wakeups.
    wake_cv_.wait(lock, [this] { return woken_; });
    woken_ = false;
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard<std::mutex> lock(wake_mutex_);
        woken_ = true;
    }
    wake_cv_.notify_all();
}

bool HeadlessBackend::OpenWindow(std::string_view title_big5, int width, int height) {
    if (!video_ok || width <= 0 || height <= 0) return false;
    has_window_ = true;
    visible_ = false;
    title_ = title_big5;
    width_ = width;
    height_ = height;
    client_ = {width, height};
    icon_.reset();
    // Needs has_window_ and client_ set first, or the size is empty or stale. An 800 x 600 client
    // without a frame on the 1024 x 768 desktop lands at (112, 84).
    const Extent outer = WindowOuterSize();
    window_x_ = (desktop.width - outer.width) / 2;
    window_y_ = (desktop.height - outer.height) / 2;
    return true;
}

bool HeadlessBackend::SetWindowIcon(const Bitmap& icon) {
    if (!has_window_ || !icon.Valid()) return false;
    icon_ = icon;
    return true;
}

Extent HeadlessBackend::WindowOuterSize() const {
    if (!has_window_) return {};
    return {client_.width + frame.left + frame.right, client_.height + frame.top + frame.bottom};
}

void HeadlessBackend::MoveWindow(int x, int y) {
    if (!has_window_) return;
    window_x_ = x;
    window_y_ = y;
    ++move_count_;
}

bool HeadlessBackend::PlaySoundFile(std::string_view path) {
    sound_files_.emplace_back(path);
    sound_file_playing_ = audio_ok && sound_file_ok;
    return sound_file_playing_;
}

void HeadlessBackend::RaiseWindow() {
    if (!has_window_) return;
    visible_ = true;
    ++raise_count_;
}

void HeadlessBackend::Present(const std::uint16_t* pixels, int width, int height, int pitch) {
    if (!has_window_ || !pixels || width <= 0 || height <= 0) return;
    // Only the frame size changes here; client_ keeps the opened size, which WindowOuterSize uses.
    width_ = width;
    height_ = height;
    // Pitch counts pixels, not bytes, and is dropped in the copy so that PixelAt can index by
    // width_.
    last_frame_.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy(pixels + static_cast<size_t>(y) * pitch,
                  pixels + static_cast<size_t>(y) * pitch + width,
                  last_frame_.begin() + static_cast<size_t>(y) * width);
    ++frames_presented_;
}

BoxResult HeadlessBackend::ShowMessageBox(const BoxRequest& request) {
    boxes_.push_back(request);
    // Runs before the answer is taken, so the callback can still queue the answer for this very
    // box.
    if (on_box) on_box(request);
    BoxResult answer = request.buttons == BoxButtons::YesNo ? BoxResult::Yes : BoxResult::Ok;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    // An answer that the box has no button for counts as its first button.
    if (request.buttons == BoxButtons::Ok) answer = BoxResult::Ok;
    // The scripted answer is used up even when it does not fit: Ok on a YesNo box becomes Yes.
    if (request.buttons == BoxButtons::YesNo && answer == BoxResult::Ok) answer = BoxResult::Yes;
    return answer;
}

}  // namespace platform
