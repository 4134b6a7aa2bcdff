#pragma once
// The countdown of whole seconds that ends the score, result and card-exchange dialogs.
// It does not run by itself: the frame passes the tick (milliseconds, 32 bits) from its
// timer, reads the seconds left and ends the dialog's phase at 0. A label that was never
// created (its dialog failed to load) is skipped; the count runs on without it.
#include <cstdint>

class MyLabel;

// The score dialogs count down from 30 seconds after a score message; after a restored one
// from 29 less the seconds already gone, those taken as 0..29.
inline constexpr int kScoreSeconds = 30;
inline constexpr int ScoreSecondsAfter(int elapsed) {
    return 29 - (elapsed < 0 ? 0 : elapsed > 29 ? 29 : elapsed);
}

class DialogCountDown {
  public:
    explicit DialogCountDown(MyLabel* label = nullptr) : m_pLabel(label) {}

    // Start and shown value := seconds modulo 65536; the label shows it.
    void Start(int seconds, std::uint32_t now);
    // Seconds left from the start (unsigned tick difference, whole seconds); at 0 the count
    // stops. True exactly when the shown number changed, the change to 0 included.
    bool Update(std::uint32_t now);
    int Get() const { return m_nShown; }
    bool IsRunning() const { return m_bRunning; }

  private:
    void Show();

    MyLabel* m_pLabel;
    int m_nStart = 0;
    int m_nShown = 0;
    std::uint32_t m_nStartTime = 0;
    bool m_bRunning = false;
};
