// Plain rows for standard output that is no terminal: when a row is written, when it
// is written again, and what the end and a cleared screen write.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/host/console/plain_renderer.h"

namespace {

// Checks the plain text a PlainRenderer writes for a grid of 20 columns and 4 rows. Writes and
// cursor moves go to the grid, which notifies the renderer as its listener; rows that are due
// gather there until Output takes them, so each Output shows what was added since the one before.
class PlainRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid_.Reset(20, 4, 7);
        grid_.SetListener(&renderer_);
    }
    void Write(const std::string& bytes) {
        grid_.Write(bytes.data(), bytes.size());
    }
    std::string Output() {
        std::string out;
        renderer_.TakeOutput(out);
        return out;
    }

    // Must stay declared before renderer_, whose initializer uses it.
    host::ScreenGrid grid_;
    host::PlainRenderer renderer_{grid_};
};

TEST_F(PlainRendererTest, ARowIsWrittenWhenTheCursorLeavesItDownward) {
    Write("C:\\>dir   ");
    EXPECT_EQ(Output(), "") << "the cursor is still on the row";
    Write("\r\n");
    EXPECT_EQ(Output(), "C:\\>dir\n") << "trailing blanks are removed";
    Write("\r\n");
    EXPECT_EQ(Output(), "\n") << "an empty line is a line";
    // Twenty characters fill the row and wrap the cursor, so that row is written while the x stays
    // pending on the next one.
    Write(std::string(20, 'w') + "x");
    EXPECT_EQ(Output(), std::string(20, 'w') + "\n") << "a wrap leaves the row";
}

TEST_F(PlainRendererTest, ScrollingWritesTheLastRowOnce) {
    // Six lines on four rows scroll twice. A row that has moved up must not be written again, and
    // the 6 waits because the cursor is still on its row.
    Write("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    EXPECT_EQ(Output(), "1\n2\n3\n4\n5\n");
    renderer_.FinishCursorRow();
    EXPECT_EQ(Output(), "6\n");
}

TEST_F(PlainRendererTest, ARowChangedAfterItWasWrittenIsWrittenAgainWhenLeft) {
    Write("Press a key\r\nentry");
    grid_.MoveTo(1, 1);
    Write("Press a key");
    grid_.MoveTo(1, 2);
    EXPECT_EQ(Output(), "Press a key\n") << "the same text again is no change";
    grid_.MoveTo(1, 1);
    grid_.ClearToEndOfRow();
    Write("file.txt");
    // Going from row 1 to row 3 also passes row 2, whose text was still pending because the cursor
    // had left it upward.
    grid_.MoveTo(1, 3);
    EXPECT_EQ(Output(), "file.txt\nentry\n");
}

TEST_F(PlainRendererTest, ColoursAloneAreNoChange) {
    Write("abc\r\n");
    Output();
    grid_.MoveTo(1, 1);
    grid_.SetAttribute(0x1E);
    Write("abc\r\n");
    EXPECT_EQ(Output(), "");
}

TEST_F(PlainRendererTest, TheEndWritesTheCursorsRowOnlyWhenItHoldsSomethingNew) {
    renderer_.FinishCursorRow();
    EXPECT_EQ(Output(), "");
    Write("C:\\>");
    renderer_.FinishCursorRow();
    renderer_.FinishCursorRow();
    EXPECT_EQ(Output(), "C:\\>\n");
}

TEST_F(PlainRendererTest, ClearingWritesPendingTextButNoBlankRows) {
    Write("done\r\n\r\nC:\\>echo");
    EXPECT_EQ(Output(), "done\n\n");
    grid_.Clear();
    EXPECT_EQ(Output(), "C:\\>echo\n");
    Write("\r\n");
    EXPECT_EQ(Output(), "\n") << "after clearing, rows are new again";
}

TEST_F(PlainRendererTest, RowsAreUtf8GlyphsWithBlankNuls) {
    // The length of 8 keeps the NULs: the one before x becomes a blank, and the two at the end are
    // trimmed like trailing blanks.
    Write(std::string("\x01\xc9\xcd\x1b\0x\0\0", 8));
    renderer_.FinishCursorRow();
    EXPECT_EQ(Output(), "☺╔═← x\n");
}

}  // namespace
