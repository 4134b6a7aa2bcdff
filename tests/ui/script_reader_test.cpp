/*
 * Checks the script reader's line grammar, its typed reads and its stepping between value lines,
 * mostly through tables of cases. Each table row is loaded once from a file and once from text,
 * and both runs must give the row's expected result. The read and line tests load a script, select
 * a key and then let RunReads turn each extraction into a string, so numbers, words and failures
 * compare in one list. The reader itself holds the current position and the failure state, so the
 * order of selecting, stepping and reading decides what every read sees.
 */
#include "ui/script_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui_test_dir.h"

namespace {

// Every grammar case is run through both LoadFile (a loose file) and LoadText (an archive
// entry's text); they agree unless a case says otherwise.
enum class Via { kFile, kText };

bool Load(ScriptReader& reader, Via via, const std::string& script) {
    if (via == Via::kText) return reader.LoadText(script.c_str());
    // The counter outlives the call, so each file case gets a directory name of its own and cannot
    // pick up a script written for an earlier case.
    static int n = 0;
    const std::string path =
        uitest::FreshDir("script_reader_" + std::to_string(n++)) + "/script.scp";
    uitest::WriteText(path, script);
    return reader.LoadFile(path);
}

using KeyMap = std::map<std::string, std::string>;

// One script with both views of it. A repeated key shows the difference: "K=1", "K=2" leaves one
// key with value 2, but two value lines, 1 and 2. Lines starting with + add to the values only.
struct GrammarCase {
    const char* what;
    std::string script;
    KeyMap keys;                      // the key table afterwards
    std::vector<std::string> values;  // every value line in file order
    // Where an archive text reads differently (a carriage return inside a line).
    const KeyMap* text_keys = nullptr;
};

// Expected keys for the script "K\r=5" when read as text: the carriage return stays part of the
// key. The same bytes read from a file give no key at all.
const KeyMap kCrKeyText = {{"K\r", "5"}};

const std::string kLong(5000, 'x');

// Blanks are dropped before a value but kept after it, so "\t=\t5 6\t" gives "5 6\t"; only the CR
// of a CR LF line end goes. A value that is empty or all blanks makes no entry in either list. The
// Big5 row uses the bytes A0 and 85, which some single-byte locales class as white space, so a
// locale-dependent blank test could cut the name short.
const GrammarCase kGrammar[] = {
    {"value runs to the end, later # included",
     "OK_BTN = 10 20 # note\n",
     {{"OK_BTN", "10 20 # note"}},
     {"10 20 # note"}},
    {"no blanks", "KEY=5\n", {{"KEY", "5"}}, {"5"}},
    {"blanks around =", "KEY   =   5\n", {{"KEY", "5"}}, {"5"}},
    {"tabs and leading blanks", "\t  KEY\t=\t5 6\t\n", {{"KEY", "5 6\t"}}, {"5 6\t"}},
    {"no equals sign", "KEY 5\n", {}, {}},
    {"nothing before =", "= 5\n", {}, {}},
    {"comment after blanks", "   # comment = 3\n", {}, {}},
    {"nothing after =", "KEY=\nK2 =  \t\n", {}, {}},
    {"# and = skipped after =", "KEY = #=# value\n", {{"KEY", "value"}}, {"value"}},
    {"text between key and = skipped", "KEY junk = 7\n", {{"KEY", "7"}}, {"7"}},
    {"key ends at #", "KEY#x = 7\n", {{"KEY", "7"}}, {"7"}},
    {"keys are case-sensitive", "Key=1\nKEY=2\n", {{"Key", "1"}, {"KEY", "2"}}, {"1", "2"}},
    {"second line with a key wins", "K=1\nK=2\n", {{"K", "2"}}, {"1", "2"}},
    {"plus lines follow their key line",
     "LIST=2\n+ = 1 2\n  + = extra\nB=3\n",
     {{"LIST", "2"}, {"B", "3"}},
     {"2", "1 2", "extra", "3"}},
    {"plus line without =", "A=1\n+ extra\n", {{"A", "1"}}, {"1"}},
    {"plus line first", "+ = 9\nA=1\n", {{"A", "1"}}, {"9", "1"}},
    {"empty lines", "\n\nA=1\n\n\n", {{"A", "1"}}, {"1"}},
    {"last line without line feed", "A=1\nB=2", {{"A", "1"}, {"B", "2"}}, {"1", "2"}},
    {"CR LF line ends",
     "A=1 2\r\n+ = 3\r\nB = x\r\n",
     {{"A", "1 2"}, {"B", "x"}},
     {"1 2", "3", "x"}},
    {"only comments", "# one\n  # two\n= three\n", {}, {}},
    {"Big5 bytes are never blanks",
     "NAME=\xA4\xA0\xA4\x85 \xB3\x5C\n",
     {{"NAME", "\xA4\xA0\xA4\x85 \xB3\x5C"}},
     {"\xA4\xA0\xA4\x85 \xB3\x5C"}},
    {"lines of any length", "LONG=" + kLong + "\n", {{"LONG", kLong}}, {kLong}},
    {"carriage return inside a line", "K\r=5\n", {}, {}, &kCrKeyText},
};

// Looks up only the expected keys, so a surplus key does not show here; the KeyCount check beside
// it catches that. A missing key is left out of the result, which makes the maps differ.
KeyMap KeysOf(const ScriptReader& reader, const KeyMap& expected) {
    KeyMap got;
    for (const auto& [key, value] : expected) {
        if (const std::string* v = reader.Value(key)) got[key] = *v;
    }
    return got;
}

TEST(ScriptReaderGrammar, LinesGiveKeysAndValues) {
    for (const GrammarCase& c : kGrammar) {
        for (Via via : {Via::kFile, Via::kText}) {
            SCOPED_TRACE(std::string(c.what) + (via == Via::kFile ? " (file)" : " (text)"));
            const KeyMap& keys = (via == Via::kText && c.text_keys) ? *c.text_keys : c.keys;
            ScriptReader reader;
            // Loading succeeds exactly when at least one key was found: "= 5" has no key and must
            // return false.
            EXPECT_EQ(Load(reader, via, c.script), !keys.empty());
            EXPECT_EQ(reader.KeyCount(), keys.size());
            EXPECT_EQ(KeysOf(reader, keys), keys);
            // The values column describes the file reading only, so it is not compared where the
            // text reading differs.
            if (!(via == Via::kText && c.text_keys)) {
                EXPECT_EQ(reader.Values(), c.values);
            }
        }
    }
}

TEST(ScriptReaderGrammar, MissingSourcesFail) {
    ScriptReader reader;
    EXPECT_FALSE(reader.LoadText(nullptr));
    EXPECT_FALSE(reader.LoadFile(uitest::FreshDir("script_missing") + "/none.scp"));
    EXPECT_FALSE(reader.LoadFile(""));
}

// The last load finds no key and returns false, yet it must still drop B: a failed load does not
// keep the earlier table.
TEST(ScriptReaderGrammar, LoadReplacesWhatWasReadBefore) {
    ScriptReader reader;
    ASSERT_TRUE(reader.LoadText("A=1\n"));
    ASSERT_TRUE(reader.LoadText("B=2\n"));
    EXPECT_EQ(reader.Value("A"), nullptr);
    EXPECT_FALSE(reader.LoadText("# nothing\n"));
    EXPECT_EQ(reader.KeyCount(), 0u);
}

// Reading values: each case selects KEY and reads ints ('i'), longs ('l') or words ('w')
// in order; a read that fails shows "!" (and its target keeps the value it had, checked as
// the sentinel).
struct ReadCase {
    const char* what;
    std::string script;
    // One letter per read, so expected has one entry for each letter.
    std::string reads;
    std::vector<std::string> expected;
};

// A number takes as many characters as fit and leaves the rest: "12ab 3" read as "iwi" gives 12,
// then ab, then 3. A sign must touch its digits, so "- 3" fails. 2147483648 is one above the
// 32-bit maximum and fails, for longs as well, even where the platform's long has 64 bits.
const ReadCase kReads[] = {
    {"integers then a failure at #", "KEY = 10 20 # note\n", "iii", {"10", "20", "!"}},
    {"signs", "KEY = -5 +7 - 3\n", "iii", {"-5", "7", "!"}},
    {"32-bit limits",
     "KEY = 2147483647 -2147483648 2147483648\n",
     "iii",
     {"2147483647", "-2147483648", "!"}},
    {"longs are 32-bit too", "KEY = -2147483648 -2147483649\n", "ll", {"-2147483648", "!"}},
    {"a failure sticks", "KEY = x 5\n", "iwi", {"!", "!", "!"}},
    {"words and numbers",
     "KEY = btn.bmp 3 \xA4\xA4\xA4\xE5 4\n",
     "wiwi",
     {"btn.bmp", "3", "\xA4\xA4\xA4\xE5", "4"}},
    {"a number ends at a non-digit", "KEY = 12ab 3\n", "iwi", {"12", "ab", "3"}},
    {"reading past the end fails", "KEY = 1\n", "iiw", {"1", "!", "!"}},
    {"CR LF values read as if the CR were a blank", "KEY = 1 2\r\n", "ii", {"1", "2"}},
};

// Performs one extraction per letter from wherever the reader stands, so consecutive calls
// continue the same value. A failed read gives "!" if the target kept its sentinel and "changed!"
// if it was overwritten, which matches no expected entry.
std::vector<std::string> RunReads(ScriptReader& reader, const std::string& reads) {
    std::vector<std::string> out;
    for (char r : reads) {
        if (r == 'w') {
            std::string word = "sentinel";
            reader >> word;
            out.push_back(reader.Fail() ? (word == "sentinel" ? "!" : "changed!") : word);
        } else if (r == 'l') {
            // Standard streams store 0 or the nearest limit when a number fails to parse; this
            // reader must leave 4242 in place.
            long v = 4242;
            reader >> v;
            out.push_back(reader.Fail() ? (v == 4242 ? "!" : "changed!") : std::to_string(v));
        } else {
            int v = 4242;
            reader >> v;
            out.push_back(reader.Fail() ? (v == 4242 ? "!" : "changed!") : std::to_string(v));
        }
    }
    return out;
}

TEST(ScriptReaderReads, ValuesReadInOrder) {
    for (const ReadCase& c : kReads) {
        for (Via via : {Via::kFile, Via::kText}) {
            SCOPED_TRACE(std::string(c.what) + (via == Via::kFile ? " (file)" : " (text)"));
            ScriptReader reader;
            ASSERT_TRUE(Load(reader, via, c.script));
            ASSERT_TRUE(reader.SelectSection("KEY"));
            EXPECT_EQ(RunReads(reader, c.reads), c.expected);
        }
    }
}

TEST(ScriptReaderReads, ReadsChain) {
    ScriptReader reader;
    ASSERT_TRUE(reader.LoadText("GROUP = 100 50 300 200\n"));
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(reader.SelectSection("GROUP"));
    reader >> x >> y >> w >> h;
    // The reader converts to true while no read has failed, so this one check covers all four
    // reads of the chain.
    EXPECT_TRUE(reader);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{100, 50, 300, 200}));
}

// The second "i" runs past the end of "1" and sets the sticky failure. Selecting A again must
// clear that as well as rewind, or the last read would give "!".
TEST(ScriptReaderReads, SelectingAgainStartsOver) {
    ScriptReader reader;
    ASSERT_TRUE(reader.LoadText("A = 1\nB = 2\n"));
    ASSERT_TRUE(reader.SelectSection("A"));
    EXPECT_EQ(RunReads(reader, "ii"), (std::vector<std::string>{"1", "!"}));
    ASSERT_TRUE(reader.SelectSection("A"));
    EXPECT_EQ(RunReads(reader, "i"), (std::vector<std::string>{"1"}));
}

TEST(ScriptReaderReads, MissingKeyRewindsThePreviousSelection) {
    ScriptReader reader;
    ASSERT_TRUE(reader.LoadText("A = 1 2\n"));
    EXPECT_FALSE(reader.SelectSection("NONE"));
    EXPECT_EQ(RunReads(reader, "i"), (std::vector<std::string>{"!"})) << "nothing selected yet";

    ASSERT_TRUE(reader.SelectSection("A"));
    EXPECT_EQ(RunReads(reader, "i"), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(reader.SelectSection("NONE"));
    // The 1 was already read before the failed selection, so getting 1 and 2 here shows that the
    // value was rewound; without that the reads would give 2 and "!".
    EXPECT_EQ(RunReads(reader, "ii"), (std::vector<std::string>{"1", "2"}));
    // The selection is cleared, so NextValueLine leaves the reading where it is.
    reader.NextValueLine();
    EXPECT_EQ(RunReads(reader, "i"), (std::vector<std::string>{"!"}));
}

// NextValueLine: each step is "n" (NextValueLine) or a read as above.
struct LineCase {
    const char* what;
    std::string script;
    const char* select;
    // Only the read letters add to expected; an "n" moves the reader and records nothing.
    std::string steps;
    std::vector<std::string> expected;
};

// Stepping does not stop at the next key: after LIST's last plus line it reaches NEXT's 9, so a
// caller has to know how many lines belong to its key. In the equal-texts row the values are 1, x,
// 1, y; B stands on the third, so one step gives y, where a search for the text "1" would stop at
// the first and give x.
const LineCase kLines[] = {
    {"plus lines one by one",
     "LIST = 2\n+ = 1 2\n+ = 3 4\n",
     "LIST",
     "niinii",
     {"1", "2", "3", "4"}},
    {"the next keyed line is taken the same way",
     "LIST = 2\n+ = 1\nNEXT = 9\n",
     "LIST",
     "ninii",
     {"1", "9", "!"}},
    {"past the last line the reads fail", "LIST = 2\n+ = 1\n", "LIST", "nninw", {"!", "!"}},
    {"comments between lines are no lines", "LIST = 2\n# c\n\n+ = 7\n", "LIST", "ni", {"7"}},
    {"moves by position, not by equal texts", "A = 1\n+ = x\nB = 1\n+ = y\n", "B", "nw", {"y"}},
    {"a replaced key moves from its last line", "K = 1\n+ = a\nK = 1\n+ = b\n", "K", "nw", {"b"}},
    {"CR LF plus lines", "LIST = 2\r\n+ = 5 6\r\n", "LIST", "nii", {"5", "6"}},
};

TEST(ScriptReaderLines, NextValueLineWalksTheFile) {
    for (const LineCase& c : kLines) {
        for (Via via : {Via::kFile, Via::kText}) {
            SCOPED_TRACE(std::string(c.what) + (via == Via::kFile ? " (file)" : " (text)"));
            ScriptReader reader;
            ASSERT_TRUE(Load(reader, via, c.script));
            ASSERT_TRUE(reader.SelectSection(c.select));
            std::vector<std::string> got;
            for (char s : c.steps) {
                if (s == 'n') {
                    reader.NextValueLine();
                } else {
                    // Each step is passed as a one-letter string, and the position kept in the
                    // reader joins the steps into one walk.
                    const std::vector<std::string> one = RunReads(reader, std::string(1, s));
                    got.insert(got.end(), one.begin(), one.end());
                }
            }
            EXPECT_EQ(got, c.expected);
        }
    }
}

// Had the call moved onto a value line, the read would give 1 or 3 instead of failing.
TEST(ScriptReaderLines, NextValueLineWithoutSelectionKeepsReading) {
    ScriptReader reader;
    ASSERT_TRUE(reader.LoadText("A = 1 2\n+ = 3\n"));
    reader.NextValueLine();  // nothing selected: nothing happens
    EXPECT_EQ(RunReads(reader, "i"), (std::vector<std::string>{"!"}));
}

}  // namespace
