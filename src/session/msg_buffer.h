#pragma once
// The one text buffer in which every outgoing line (and every chat notice) is formatted,
// one at a time, plus the tokenizers the line readers share.
#include <array>
#include <cstdarg>
#include <cstddef>

namespace session {

class MsgBuffer {
  public:
    // Room for the text and its terminating NUL; a line never reaches this size.
    static constexpr std::size_t kCapacity = 4096;

    MsgBuffer() = default;

    // printf-style. Writes the text at the start of the buffer. A text that does not fit
    // in kCapacity - 1 bytes is refused: the buffer is left empty and marked refused, and
    // false is returned. Outside text always goes through a "%s", never as the format.
    bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // printf-style. Writes the text after the current one. Refused (buffer emptied and
    // marked refused, false) when the whole line would not fit, and also after an earlier
    // refusal until the next successful Format: a line is either complete or not sent.
    bool AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Empties the buffer and clears the refused mark.
    void Clear();
    // Empties the buffer and marks it refused, as a Format that did not fit does: for a
    // line its sender will not build (bad fields). AppendFormat is refused until the next
    // successful Format.
    void Refuse();

    // The current text, NUL-terminated ("" after a refusal).
    const char* Text() const { return m_Text.data(); }
    // Bytes to hand to the session: the text's length plus its terminating NUL.
    int Length() const { return static_cast<int>(m_Length) + 1; }
    // True after a refused Format/AppendFormat (or Refuse) until the next successful Format
    // or Clear.
    bool Refused() const { return m_Refused; }

    // Cuts the caller's own text after its first token. Delimiters before the token are
    // skipped; exactly one delimiter after it is replaced by a NUL. *rest is set to the
    // remainder after that delimiter (which may itself begin with delimiters), or to
    // nullptr when nothing follows. Returns the token, or nullptr when the text holds
    // none (then *rest is nullptr too). Never touches any MsgBuffer's own text.
    static char* SplitFirst(char* text, char** rest, const char* delimiters);

    // Splits the caller's own text in place at runs of delimiters (strtok rules: no empty
    // tokens). Stores at most `capacity` token addresses in `tokens`, in order, and
    // returns how many were stored; text after the last stored token is left uncut.
    static int Split(char* text, char** tokens, int capacity, const char* delimiters);

  private:
    bool Write(std::size_t at, const char* format, std::va_list args)
        __attribute__((format(printf, 3, 0)));

    std::array<char, kCapacity> m_Text{};
    std::size_t m_Length = 0;
    bool m_Refused = false;
};

}  // namespace session
