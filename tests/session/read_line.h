#pragma once
// The session tests' one way to read a protocol line from its text.
#include <gtest/gtest.h>

#include <string>

#include "session/protocol_line.h"

// The line read from `text`; a text that does not parse fails the test.
inline session::ProtocolLine Read(const std::string& text) {
    session::ProtocolLine line;
    EXPECT_TRUE(line.Parse(text.data(), text.size()));
    return line;
}
