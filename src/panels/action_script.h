#pragma once
// A medal's animation script: a header "w,h,a,b" (frame width and height), a blank, then
// blocks "{mask,loop v v v ...}". Values: below 0 nothing, 0..49 a frame, 50 and more a
// delay in ms, 1000000 + n a delay drawn from 0..n-1 each time it is read.
#include <array>
#include <memory>
#include <string>
#include <string_view>

class CActionScript {
  public:
    static constexpr int kMaxRows = 8;
    static constexpr int kMaxValues = 64;
    static constexpr int kDelayFrom = 50;
    static constexpr int kRandomBase = 1000000;

    CActionScript() = default;
    virtual ~CActionScript() = default;

    void SetText(std::string_view text);
    void Parse();
    // The first row whose mask shares a bit with `mask`; -1 when none.
    int FindRow(int mask) const;
    // -1 no such row or value (or a negative one), 1 a delay, 0 a frame.
    int IsOn(int row, int index) const;
    // -1 as for IsOn; the value, or a random delay for 1000000 + n (0 for n = 0).
    int GetValue(int row, int index) const;
    // Rows 0..7 only; at most 64 values are kept.
    void SetRow(int index, int mask, int loop, int count, const int* values);

    int FrameWidth() const { return m_Header[0]; }
    int FrameHeight() const { return m_Header[1]; }
    int RowCount() const { return m_nRowCount; }
    // Values of a row; 0 for a row that does not exist.
    int ValueCount(int row) const;

  private:
    struct Row {
        int mask = 0;
        int loop = 0;
        int count = 0;
        std::array<int, kMaxValues> values{};
    };
    // The stored value at (row, index) or -1 when there is none.
    int RawValue(int row, int index) const;
    void AddRow(std::string_view body);

    std::string m_Text;
    std::array<int, 4> m_Header{};
    int m_nRowCount = 0;
    std::array<std::unique_ptr<Row>, kMaxRows> m_Rows;
};
