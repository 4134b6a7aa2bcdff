#pragma once
// The loop's backend without a display, for tests that drive the client step by step:
// a virtual clock that only moves when the client sleeps or waits, input scripted at
// virtual times, every presented frame captured, message boxes answered from a script.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sound.h"

namespace platform {

class HeadlessBackend : public Backend, public SoundRecorder {
  public:
    explicit HeadlessBackend(std::uint32_t start_time = 0) : now_(start_time) {}

    // --- Backend ---
    bool StartVideo() override { return video_ok; }
    bool StartAudio() override { return audio_ok; }
    std::uint32_t Now() override { return now_; }
    void Sleep(std::uint32_t ms) override;
    void PollInput(std::vector<InputEvent>& out) override;
    void WaitForEvents(std::uint32_t timeout_ms) override;
    void Wake() override;
    bool OpenWindow(std::string_view title_big5, int width, int height) override;
    void CloseWindow() override {
        has_window_ = false;
        visible_ = false;
    }
    bool HasWindow() const override { return has_window_; }
    void SetWindowTitle(std::string_view title_big5) override { title_ = title_big5; }
    void ShowWindow(bool visible) override { visible_ = visible && has_window_; }
    void RaiseWindow() override;
    bool HasKeyboardFocus() const override { return has_window_ && visible_ && focus; }
    void Present(const std::uint16_t* pixels, int width, int height, int pitch) override;
    void SetCursor(CursorKind cursor) override { cursor_ = cursor; }
    bool SetWindowIcon(const Bitmap& icon) override;
    Extent DesktopSize() const override { return desktop; }
    Extent WindowOuterSize() const override;
    void MoveWindow(int x, int y) override;
    bool PlaySoundFile(std::string_view path) override;
    void StopSoundFile() override { sound_file_playing_ = false; }
    BoxResult ShowMessageBox(const BoxRequest& request) override;
    // The sound device of a window on this backend plays nothing and logs every play.
    SoundRecorder* Recorder() override { return this; }
    void RecordSoundPlay(const SoundPlay& play) override { sound_plays_.push_back(play); }

    // --- script ---
    bool video_ok = true;
    bool audio_ok = true;
    bool focus = true;
    // The work area, and the window system's frame around the client area.
    Extent desktop{1024, 768};
    struct Edges {
        int left = 0, top = 0, right = 0, bottom = 0;
    } frame;
    // Whether a test sound file plays (when audio_ok).
    bool sound_file_ok = true;

    void Advance(std::uint32_t ms) { now_ += ms; }
    // Input that arrives at virtual time `at` (now when omitted).
    void QueueInput(const InputEvent& event);
    void QueueInputAt(const InputEvent& event, std::uint32_t at);
    // Answers for the next boxes, in order; without one a box takes its first button.
    void QueueAnswer(BoxResult answer) { answers_.push_back(answer); }
    // Runs while a box is up (the UI thread is blocked in it).
    std::function<void(const BoxRequest&)> on_box;

    // --- what happened ---
    const std::vector<BoxRequest>& boxes() const { return boxes_; }
    const std::string& title() const { return title_; }
    // The outer top-left corner; a new window is centred on the desktop.
    int window_x() const { return window_x_; }
    int window_y() const { return window_y_; }
    int move_count() const { return move_count_; }
    const std::optional<Bitmap>& icon() const { return icon_; }
    // Every test sound asked for, in order, and whether the last one plays still.
    const std::vector<std::string>& sound_files() const { return sound_files_; }
    bool sound_file_playing() const { return sound_file_playing_; }
    // Every play of a sound buffer (path, pan, volume), in order.
    const std::vector<SoundPlay>& sound_plays() const { return sound_plays_; }
    void ClearSoundPlays() { sound_plays_.clear(); }
    bool visible() const { return visible_; }
    int raise_count() const { return raise_count_; }
    CursorKind cursor() const { return cursor_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int frames_presented() const { return frames_presented_; }
    // The last presented frame, tightly packed width() x height().
    const std::vector<std::uint16_t>& last_frame() const { return last_frame_; }
    std::uint16_t PixelAt(int x, int y) const { return last_frame_.at(y * width_ + x); }
    std::uint64_t slept_ms() const { return slept_ms_; }
    int sleep_calls() const { return sleep_calls_; }

  private:
    struct Scripted {
        InputEvent event;
        std::uint32_t at;
    };

    std::uint32_t now_;
    std::deque<Scripted> scripted_;
    std::deque<BoxResult> answers_;
    std::vector<BoxRequest> boxes_;

    std::mutex wake_mutex_;
    std::condition_variable wake_cv_;
    bool woken_ = false;

    bool has_window_ = false;
    bool visible_ = false;
    std::string title_;
    int width_ = 0;
    int height_ = 0;
    int raise_count_ = 0;
    Extent client_;
    int window_x_ = 0;
    int window_y_ = 0;
    int move_count_ = 0;
    std::optional<Bitmap> icon_;
    std::vector<std::string> sound_files_;
    bool sound_file_playing_ = false;
    std::vector<SoundPlay> sound_plays_;
    CursorKind cursor_ = CursorKind::Arrow;
    int frames_presented_ = 0;
    std::vector<std::uint16_t> last_frame_;
    std::uint64_t slept_ms_ = 0;
    int sleep_calls_ = 0;
};

}  // namespace platform
