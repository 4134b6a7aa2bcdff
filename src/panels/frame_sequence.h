#pragma once
// The frames of an animated avatar item: pairs "frame,delay," played in order, then a rest
// on frame 0 for 1 to 10 seconds, then again.
#include <string_view>
#include <vector>

class CFrameSequence {
  public:
    // The delay before the first step and without frames.
    static constexpr int kIdleDelay = 100000;

    CFrameSequence() = default;
    virtual ~CFrameSequence() = default;

    // Appends the pairs of the text; a pair cut short by the end of the text is dropped.
    void Parse(std::string_view text);
    // -1 -> 0 -> ... -> n-1 -> n (rest) -> 0 ...; nothing without frames.
    void Next();
    int GetFrame() const;
    // At rest a random 1000..10000 ms in whole seconds.
    int GetDelay() const;

    int Index() const { return m_nIndex; }
    int Size() const { return static_cast<int>(m_Frames.size()); }

  private:
    std::vector<int> m_Frames;
    std::vector<int> m_Delays;
    int m_nIndex = -1;
};
