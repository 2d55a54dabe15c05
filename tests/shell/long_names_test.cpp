// Long host names typed in commands: DEL, DIR, COPY and MKDIR reach the entry of exactly
// that long name, or the name DOS cuts it to; never a neighbour that shares the cut.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dir_del_helpers.h"

namespace testsupport {
namespace {

// Sets up a drive on which longname.txt and longname2.txt share the DOS cut LONGNAME.TXT, and
// reads the host folder back as one string. Comparing the whole folder shows damage to a neighbour
// as well as the effect on the named entry.
class LongNamesTest : public FileCommandFixture {
protected:
    // Each case needs this fresh start, since the commands add and delete entries and text left on
    // the screen would disturb the searches. The DOS state is reset after the files are in place.
    void Populate() {
        for (const auto& entry : std::filesystem::directory_iterator(DrivePath()))
            std::filesystem::remove_all(entry.path());
        WriteHostFile("longname.txt", "one");
        WriteHostFile("longname2.txt", "two");
        WriteHostFile("abcdefghij.exe", "exe");
        WriteHostFile("A.TXT", "a");
        WriteHostFile("longfoldername/inner.txt", "in");
        host::ResetDosState();
        host::StartMemoryConsole(80, 25);
    }
    std::string HostNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DrivePath()))
            names.push_back(entry.path().filename().string());
        // The iterator promises no order. Sorting by bytes puts upper case before lower case,
        // which is the order of the expected strings: A.TXT comes before abcdefghij.exe.
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }
};

// An exact long name wins: DEL longname2.txt spares longname.txt. Only without such an entry does
// the cut apply, so DEL longname3.txt removes longname.txt. A new entry is created under the cut
// itself, as longer.text becomes LONGER.TEX.
TEST_F(LongNamesTest, CommandsReachTheLongNamedEntryOrTheCut) {
    const std::string all = "A.TXT abcdefghij.exe longfoldername longname.txt longname2.txt";
    struct Case {
        const char* line;
        std::string hostNames;  // after the command
        const char* shown;      // on the screen, or ""
        const char* notShown;
    } cases[] = {
        {"DEL longname2.txt", "A.TXT abcdefghij.exe longfoldername longname.txt", "", ""},
        {"DEL LONGNAME2.TXT", "A.TXT abcdefghij.exe longfoldername longname.txt", "", ""},
        {"DEL abcdefghij.exe", "A.TXT longfoldername longname.txt longname2.txt", "", "not found"},
        // No entry of that long name: DOS's cut, LONGNAME.TXT.
        {"DEL longname3.txt", "A.TXT abcdefghij.exe longfoldername longname2.txt", "", ""},
        {"DEL abc+defghij.txt", all, "", ""},
        {"DIR longname2.txt", all, "LONGNA~1 TXT", "LONGNAME TXT"},
        {"DIR longfoldername\\", all, "INNER    TXT", ""},
        {"COPY longname2.txt B.TXT", "A.TXT B.TXT abcdefghij.exe longfoldername longname.txt longname2.txt", "", ""},
        {"COPY longfoldername\\inner.txt .", "A.TXT INNER.TXT abcdefghij.exe longfoldername longname.txt longname2.txt", "", ""},
        {"COPY A.TXT longer.text", "A.TXT LONGER.TEX abcdefghij.exe longfoldername longname.txt longname2.txt", "", ""},
        {"MKDIR longdirname", "A.TXT LONGDIRN abcdefghij.exe longfoldername longname.txt longname2.txt", "", ""},
    };
    for (const Case& c : cases) {
        Populate();
        RunLine(c.line);
        EXPECT_EQ(HostNames(), c.hostNames) << c.line;
        std::string screen = Screen();
        if (*c.shown) {
            EXPECT_NE(screen.find(c.shown), std::string::npos) << c.line << "\n" << screen;
        }
        // An empty text means no check. It must be skipped here, because searching for an empty
        // string returns 0 and not npos, which would fail the case.
        if (*c.notShown) {
            EXPECT_EQ(screen.find(c.notShown), std::string::npos) << c.line << "\n" << screen;
        }
    }
    // The folder listing cannot tell which of the two neighbours was copied, but the content can:
    // longname2.txt holds "two", longname.txt "one".
    Populate();
    RunLine("COPY longname2.txt B.TXT");
    EXPECT_EQ(ReadHostFile("B.TXT"), "two");
}

}  // namespace
}  // namespace testsupport
