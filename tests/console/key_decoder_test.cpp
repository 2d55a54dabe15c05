// Terminal bytes to console keys: escape sequences, UTF-8, Enter, Backspace, Esc and
// Ctrl+C; and the bytes of standard input that is no terminal.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/host/console/key_decoder.h"

namespace {

// Feeds byte strings to the terminal and piped key decoders and compares the queue of console keys
// they fill. The terminal decoder also returns how many bytes it consumed and whether a break was
// typed; bytes it leaves belong to an unfinished sequence and must be passed again with what
// follows. Decode uses a new decoder for each call, so tests whose input is split across reads
// keep a decoder of their own.
std::string Keys(const std::deque<uint8_t>& keys) { return std::string(keys.begin(), keys.end()); }

// An extended key takes two places in the queue, a zero and then the scan code. The zero is built
// with a count because a C string would end at it.
std::string Extended(uint8_t scan) { return std::string(1, '\0') + static_cast<char>(scan); }

struct Decoded {
    std::string keys;
    size_t consumed;
    bool breakTyped;
};

// With inputPaused set, an unfinished sequence is no longer held back but delivered as ordinary
// keys.
Decoded Decode(const std::string& bytes, bool inputPaused = false) {
    host::TerminalKeyDecoder decoder;
    std::deque<uint8_t> keys;
    host::DecodedInput result = decoder.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                               inputPaused, keys);
    return {Keys(keys), result.consumed, result.breakTyped};
}

TEST(KeyDecoderTest, EscapeSequencesGiveZeroAndTheScanCode) {
    struct Case {
        const char* bytes;
        uint8_t scan;
    };
    // Terminals differ in what they send, so several sequences share a scan code: Home has four
    // forms here, all giving 71. Modifiers are ignored, so 1;5A gives 72 just as a plain A does.
    const Case cases[] = {
        {"\x1b[A", 72},   {"\x1b[B", 80},   {"\x1b[D", 75},   {"\x1b[C", 77},   {"\x1b[H", 71},
        {"\x1b[F", 79},   {"\x1bOA", 72},   {"\x1bOH", 71},   {"\x1bOF", 79},   {"\x1b[1~", 71},
        {"\x1b[4~", 79},  {"\x1b[7~", 71},  {"\x1b[8~", 79},  {"\x1b[5~", 73},  {"\x1b[6~", 81},
        {"\x1b[2~", 82},  {"\x1b[3~", 83},  {"\x1bOP", 59},   {"\x1bOS", 62},   {"\x1b[11~", 59},
        {"\x1b[15~", 63}, {"\x1b[17~", 64}, {"\x1b[21~", 68}, {"\x1b[23~", 133}, {"\x1b[24~", 134},
        {"\x1b[[A", 59},  {"\x1b[[E", 63},  {"\x1b[1;5A", 72}, {"\x1b[3;2~", 83}, {"\x1b[1;2P", 59},
    };
    for (const Case& c : cases) {
        Decoded decoded = Decode(c.bytes);
        // The message starts after the Esc byte, so a failure does not send a live escape sequence
        // to the terminal.
        EXPECT_EQ(decoded.keys, Extended(c.scan)) << &c.bytes[1];
        EXPECT_EQ(decoded.consumed, std::string(c.bytes).size()) << &c.bytes[1];
    }
}

TEST(KeyDecoderTest, UnknownSequencesAreDroppedWhole) {
    // The decoder has to find the end of a sequence even when it does not know it; otherwise its
    // digits would arrive as typed keys.
    EXPECT_EQ(Decode("\x1b[200~x").keys, "x");
    EXPECT_EQ(Decode("\x1b[99~\x1b[Zy").keys, "y");
    EXPECT_EQ(Decode("\x1bOMz").keys, "z");
}

TEST(KeyDecoderTest, ALoneEscIsTheEscKeyOnlyOnceTheInputPauses) {
    Decoded waiting = Decode("a\x1b");
    EXPECT_EQ(waiting.keys, "a");
    EXPECT_EQ(waiting.consumed, 1u) << "the Esc waits for what may follow";
    // An incomplete sequence consumes nothing, so its start is still there when the rest arrives.
    EXPECT_EQ(Decode("\x1b[1", false).consumed, 0u);
    EXPECT_EQ(Decode("\x1b", true).keys, "\x1b");
    EXPECT_EQ(Decode("\x1b[", true).keys, "\x1b[");
    EXPECT_EQ(Decode("\x1bx").keys, "\x1bx") << "Esc before an ordinary key";
    // The first Esc cannot begin a sequence with another Esc after it, so it is a key, and the
    // second one starts the Up arrow.
    EXPECT_EQ(Decode("\x1b\x1b[A").keys, "\x1b" + Extended(72));
}

TEST(KeyDecoderTest, EnterBackspaceAndControlKeys) {
    EXPECT_EQ(Decode("a\rb\nc\r\nd").keys, "a\rb\rc\rd") << "CR LF is one Enter";
    EXPECT_EQ(Decode("\x7f\b").keys, "\b\b");
    EXPECT_EQ(Decode("\x01\x04\x06\x13\x1a\t").keys, "\x01\x04\x06\x13\x1a\t");
    EXPECT_EQ(Decode(std::string("a\0b", 3)).keys, "ab") << "a NUL would pose as an extended key";
}

TEST(KeyDecoderTest, CtrlCIsABreakNotAKey) {
    // The literal is split because a hex escape takes every hex digit after it: \x03c would be one
    // character.
    Decoded decoded = Decode("ab\x03" "c");
    EXPECT_TRUE(decoded.breakTyped);
    EXPECT_EQ(decoded.keys, "abc");
    EXPECT_FALSE(Decode("abc").breakTyped);
}

TEST(KeyDecoderTest, Utf8BecomesCodePage437) {
    EXPECT_EQ(Decode("caf\xc3\xa9").keys, "caf\x82");
    EXPECT_EQ(Decode("\xc3\x84\xc3\xb6\xc3\x9f").keys, "\x8e\x94\xe1");
    EXPECT_EQ(Decode("\xe2\x95\x94\xe2\x96\x88\xcf\x80").keys, "\xc9\xdb\xe3");
    EXPECT_EQ(Decode("\xe2\x8c\x82").keys, "\x7f") << "the glyph of 127 is a key like any other";
}

TEST(KeyDecoderTest, CharactersWithoutACodePageByteAreIgnored) {
    EXPECT_EQ(Decode("a\xe2\x82\xac" "b").keys, "ab") << "the euro sign";
    EXPECT_EQ(Decode("a\xe2\x98\xba" "b").keys, "ab") << "the glyph of byte 1 must not type Ctrl+A";
    EXPECT_EQ(Decode("a\xf0\x9f\x98\x80" "b").keys, "ab");
    EXPECT_EQ(Decode("a\xff\x80" "b").keys, "ab") << "bytes that are no UTF-8";
}

TEST(KeyDecoderTest, ACharacterCutOffWaitsForItsRest) {
    host::TerminalKeyDecoder decoder;
    std::deque<uint8_t> keys;
    const uint8_t first[] = {'x', 0xC3};
    // The x is consumed but the lead byte 0xC3 is not, which is why the next call passes 0xC3
    // again in front of 0xA9.
    EXPECT_EQ(decoder.Decode(first, 2, false, keys).consumed, 1u);
    const uint8_t whole[] = {0xC3, 0xA9};
    EXPECT_EQ(decoder.Decode(whole, 2, false, keys).consumed, 2u);
    EXPECT_EQ(Keys(keys), "x\x82");
}

TEST(KeyDecoderTest, CarriageReturnAndLineFeedSplitAcrossReadsAreOneEnter) {
    host::TerminalKeyDecoder decoder;
    std::deque<uint8_t> keys;
    const uint8_t cr[] = {'\r'};
    // The first line feed completes the carriage return of the previous read and the second is an
    // Enter of its own. The decoder therefore has to remember the carriage return between calls.
    const uint8_t lf[] = {'\n', '\n'};
    decoder.Decode(cr, 1, false, keys);
    decoder.Decode(lf, 2, false, keys);
    EXPECT_EQ(Keys(keys), "\r\r");
}

TEST(PipedKeyDecoderTest, BytesAreKeysAndLineEndsAreEnter) {
    host::PipedKeyDecoder decoder;
    std::deque<uint8_t> keys;
    // Piped input has no escape sequences, break or UTF-8: Esc, 0x03 and 0xE9 pass through
    // unchanged, and just the line ends are converted.
    const std::string bytes("dir\ncd\r\n\r\x1b[A\x03\xe9\n");
    decoder.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), keys);
    EXPECT_EQ(Keys(keys), "dir\rcd\r\r\x1b[A\x03\xe9\r");
}

}  // namespace
