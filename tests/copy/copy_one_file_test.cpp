// One file's copy: sizes and blocks, the free-space test, attributes carried over and
// the destinations that cannot be created.
#include <filesystem>
#include <string>

#include "tests/copy/copy_fixture.h"

namespace testsupport {
namespace {

// Copies a single source under varying sizes, drive limits and attributes, and checks the row, the
// destination's bytes and the attributes on both sides. Pattern supplies contents in which a
// misplaced block shows up. The loops reuse the same file names, so what one round leaves behind,
// such as a full drive or a read-only file, has to be cleared before the next.
class CopyOneFileTest : public CopyFixture {
protected:
    // Multiples of 7 alone repeat after 256 bytes, which would make all 4096-byte blocks alike.
    // Adding i / 4096 shifts each block by one: byte 0 is 0, byte 4096 is 1. A lost, repeated or
    // swapped block therefore changes the comparison.
    static std::string Pattern(size_t size) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
        return bytes;
    }
};

TEST_F(CopyOneFileTest, EverySizeArrivesWholeAndTheRowEndsWithItsIndent) {
    // The sizes cover the empty file, both sides of 100 bytes, and exactly one 4096-byte block
    // against one byte more.
    for (size_t size : {0u, 1u, 99u, 100u, 4096u, 4097u, 1000000u}) {
        host::StartMemoryConsole(80, 25);
        std::string bytes = Pattern(size);
        WriteHostFile("SOURCE.DAT", bytes);
        RunLine("COPY SOURCE.DAT COPY.DAT");
        EXPECT_TRUE(ShowsCopiedRow(1, "SOURCE.DAT")) << size;
        EXPECT_EQ(ReadHostFile("COPY.DAT"), bytes) << size;
        EXPECT_EQ(Attributes("COPY.DAT"), platform::kArchive) << size;
    }
}

struct SpaceCase {
    size_t existingDestination;  // bytes of a destination already there, 0 for none
    size_t source;
    std::string shortfall;  // "" when the copy fits
};

// The room for a copy is the free space plus the size of the file it replaces. With 300 of 1000
// bytes taken, 700 are free and 300 come back, so 1000 bytes fit and 1001 are short by 1. The
// message gives the shortfall with a dot between thousands: 2234 - 1000 is "1.234".
TEST_F(CopyOneFileTest, FreeSpaceCountsWhatTheReplacedDestinationGivesBack) {
    AddDrive('D', ",size=1000");
    const SpaceCase cases[] = {
        {0, 1000, ""}, {0, 1001, "1"}, {0, 2234, "1.234"}, {300, 1000, ""}, {300, 1001, "1"},
    };
    for (const SpaceCase& c : cases) {
        host::StartMemoryConsole(80, 25);
        std::string old(c.existingDestination, 'o');
        if (c.existingDestination > 0) WriteHostFile("X.DAT", old, 'D');
        WriteHostFile("S.DAT", Pattern(c.source));
        RunLine("COPY S.DAT D:\\X.DAT");
        std::string label = std::to_string(c.existingDestination) + "+" + std::to_string(c.source);
        if (c.shortfall.empty()) {
            EXPECT_TRUE(ShowsCopiedRow(1, "S.DAT")) << label;
            EXPECT_EQ(ReadHostFile("X.DAT", 'D'), Pattern(c.source)) << label;
        } else {
            EXPECT_TRUE(ShowsFailedRow(1, "S.DAT", 4, c.shortfall)) << label;
            // Nothing is touched before the test: an old destination keeps its contents.
            EXPECT_EQ(HostFileExists("X.DAT", 'D'), c.existingDestination > 0) << label;
            if (c.existingDestination > 0) {
                EXPECT_EQ(ReadHostFile("X.DAT", 'D'), old) << label;
            }
        }
        EXPECT_EQ(ReadHostFile("S.DAT"), Pattern(c.source)) << label;
        // The next case counts on an empty drive D. Removing a file that a refused copy never
        // created is no error.
        std::filesystem::remove(HostPath("X.DAT", 'D'));
    }
}

TEST_F(CopyOneFileTest, TheCopyTakesTheSourcesAttributesAndTheSourceKeepsThem) {
    const uint8_t cases[] = {platform::kReadOnly | platform::kArchive, platform::kHidden | platform::kSystem,
                             platform::kArchive};
    for (uint8_t attributes : cases) {
        WriteHostFile("SOURCE.TXT", "s");
        // The read-only bit is held back here and set last through MakeReadOnly.
        SetDosAttributes("SOURCE.TXT", attributes & ~platform::kReadOnly);
        if (attributes & platform::kReadOnly) MakeReadOnly("SOURCE.TXT");
        WriteHostFile("HIDDEN.TXT", "old");
        SetDosAttributes("HIDDEN.TXT", platform::kHidden | platform::kSystem);
        RunLine("COPY SOURCE.TXT HIDDEN.TXT");
        EXPECT_EQ(ReadHostFile("HIDDEN.TXT"), "s") << int(attributes);
        // The old destination's attributes are replaced, not merged: in the last case hidden and
        // system vanish and archive alone remains.
        EXPECT_EQ(Attributes("HIDDEN.TXT"), attributes) << int(attributes);
        EXPECT_EQ(Attributes("SOURCE.TXT"), attributes) << int(attributes);
        // The first case leaves both files read-only; resetting them lets the next round write
        // them again.
        platform::SetAttributes("SOURCE.TXT", platform::kArchive);
        platform::SetAttributes("HIDDEN.TXT", platform::kArchive);
    }
}

// The read-only attribute passes to the copy but does not protect the source from being erased by
// MOVE.
TEST_F(CopyOneFileTest, MoveOfAReadOnlySourceLeavesAReadOnlyCopy) {
    WriteHostFile("RO.TXT", "r");
    MakeReadOnly("RO.TXT");
    RunLine("MOVE RO.TXT NEW.TXT");
    EXPECT_TRUE(ShowsCopiedRow(1, "RO.TXT"));
    EXPECT_FALSE(HostFileExists("RO.TXT"));
    EXPECT_EQ(ReadHostFile("NEW.TXT"), "r");
    EXPECT_EQ(Attributes("NEW.TXT"), platform::kReadOnly | platform::kArchive);
}

// kUnableToCopyFile comes first, on a drive with room and on one without (where the
// space test alone would say kNotEnoughDiskSpace).
TEST_F(CopyOneFileTest, DestinationThatCannotBeCreatedGivesUnableToCopyAndChangesNothing) {
    // The 100-byte source can never fit on this 20-byte drive, so D would also fail the space
    // test; message 3 there proves which test comes first.
    AddDrive('D', ",size=20");
    WriteHostFile("A.TXT", std::string(100, 'a'));
    SetDosAttributes("A.TXT", platform::kHidden | platform::kArchive);
    for (char drive : {'C', 'D'}) {
        // Two obstacles carry the source's own name: a read-only file in LOCKED and a directory in
        // FOLDER. Both destination folders exist, so the failure belongs to the file and appears
        // in its row.
        WriteHostFile("LOCKED/A.TXT", "locked", drive);
        MakeReadOnly("LOCKED/A.TXT", drive);
        MakeHostDirectory("FOLDER/A.TXT", drive);
        for (std::string folder : {"LOCKED", "FOLDER"}) {
            std::string destination = std::string(1, drive) + ":\\" + folder;
            host::StartMemoryConsole(80, 25);
            RunLine("MOVE A.TXT " + destination);
            EXPECT_TRUE(ShowsFailedRow(1, "A.TXT", 3, "A.TXT")) << destination;
        }
        EXPECT_EQ(ReadHostFile("LOCKED/A.TXT", drive), "locked");
        EXPECT_TRUE(std::filesystem::is_directory(HostPath("FOLDER/A.TXT", drive)));
    }
    EXPECT_EQ(ReadHostFile("A.TXT"), std::string(100, 'a'));
    // The hidden attribute is still there, so the failed MOVE attempts left no changed attributes
    // on the source.
    EXPECT_EQ(Attributes("A.TXT"), platform::kHidden | platform::kArchive);
}

}  // namespace
}  // namespace testsupport
