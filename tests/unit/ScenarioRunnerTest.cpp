// The scenario runner reports the line and the reason of every failure.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless/Scenario.h"

namespace {

// Runs short scenario scripts held as strings and compares each outcome's pass flag, failing line
// and reason with a table. A second test feeds single lines straight to the word splitter and
// checks both the words it returns and the errors it throws. The two tests share no state, and a
// failed row does not stop the rows after it, so one run shows every mismatch.
struct Case {
    const char* what;
    const char* script;
    bool passes;
    int line;
    // Only a part of the message has to match, so the rest of the wording may change freely.
    const char* messageHas;
};

const Case kCases[] = {
    {"the verb label before the Control window exists", "expect front Form31\n# a comment\n\nexpect label \"x\" # no Con yet\n", false, 4,
     "Con is not loaded"},
    {"an unknown step", "expect front Form31\nfrobnicate\n", false, 2, "unknown step frobnicate"},
    {"an unclosed quote", "expect state PlayerName \"abc\n", false, 1, "not closed"},
    {"a box nobody expected, found at the next step", "click Form31.Command6\nexpect front Form31\n", false, 2,
     "was shown but not expected"},
    {"a box nobody expected, found at the end", "click Form31.Command6\nbox \"How to Play\"\n", false, 2,
     "was shown but not expected"},
    {"a box with other text", "click Form31.Command6\nbox \"How to Play\" \"nope\"\n", false, 2, "got box"},
    {"a click on a window that is not loaded", "click Form32.Command1\n", false, 1, "Form32 is not loaded"},
    {"a state field that does not exist", "set Nonsense 1\n", false, 1, "no state field"},
    {"escapes and $TMP in quotes", "set GameDir \"$TMP/a\\\"b\\\\c\\n\"\nexpect state GameDir \"$TMP/a\\\"b\\\\c\\n\"\n",
     true, 0, ""},
    {"a number that is not one", "wait 10ms\n", false, 1, "bad time"},
    {"random values outside [0,1)", "random 0.5 1\n", false, 1, "[0,1)"},
    {"a window's size", "expect Form31 Width 7170\nexpect Form31 Height 5925\n", true, 0, ""},
    {"a sound played as the game goes on", "set SoundOn 1\nset GameDir \"$SOUNDS\"\nclick Form31.Command1\nbox \"How to Play\"\ntype Form32.Text1 \"Ann\"\nclick Form32.Command1\nbox \"Story\"\nbox \"Story\"\nbox \"Story\"\nexpect sound \"sound4.wav\" unwaited\n", true, 0, ""},
    {"a sound expected to be waited for", "set SoundOn 1\nset GameDir \"$SOUNDS\"\nclick Form31.Command1\nbox \"How to Play\"\ntype Form32.Text1 \"Ann\"\nclick Form32.Command1\nbox \"Story\"\nbox \"Story\"\nbox \"Story\"\nexpect sound \"sound4.wav\" waited\n", false, 10,
     "expected sound \"sound4.wav\" waited, got it unwaited"},
    {"a window of another height", "expect Form31 Height 5926\n", false, 1, "expected Form31 Height 5926, got 5925"},
};

TEST(ScenarioRunner, ReportsLineAndReason) {
    for (const Case& c : kCases) {
        ScenarioOutcome r = runScenarioText(c.script);
        EXPECT_EQ(r.passed, c.passes) << c.what << ": " << r.message;
        // Line and reason are compared for failing rows only; the 0 and the empty text in passing
        // rows just fill the fields.
        if (!c.passes) {
            EXPECT_EQ(r.line, c.line) << c.what;
            EXPECT_NE(r.message.find(c.messageHas), std::string::npos) << c.what << ": " << r.message;
        }
    }
}

// The words of a line as the runner and the benchmark's paint clock read
// them: one reader, one set of rules.
TEST(ScenarioRunner, SplitsLinesIntoWords) {
    struct Split {
        const char* line;
        std::vector<std::string> words;
    };
    // Tabs, spaces and a carriage return all separate words. A # opens a comment only where a word
    // would begin, so x#y stays whole, and a quoted empty string still counts as a word. $TMP
    // comes back unreplaced.
    const Split kSplits[] = {
        {"  click\tCon.ComNorth \r", {"click", "Con.ComNorth"}},
        {"type Form30.Text1 \"$TMP/a b.wqz\" # $TMP stays", {"type", "Form30.Text1", "$TMP/a b.wqz"}},
        {"box \"a \\\"b\\\" \\\\ c\\nd\" \"#1\"", {"box", "a \"b\" \\ c\nd", "#1"}},
        {"box \"\" x#y", {"box", "", "x#y"}},
        {"# only a comment", {}},
    };
    for (const Split& s : kSplits) EXPECT_EQ(splitScenarioLine(s.line), s.words) << s.line;

    const std::pair<const char*, const char*> kBroken[] = {
        {"box \"open", "not closed"},
        {"box \"a\\tb\"", "unknown escape \\t"},
        {"box \"a\"b", "text follows a closing quote"},
        {"box \"a\\", "a backslash ends the line"},
    };
    for (const auto& [line, reason] : kBroken) {
        try {
            splitScenarioLine(line);
            // Reached only when the splitter accepted the broken line, since ADD_FAILURE records
            // the failure without throwing.
            ADD_FAILURE() << line << ": no error";
        } catch (const ScenarioSyntaxError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << line << ": " << e.what();
        }
    }
}

}  // namespace
