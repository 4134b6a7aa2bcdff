#pragma once
// Reader of positional layout scripts: values read one after another from the start of the
// text, without keys. Integers are decimal with an optional sign; words (picture names) are
// runs of non-blank bytes; blanks, tabs, carriage returns and line feeds separate them.
// Byte classes are those of the "C" locale, so Big5 bytes are never blanks.
//
// A read that finds no value fails, leaves its target unchanged and makes every later read
// fail too, as the keyed reader does.
#include <cstddef>
#include <string>
#include <string_view>

class PositionalScript {
  public:
    // The loose file at the game path (resolved with platform::ResolvePath). False when it
    // cannot be read.
    bool LoadFile(std::string_view path);
    // A NUL-terminated text (an archive entry); false for null.
    bool LoadText(const char* text);

    PositionalScript& operator>>(int& value);
    PositionalScript& operator>>(std::string& word);
    // The rest of the current line after the blanks (for scripts whose tail is one text per
    // line), without its line end. Fails at the end of the text.
    PositionalScript& ReadLine(std::string& line);

    bool Fail() const { return fail_; }
    explicit operator bool() const { return !fail_; }

  private:
    bool SkipBlanks();

    std::string text_;
    std::size_t pos_ = 0;
    bool fail_ = true;
};
