/*
 * Runs catmake as a program on message source text and compares the message file byte for byte,
 * including the bytes behind each text. Those bytes depend on earlier lines, because catmake reads
 * all lines of a run into one buffer, and RecordOver builds the records expected from that. The
 * round trip tests feed catdump's output to catmake and compare only lengths and texts, since the
 * bytes behind the texts are not carried through the source text.
 */
#include <string>
#include <vector>

#include "tests/support/tool_test_fixture.h"

namespace {

using testsupport::MessageRecordBytes;

class CatmakeTest : public testsupport::ToolTest {
protected:
    // Makes IN.LNG from `source` and returns the message file catmake wrote.
    std::string Make(const std::string& source) {
        WriteHostFile("IN.LNG", source);
        testsupport::ToolRun run = Run("catmake", {"in.lng", "out.msg"});
        EXPECT_EQ(run.exitCode, 0);
        ExpectOutput(run, "CATMAKE", {"Done."});
        // Calls within one test reuse OUT.MSG, so an expected result shorter than the previous one
        // also shows that the old file was emptied.
        return ReadHostFile("OUT.MSG");
    }
};

// A record whose filler is the rest of an earlier, longer line.
std::string RecordOver(const std::string& text, const std::string& earlier) {
    std::string record = MessageRecordBytes(earlier);
    // Only the length byte and the first text.size() characters change, so the record keeps its
    // size. RecordOver("Hi", "A long first text") has length 2 and holds "Hi" followed by "long
    // first text".
    record[0] = static_cast<char>(text.size());
    record.replace(1, text.size(), text);
    return record;
}

TEST_F(CatmakeTest, FewerThanTwoNamesGiveTheUsageLine) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"english"}}) {
        testsupport::ToolRun run = Run("catmake", arguments);
        EXPECT_EQ(run.exitCode, 0);
        ExpectOutput(run, "CATMAKE", {"Syntax: CATMAKE filename.lng filename.msg"});
    }
}

TEST_F(CatmakeTest, MarkerLinesAnnounceTheTexts) {
    struct Case {
        const char* what;
        std::string source;
        std::string records;
    };
    const std::string longLine(300, 'L');
    // Marker lines pass through the buffer too. In "marker as last line" the buffer goes from
    // "Text" to "#ext", and the read at the end of the input then sets only the length to 0. In
    // "two markers in a row" the second "#" is itself the text; "after" is then ignored but stays
    // in the buffer, and "#" followed by "next" leaves "nextr" with length 4.
    const Case cases[] = {
        {"no marker", "notes only\r\nmore\r\n", ""},
        {"two messages", "#\r\nHello\r\n#\r\nWorld\r\n", MessageRecordBytes("Hello") + MessageRecordBytes("World")},
        {"filler from an earlier line", "#\r\nA long first text\r\n#\r\nHi\r\n",
         MessageRecordBytes("A long first text") + RecordOver("Hi", "A long first text")},
        {"marker as last line", "#\r\nText\r\n#", MessageRecordBytes("Text") + RecordOver("", "#ext")},
        {"marker with blanks is a note", "# \r\n #\r\nignored\r\n", ""},
        {"two markers in a row", "#\r\n#\r\nafter\r\n#\r\nnext\r\n",
         RecordOver("#", "") + RecordOver("next", "after")},
        {"long line cut at 255", "#\r\n" + longLine + "\r\n", MessageRecordBytes(longLine.substr(0, 255))},
        {"line feeds alone", "#\nHello\n#\nWorld\n", ""},
        {"line feed inside a text", "#\r\na\nb\r\n", MessageRecordBytes("a\nb")},
        {"Ctrl+Z ends the input", "#\r\nOne\r\n\x1a#\r\nTwo\r\n", MessageRecordBytes("One")},
        {"empty text", "#\r\n\r\n", RecordOver("", "#")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is a new run of catmake, so its buffer starts out as zero bytes and nothing
        // carries over from the case before.
        std::string made = Make(c.source);
        EXPECT_EQ(made.size(), c.records.size());
        // The plain comparison keeps raw record bytes out of the failure message; the size check
        // and the trace name identify the case.
        EXPECT_TRUE(made == c.records);
    }
}

TEST_F(CatmakeTest, DefaultExtensionsOnlyForNamesWithoutAnyDot) {
    WriteHostFile("ENGLISH.LNG", "#\r\none\r\n");
    ExpectOutput(Run("catmake", {"english", "english"}), "CATMAKE", {"Done."});
    EXPECT_EQ(ReadHostFile("ENGLISH.MSG"), MessageRecordBytes("one"));

    MakeHostDirectory("SUB");
    WriteHostFile("DATA", "#\r\ntwo\r\n");
    // The dot in "..\out" counts as well, so the result is OUT without an extension, in the parent
    // of SUB.
    ExpectOutput(Run("catmake", {"..\\data", "..\\out"}, "SUB"), "CATMAKE", {"Done."});
    EXPECT_EQ(ReadHostFile("OUT"), MessageRecordBytes("two"));
}

TEST_F(CatmakeTest, FailuresToOpenOrCreate) {
    WriteHostFile("IN.LNG", "#\r\nx\r\n");
    WriteHostFile("OUT.MSG", "keep");
    MakeHostDirectory("TAKEN.MSG");
    struct Case {
        std::vector<std::string> arguments;
        const char* line;
    };
    // The first two cases fail on the input, the next two on creating the output, and the last two
    // name the input itself as the output.
    const Case cases[] = {
        {{"missing.lng", "out.msg"}, "Cannot open file."},
        {{"NODIR\\in.lng", "out.msg"}, "Cannot open file."},
        {{"in.lng", "taken.msg"}, "Cannot write file."},
        {{"in.lng", "NODIR\\out.msg"}, "Cannot write file."},
        {{"in.lng", "IN.LNG"}, "Cannot write file."},
        {{"in.lng", "C:\\.\\in.lng"}, "Cannot write file."},
    };
    for (const Case& c : cases) {
        testsupport::ToolRun run = Run("catmake", c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments[1];
        ExpectOutput(run, "CATMAKE", {c.line});
    }
    // OUT.MSG proves that a failed input leaves the output untouched, and IN.LNG that the refused
    // self-conversions did not empty it.
    EXPECT_EQ(ReadHostFile("OUT.MSG"), "keep");
    EXPECT_EQ(ReadHostFile("IN.LNG"), "#\r\nx\r\n");
}

TEST_F(CatmakeTest, RoundTripKeepsEveryTextAndItsNumber) {
    // The text "#" survives because the line after a marker is taken as text without a look at its
    // content. Explicit sizes keep the zero byte in the last text. A text with Ctrl+Z has no place
    // here, as that character ends catmake's input.
    std::vector<std::string> texts = {"plain", "", "with $ and $$", std::string("lf\ninside", 9),
                                      std::string(255, '\xdb'), "#", std::string("\x00\x01\xff", 3)};
    std::string records;
    // Each record gets another letter behind its text, which the copy will not hold, so whole
    // records cannot be compared.
    for (size_t i = 0; i < texts.size(); ++i) records += MessageRecordBytes(texts[i], static_cast<char>('a' + i));
    WriteHostFile("ORIG.MSG", records);

    ExpectOutput(Run("catdump", {"orig", "text"}), "CATDUMP", {"Done."});
    ExpectOutput(Run("catmake", {"text", "copy"}), "CATMAKE", {"Done."});
    std::string copy = ReadHostFile("COPY.MSG");
    // The loop cuts the copy at multiples of 256, so a wrong size must stop the test here.
    ASSERT_EQ(copy.size(), records.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string record = copy.substr(i * 256, 256);
        // The cast keeps a length of 255 from being read as -1 where char is signed. The position
        // of a record is its message number, so the order is checked too.
        EXPECT_EQ(record.substr(1, static_cast<unsigned char>(record[0])), texts[i]) << "message " << i + 1;
    }
}

TEST_F(CatmakeTest, BuiltEnglishMessagesSurviveTheRoundTrip) {
    InstallEnglishMessages();
    ExpectOutput(Run("catdump", {"english.msg", "back.lng"}), "CATDUMP", {"Done."});
    ExpectOutput(Run("catmake", {"back.lng", "back.msg"}), "CATMAKE", {"Done."});
    std::string original = ReadHostFile("english.msg");
    std::string copy = ReadHostFile("BACK.MSG");
    // The built English messages are 35 records of 256 bytes; this count has to follow when
    // messages are added or removed.
    ASSERT_EQ(copy.size(), 35u * 256);
    ASSERT_EQ(original.size(), copy.size());
    for (size_t offset = 0; offset < copy.size(); offset += 256) {
        size_t length = static_cast<unsigned char>(copy[offset]);
        // length + 1 takes in the length byte and the text but leaves out the bytes behind it,
        // which may differ.
        EXPECT_EQ(copy.substr(offset, length + 1), original.substr(offset, length + 1));
    }
}

}  // namespace
