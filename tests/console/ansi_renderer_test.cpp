// The terminal renderer: only what changed is sent, the cursor follows, colours and
// glyphs, and what it leaves alone of a screen it does not know.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/host/console/ansi_renderer.h"

namespace {

// Checks the exact bytes an AnsiRenderer produces for changes made to a ScreenGrid. Writes go to
// the grid, which reports to the renderer as its listener, and Flush then collects the escape
// sequences for what differs from the last flush. Expectations build on each other within a test,
// because the output depends on the cells, cursor and colour that earlier flushes left on the
// terminal. Start begins again with a fresh grid and renderer.
class AnsiRendererTest : public ::testing::Test {
protected:
    void SetUp() override { Start(true); }
    // The listener is detached first, so neither the reset nor the replacement of the old renderer
    // can reach a renderer that is being destroyed. The new one is attached only once it exists.
    void Start(bool colours) {
        grid_.SetListener(nullptr);
        grid_.Reset(80, 25, 7);
        renderer_ = std::make_unique<host::AnsiRenderer>(grid_, colours);
        grid_.SetListener(renderer_.get());
    }
    void Write(const std::string& bytes) {
        grid_.Write(bytes.data(), bytes.size());
    }
    std::string Flush() {
        std::string out;
        renderer_->Flush(out);
        return out;
    }

    // Declared before renderer_, which is built on it, so the grid outlives the renderer when the
    // fixture is destroyed.
    host::ScreenGrid grid_;
    std::unique_ptr<host::AnsiRenderer> renderer_;
};

TEST_F(AnsiRendererTest, WritesTheTextItsColourAndThenTheCursor) {
    grid_.SetAttribute(0x0A);
    Write("C:\\>");
    // Attribute 0x0A has text colour 10, bright green, sent as 92, and background 0, sent as 40.
    EXPECT_EQ(Flush(), "\x1b[1;1H\x1b[92;40mC:\\>") << "the terminal's cursor is already in place";
    EXPECT_EQ(Flush(), "") << "nothing changed, nothing sent";
}

TEST_F(AnsiRendererTest, ARepeatedWriteOfTheSameCellsSendsNothing) {
    Write("Copying  ");
    Flush();
    size_t total = 0;
    for (int percent = 0; percent < 250000; ++percent) {
        grid_.MoveTo(10, 1);
        Write(" 42%");
        if (percent % 1000 == 0) total += Flush().size();
    }
    // The text starts at column 10 with a blank that is already there, so drawing begins at column
    // 11. Every later round writes the same cells and leaves the cursor in the same place.
    EXPECT_EQ(Flush().size() + total, std::string("\x1b[1;11H42%").size())
        << "only the first flush draws the changed cells";
}

TEST_F(AnsiRendererTest, OnlyChangedCellsAreSent) {
    Write("percent:  10%");
    Flush();
    grid_.MoveTo(11, 1);
    Write("11%");
    // The old digits stand in columns 11 and 12, and only the second one changes. Drawing it
    // leaves the terminal's cursor at column 13, so a move to the grid's column 14 follows.
    EXPECT_EQ(Flush(), "\x1b[1;12H1\x1b[1;14H");
    grid_.MoveTo(10, 1);
    Write("9");
    grid_.MoveTo(12, 1);
    Write("9");
    // Columns 10 and 12 change. Sending the unchanged 1 in column 11 again costs one byte, less
    // than a second cursor sequence.
    EXPECT_EQ(Flush(), "\x1b[1;10H919") << "a short unchanged stretch is sent again";
}

TEST_F(AnsiRendererTest, ColoursMapToAnsiNumbers) {
    struct Case {
        uint8_t attribute;
        const char* sequence;
    };
    // The low four bits are the text colour and the high bits the background. The two numberings
    // swap red and blue: attribute 1 becomes 34 and 4 becomes 31. For 0x1E, text 14 gives 93 and
    // background 1 gives 44.
    const Case cases[] = {
        {0x07, "\x1b[37;40m"}, {0x01, "\x1b[34;40m"}, {0x04, "\x1b[31;40m"}, {0x06, "\x1b[33;40m"},
        {0x0C, "\x1b[91;40m"}, {0x09, "\x1b[94;40m"}, {0x0F, "\x1b[97;40m"}, {0x08, "\x1b[90;40m"},
        {0x1E, "\x1b[93;44m"}, {0x47, "\x1b[37;41m"}, {0x30, "\x1b[30;46m"},
    };
    for (const Case& c : cases) {
        Start(true);
        grid_.SetAttribute(c.attribute);
        Write("x");
        EXPECT_EQ(Flush(), std::string("\x1b[1;1H") + c.sequence + "x") << int(c.attribute);
    }
}

TEST_F(AnsiRendererTest, NoColourModeSendsNoColours) {
    Start(false);
    grid_.SetAttribute(0x1C);
    Write("ab");
    EXPECT_EQ(Flush(), "\x1b[1;1Hab");
}

TEST_F(AnsiRendererTest, ControlBytesAreDrawnAsGlyphsNeverSent) {
    // The explicit length keeps the NUL inside the string. Each of the four bytes must occupy a
    // cell, the NUL as a blank.
    Write(std::string("\x1b\t\x00\x9b", 4));
    std::string out = Flush();
    EXPECT_EQ(out, "\x1b[1;1H\x1b[37;40m←○ ¢");
}

TEST_F(AnsiRendererTest, UnknownScreenContentStaysUntilWrittenOver) {
    grid_.MoveTo(1, 10);
    renderer_->ForgetScreen();
    EXPECT_EQ(Flush(), "\x1b[10;1H") << "start-up draws nothing but the cursor";
    Write("ab");
    EXPECT_EQ(Flush(), "\x1b[37;40mab") << "the rest of the row is left as it was";
    grid_.MoveTo(1, 10);
    Write("ab");
    EXPECT_EQ(Flush(), "") << "once drawn, the cells are known";
    grid_.MoveTo(1, 12);
    Write(" ");
    // The erase sequence does not move the terminal's cursor, so a move to column 2 has to follow
    // it.
    EXPECT_EQ(Flush(), "\x1b[12;1H\x1b[K\x1b[12;2H") << "a blank written over unknown content is drawn";
}

TEST_F(AnsiRendererTest, ClearingErasesEachRowInOneSequence) {
    Write("text");
    Flush();
    grid_.SetAttribute(0x17);
    grid_.Clear();
    std::string out = Flush();
    EXPECT_EQ(out.find("text"), std::string::npos);
    EXPECT_NE(out.find("\x1b[1;1H\x1b[37;44m\x1b[K"), std::string::npos);
    EXPECT_NE(out.find("\x1b[25;1H\x1b[K"), std::string::npos);
    // A row costs at most 10 bytes here, 7 for the move and 3 for the erase. Twelve per row leaves
    // room for the single colour sequence and the last cursor move.
    EXPECT_LT(out.size(), 25u * 12);
}

TEST_F(AnsiRendererTest, ScrollingUsesLineFeedsOnTheLastRow) {
    grid_.MoveTo(1, 25);
    Write("last");
    Flush();
    Write("\r\n");
    EXPECT_EQ(Flush(), "\x1b[25;1H\n\x1b[K") << "the text moves with the terminal's own scroll";
    EXPECT_EQ(Flush(), "");
}

TEST_F(AnsiRendererTest, ManyScrollsBetweenFlushesCostAtMostAScreen) {
    for (int line = 0; line < 5000; ++line) Write("a line of a long listing\r\n");
    std::string out = Flush();
    // The 5000 line feeds alone would exceed this limit of 1500 bytes, so pending scrolls have to
    // collapse into one redraw.
    EXPECT_LT(out.size(), 25u * 60);
    EXPECT_EQ(Flush(), "");
}

// Rows the grid never drew (a program's output, what was there at the start) are the
// terminal's: a resize redraws only the grid's own rows, where the terminal moved them.
TEST_F(AnsiRendererTest, AResizeRedrawsTheGridsRowsAndLeavesTheTerminalsOwn) {
    struct Case {
        int shift;
        std::string keptRow;  // where the grid's row is drawn again
    };
    const Case cases[] = {{0, "\x1b[3;1H"}, {2, "\x1b[5;1H"}, {-2, "\x1b[1;1H"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        Start(true);
        grid_.MoveTo(1, 3);
        Write("kept");
        Flush();
        grid_.Resize(40, 10, c.shift);
        // The renderer gets the same shift as the grid, after the grid has its new size. With a
        // shift of 2, row 3 is expected at row 5.
        renderer_->ScreenResized(c.shift);
        std::string out = Flush();
        EXPECT_EQ(out.find("\x1b[2J"), std::string::npos) << "nothing is cleared";
        EXPECT_NE(out.find(c.keptRow + "kept"), std::string::npos) << out;
        // Drawing another row from column 1 would need a move ending in ;1H after the text.
        EXPECT_EQ(out.find(";1H", out.find("kept")), std::string::npos) << "no other row is drawn: " << ::testing::PrintToString(out);
        EXPECT_EQ(Flush(), "");
    }
}

// A terminal that shrinks keeps the rows around its cursor: the line being typed stays
// under the cursor, whatever was above it goes.
TEST_F(AnsiRendererTest, AShorterScreenKeepsTheRowsUpToTheCursor) {
    for (int row = 1; row <= 22; ++row) Write("row " + std::to_string(row) + "\r\n");
    Write("C:\\>");
    // The prompt is on row 23, so three rows go from the top: row 4 becomes row 1 and the cursor
    // moves to row 20.
    grid_.Resize(40, 20);
    auto rowText = [this](uint8_t row) {
        std::string text;
        for (uint8_t column = 1; column <= grid_.Columns(); ++column) text += static_cast<char>(grid_.At(column, row).character);
        // On a blank row the search gives npos, and adding 1 wraps to 0, which yields an empty
        // string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(grid_.CursorRow(), 20);
    EXPECT_EQ(grid_.CursorColumn(), 5);
    EXPECT_EQ(rowText(20), "C:\\>");
    EXPECT_EQ(rowText(1), "row 4");
    grid_.Resize(80, 25);
    EXPECT_EQ(grid_.CursorRow(), 20) << "a taller screen moves nothing";
    EXPECT_EQ(rowText(1), "row 4");
}

}  // namespace
