#pragma once
// Reader of keyed layout scripts (".scp"): lines of a key, an equals sign and values.
//
//   OK_BTN = 10 20 # note     key OK_BTN, value "10 20 # note"
//   # comment                 ignored ("#" or "=" first after leading blanks)
//   + = 30 40                 a further value line of the key line before it
//
// A line ends at a line feed; a carriage return right before it is dropped. Leading
// blanks, tabs and line feeds are skipped. The key runs up to "#", blank, tab, "=" (and,
// in a loose file, a carriage return); the value starts after the "=" and the blanks,
// tabs, "#" and "=" after it, and runs to the end of the line. A later line with the same
// key replaces the earlier one. Lines of any length; byte classes are those of the "C"
// locale, so Big5 bytes are never blanks.
//
// After SelectSection the values of the key are read in order with >>; a read that finds
// no value fails, leaves its target unchanged and makes every later read of the same
// selection fail too. NextValueLine moves on to the next value line of the file.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ScriptReader {
  public:
    // Parses a loose script file (a game path, resolved with platform::ResolvePath). False
    // when the file cannot be read; otherwise true when at least one key was found.
    bool LoadFile(std::string_view path);
    // Parses a NUL-terminated script text (an archive entry). False for null; otherwise as
    // LoadFile. Inside an archive text a carriage return is an ordinary byte.
    bool LoadText(const char* text);
    // Each load replaces what was read before.

    // Selects the key's value and starts reading at its beginning. A missing key clears the
    // selection and only rewinds the reading: the reads that follow give the previously
    // selected value again from its start (or fail when there was none).
    bool SelectSection(std::string_view key);

    // Optional sign and decimal digits after blanks; a value outside 32 bits fails.
    ScriptReader& operator>>(int& value);
    ScriptReader& operator>>(long& value);
    // The next run of non-blank bytes.
    ScriptReader& operator>>(std::string& word);

    // Moves the reading to the value line that follows the selected one in the file (a plus
    // line, or the next keyed line). Without a selection nothing happens; after the last
    // line the selection is cleared and the reads fail.
    void NextValueLine();

    // True once a read of the current selection has failed.
    bool Fail() const { return m_bFail; }
    explicit operator bool() const { return !m_bFail; }

    // Inspection of what was parsed.
    std::size_t KeyCount() const { return m_Keys.size(); }
    std::size_t ValueCount() const { return m_Values.size(); }
    // The value text of the key, or null.
    const std::string* Value(std::string_view key) const;
    // The value lines in file order (keyed and plus lines).
    const std::vector<std::string>& Values() const { return m_Values; }

  private:
    enum class Source { kLooseFile, kArchiveText };

    bool Parse(std::string_view text, Source source);
    void ParseLine(std::string_view line, Source source);
    void Start(std::size_t value_index);
    // Skips blanks; false (and the failed state) when the text is used up.
    bool SkipBlanks();
    bool ReadInteger(long long& value);

    std::map<std::string, std::size_t, std::less<>> m_Keys;  // key -> index into m_Values
    std::vector<std::string> m_Values;
    std::optional<std::size_t> m_nSelected;
    // The reading stream: the text being read, the position in it, the failed state.
    std::string m_strStream;
    std::size_t m_nPos = 0;
    bool m_bFail = false;
};
