#pragma once
// The one-byte flag type of the table's flags (the m_f... members): on(), off(), be_on().

namespace session {

class SwitchFlag {
  public:
    constexpr SwitchFlag() = default;
    // A flag that starts on; every other flag starts off.
    constexpr explicit SwitchFlag(bool start_on) : m_Value(start_on ? 1 : 0) {}

    constexpr void on() { m_Value = 1; }
    constexpr void off() { m_Value = 0; }
    constexpr bool be_on() const { return m_Value != 0; }

  private:
    unsigned char m_Value = 0;
};

}  // namespace session
