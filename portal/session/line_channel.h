#pragma once
// One TCP connection carrying lines of bytes, each terminated by a NUL, both ways.
#include <netinet/in.h>

#include <string>
#include <string_view>

namespace roredo {

// Longest line, without its NUL.
inline constexpr std::size_t kLineLimit = 4095;

class LineChannel {
  public:
    LineChannel() = default;
    ~LineChannel() { Close(); }
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;

    bool Connect(const sockaddr_in& address);
    // Sends the bytes and a NUL; a line longer than kLineLimit is cut there. False when
    // the connection is gone.
    bool SendLine(std::string_view line);
    // The next line without its NUL (longer lines are cut at kLineLimit, the rest up to
    // the NUL dropped). False when the connection closed or failed.
    bool ReadLine(std::string& out);
    // Ends a ReadLine in progress on another thread; the descriptor stays until Close.
    void Shutdown();
    void Close();

  private:
    int fd_ = -1;
    std::string pending_;
};

}  // namespace roredo
