// The programs as `cmake --install` lays them out under a fresh prefix, run from
// folders of their own: the interpreter finds its installed english.msg only where
// the folder holds neither TRELCMDI.LNG nor english.msg, and the manual pages render.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/message_numbers.h"
#include "tests/support/drive_fixture.h"
#include "tests/support/host_drives.h"
#include "tests/support/shell_command.h"

namespace {

namespace fs = std::filesystem;

// mkdtemp fills in the X's inside `pattern` itself, so the string returned is the real folder
// name. An empty result means the folder could not be made; otherwise the caller has to remove it.
std::string TemporaryFolder(const char* stem) {
    std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : "";
}

// The text of message `number` in a message source text of messages/.
std::string SourceMessage(const std::string& language, int number) {
    // The text is the line after the marker whose count equals `number`. With the lines "#", "a",
    // "#", "b" and number 2, the first marker only raises the count to 1, "a" is passed over, the
    // second makes it 2 and "b" is returned. A file that cannot be opened or has too few markers
    // gives "".
    std::ifstream source(testsupport::SourceDirectory() + "/messages/" + language + ".lng");
    std::string line;
    int markers = 0;
    while (std::getline(source, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "#" && ++markers == number && std::getline(source, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
    }
    return "";
}

class InstalledPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_ = TemporaryFolder("trel-prefix");
        folder_ = TemporaryFolder("trel-folder");
        // A fatal failure here skips the install and the test body, but TearDown still runs.
        ASSERT_FALSE(prefix_.empty() || folder_.empty());
        // The exit status comes back as text at the end of the output, so the log alone shows both
        // the result and the reason for a failure.
        std::string log = testsupport::RunShellCommand("cmake --install '" + testsupport::BinaryDirectory() +
                                                       "' --prefix '" + prefix_ + "' 2>&1; echo status=$?");
        ASSERT_NE(log.find("status=0"), std::string::npos) << log;
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so one folder that cannot be removed does
        // not keep the other from being tried.
        std::error_code ignored;
        fs::remove_all(prefix_, ignored);
        fs::remove_all(folder_, ignored);
    }

    // Runs `program` in the folder with the keys on standard input; the output and
    // a last line "status=N".
    std::string Run(const std::string& program, const std::string& keys = "") const {
        // `keys` is printf's format inside single quotes: a backslash escape is turned into its
        // byte by printf, and a quote or a percent sign would not pass through as itself. The
        // status is that of the program, the last command of the pipe. TREL_DRIVES is unset so
        // that the caller's setting does not reach it.
        return testsupport::RunShellCommand("cd '" + folder_ + "' && printf '" + keys + "' | env -u TREL_DRIVES '" +
                                            program + "' 2>&1; echo status=$?");
    }
    // The unknown command makes the interpreter show a catalogue message, which tells which
    // message file is in use; EXIT then ends the run.
    std::string RunInterpreter(const std::string& program) const { return Run(program, "NOSUCH\\r\\nEXIT\\r\\n"); }
    std::string Installed(const std::string& name) const { return prefix_ + "/bin/" + name; }
    std::string Data(const std::string& name) const { return prefix_ + "/share/trelcmdi/" + name; }
    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a program reads it.
        std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
    }

    std::string prefix_;
    std::string folder_;
};

TEST_F(InstalledPrograms, SpeakInAnEmptyFolderWhereTheBuildTreesInterpreterDoesNot) {
    std::string installed = RunInterpreter(Installed("trelcmdi"));
    EXPECT_NE(installed.find("Using message file: \"english.msg\": Loaded"), std::string::npos) << installed;
    EXPECT_NE(installed.find(SourceMessage("english", message::kBadCommandOrFileName)), std::string::npos) << installed;
    EXPECT_EQ(installed.find("<msg>"), std::string::npos) << installed;
    EXPECT_NE(installed.find("status=0"), std::string::npos) << installed;

    // The folder is still empty, so the two runs differ only in where the program lies.
    std::string buildTree = RunInterpreter(testsupport::BinaryDirectory() + "/trelcmdi");
    EXPECT_NE(buildTree.find("Using message file: \"english.msg\": File not found"), std::string::npos) << buildTree;
}

// A folder that holds either file keeps the start-up rule: its files, never the
// installed ones.
TEST_F(InstalledPrograms, KeepTheFoldersOwnFiles) {
    struct Case {
        const char* what;
        const char* configuration;  // nullptr for none
        bool germanAsEnglish;       // the folder's english.msg holds the German messages
        const char* report;
        const char* language;       // whose message 32 shows; nullptr for "<msg>"
    };
    // The German text under the English name tells the folder's file from the installed one, since
    // both would be reported as "english.msg" loaded.
    const Case cases[] = {
        {"TRELCMDI.LNG naming a missing file", "MISSING.MSG\r\n", false, "\"MISSING.MSG\": File not found", nullptr},
        {"an empty TRELCMDI.LNG", "", false, "\"english.msg\": File not found", nullptr},
        {"english.msg alone", nullptr, true, "\"english.msg\": Loaded", "german"},
        {"both", "english.msg\r\n", true, "\"english.msg\": Loaded", "german"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        // Emptied for each row, or a file from the row before would decide the outcome.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        // An empty string still creates the file; only nullptr leaves it out.
        if (item.configuration != nullptr) Write("TRELCMDI.LNG", item.configuration);
        if (item.germanAsEnglish) fs::copy_file(Data("german.msg"), folder_ + "/english.msg");
        std::string output = RunInterpreter(Installed("trelcmdi"));
        EXPECT_NE(output.find(std::string("Using message file: ") + item.report), std::string::npos) << output;
        std::string shown = item.language != nullptr ? SourceMessage(item.language, message::kBadCommandOrFileName) : "<msg>";
        EXPECT_NE(output.find(shown), std::string::npos) << output;
    }
}

TEST_F(InstalledPrograms, ToolsRunAndTheDataAndDocumentsAreInPlace) {
    // Matching across the line end shows that the syntax line is the last output and that the
    // status is 0.
    EXPECT_NE(Run(Installed("catdump")).find("Syntax: CATDUMP filename.msg filename.lng\nstatus=0"), std::string::npos);
    EXPECT_NE(Run(Installed("catmake")).find("Syntax: CATMAKE filename.lng filename.msg\nstatus=0"), std::string::npos);
    EXPECT_EQ(Run(Installed("setupgo")), "status=0\n");
    for (const char* name : {"english.msg", "german.msg", "english.lng", "german.lng"})
        EXPECT_TRUE(fs::is_regular_file(Data(name))) << name;
    EXPECT_TRUE(fs::is_regular_file(prefix_ + "/share/doc/trelcmdi/README.md"));
}

TEST_F(InstalledPrograms, ManualPagesRenderWithoutWarnings) {
    for (const char* page : {"trelcmdi", "catdump", "catmake", "setupgo"}) {
        SCOPED_TRACE(page);
        std::string installed = prefix_ + "/share/man/man1/" + page + ".1.gz";
        // A fixed width keeps the layout independent of the terminal, and -l reads the given file
        // instead of searching for a page by name.
        std::string shown = testsupport::RunShellCommand("MANWIDTH=80 man -l '" + installed + "' 2>&1");
        std::string upper = page;
        for (char& c : upper) c = static_cast<char>(toupper(c));
        // Searching backwards from position 0 can match only at the start, so a warning printed
        // before the "TRELCMDI(1)" heading fails the test.
        EXPECT_EQ(shown.rfind(upper + "(1)", 0), 0u) << shown;
        EXPECT_NE(shown.find("SYNOPSIS"), std::string::npos) << shown;
        EXPECT_NE(shown.find("EXIT STATUS"), std::string::npos) << shown;
        std::string source = testsupport::SourceDirectory() + "/packaging/man/" + page + ".1";
        // -z suppresses the formatted page and -ww turns on all warnings, so any output is a
        // complaint about the page source.
        EXPECT_EQ(testsupport::RunShellCommand("groff -ww -z -man '" + source + "' 2>&1"), "");
    }
}

}  // namespace
