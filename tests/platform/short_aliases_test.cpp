// The host's short aliases of long names: what fits kept, refused characters replaced.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/host/files/short_aliases.h"

namespace {

// Checks the two steps that turn a long host name into a DOS alias: MakeAliasStem prepares the
// name once, then MakeAlias joins the stem with a number.
std::string Str(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }

TEST(ShortNames, AliasesKeepWhatFitsAndReplaceRefusedCharacters) {
    struct Case {
        const char* hostName;
        uint16_t number;
        const char* alias;
    } cases[] = {
        {"longfilename.txt", 1, "LONGFI~1.TXT"},
        {"longfilename.txt", 12, "LONGF~12.TXT"},
        {"my file.text", 1, "MY_FIL~1.TEX"},
        {"my.long.name.txt", 2, "MY_LON~2.TXT"},
        {".bashrc", 1, "BASHRC~1"},
        {"...", 1, "_~1"},
        {"a+b=c", 3, "A_B_C~3"},
        {"nul.txt", 1, "NUL~1.TXT"},
        {"caf\xC3\xA9.txt", 1, "CAF__~1.TXT"},
    };
    // The number takes its room from the stem, so the part before the dot stays within eight: 1
    // gives LONGFI~1, 12 gives LONGF~12. Replacement goes byte by byte, so the two-byte \xC3\xA9
    // becomes two underscores.
    for (const Case& c : cases) {
        std::string host = c.hostName;
        host::AliasStem stem = host::MakeAliasStem(host.data(), static_cast<uint16_t>(host.size()));
        EXPECT_EQ(Str(host::MakeAlias(stem, c.number)), c.alias) << c.hostName;
    }
}

}  // namespace
