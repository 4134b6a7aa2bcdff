/*
 * Parses an avatar item's frame script and steps through it, one state past the last frame being
 * the rest.
 */
#include "panels/frame_sequence.h"

#include "panels/decimal_text.h"
#include "platform/shared_random.h"

void CFrameSequence::Parse(std::string_view text) {
    // "3,200,4,150," gives frames 3 and 4 with delays 200 and 150; without the last comma the
    // second pair is lost.
    for (;;) {
        const std::size_t frame_end = text.find(',');
        if (frame_end == std::string_view::npos) return;
        const std::size_t delay_end = text.find(',', frame_end + 1);
        if (delay_end == std::string_view::npos) return;
        m_Frames.push_back(panels::DecimalOrZero(text.substr(0, frame_end)));
        m_Delays.push_back(
            panels::DecimalOrZero(text.substr(frame_end + 1, delay_end - frame_end - 1)));
        text.remove_prefix(delay_end + 1);
    }
}

void CFrameSequence::Next() {
    const int n = Size();
    if (n == 0) return;
    m_nIndex = m_nIndex + 1 <= n ? m_nIndex + 1 : 0;
}

int CFrameSequence::GetFrame() const {
    // Both the start (-1) and the rest (n) show frame 0.
    if (m_nIndex < 0 || m_nIndex >= Size()) return 0;
    return m_Frames[m_nIndex];
}

int CFrameSequence::GetDelay() const {
    if (m_nIndex < 0 || m_Delays.empty()) return kIdleDelay;
    // Drawn anew on each call, so a caller must keep the value for the whole rest.
    if (m_nIndex >= static_cast<int>(m_Delays.size()))
        return (platform::SharedRandomBelow(10) + 1) * 1000;
    return m_Delays[m_nIndex];
}
