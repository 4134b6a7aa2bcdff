#pragma once
// The frame's one-byte flags: every m_f... member is one, and all start off.
#include <cstdint>

namespace shell {

class SwitchFlag {
  public:
    void on() { value_ = 1; }
    void off() { value_ = 0; }
    bool be_on() const { return value_ != 0; }

  private:
    std::uint8_t value_ = 0;
};

}  // namespace shell
