/*
 * Cuts terminal input into pieces, each a key, an extended key or something to swallow, and queues
 * the codes they give. The helpers look only at the front of the bytes and report a length; the
 * decode loop alone advances, queues and remembers a carriage return. A piece of length 0 stops
 * the loop, and its bytes must be passed again with more behind them. Piped input takes a simpler
 * path with no escape sequences and no UTF-8.
 */
#include "platform/backends/host/console/key_decoder.h"

#include "platform/api/console.h"
#include "platform/backends/host/console/cp437.h"
#include "platform/portable/console_constants.h"

namespace host {

namespace {

using platform::kKeyBackspace;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kLineFeed;

constexpr uint8_t kDelete = 127;
constexpr uint8_t kCtrlC = 3;

// Scan codes of the PC keyboard.
enum Scan : uint8_t {
    kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67,
    kF10 = 68, kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
    kPageDown = 81, kInsert = 82, kDel = 83, kF11 = 133, kF12 = 134,
};

// One element of the input: how many bytes it takes and the codes it gives.
struct Piece {
    size_t length = 0;  // 0: incomplete
    // An extended key needs both places: a 0, then its scan code.
    uint8_t codes[2] = {0, 0};
    uint8_t codeCount = 0;
};

Piece Incomplete() { return Piece{}; }
// A length without codes: the bytes are consumed but no key results.
Piece Ignored(size_t length) { return Piece{length, {0, 0}, 0}; }
Piece Plain(size_t length, uint8_t code) { return Piece{length, {code, 0}, 1}; }
Piece Extended(size_t length, uint8_t scan) {
    // Unknown sequences are swallowed whole, so their letters and digits do not turn up as typed
    // text.
    if (scan == 0) return Ignored(length);
    return Piece{length, {0, scan}, 2};
}

// The scan code of a final letter shared by "ESC [" and "ESC O".
uint8_t ScanOfLetter(uint8_t letter) {
    switch (letter) {
        case 'A': return kUp;
        case 'B': return kDown;
        case 'C': return kRight;
        case 'D': return kLeft;
        case 'H': return kHome;
        case 'F': return kEnd;
        case 'P': return kF1;
        case 'Q': return kF2;
        case 'R': return kF3;
        case 'S': return kF4;
        default: return 0;
    }
}

// "ESC [ n ~": the VT editing and function keys.
uint8_t ScanOfNumber(int number) {
    switch (number) {
        case 1: case 7: return kHome;
        case 2: return kInsert;
        case 3: return kDel;
        case 4: case 8: return kEnd;
        case 5: return kPageUp;
        case 6: return kPageDown;
        case 11: return kF1;
        case 12: return kF2;
        case 13: return kF3;
        case 14: return kF4;
        case 15: return kF5;
        // The VT numbering has gaps, here at 16 and below at 22; those numbers fall to the
        // default.
        case 17: return kF6;
        case 18: return kF7;
        case 19: return kF8;
        case 20: return kF9;
        case 21: return kF10;
        case 23: return kF11;
        case 24: return kF12;
        default: return 0;
    }
}

// After "ESC [": parameters (digits and ";") up to a final byte. Modifiers such as
// ";5" are accepted and dropped.
Piece ControlSequence(const uint8_t* bytes, size_t count) {
    // Skips the Esc and the bracket, which the caller has already checked.
    size_t index = 2;
    if (index < count && bytes[index] == '[') {
        // The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
        if (index + 1 >= count) return Incomplete();
        uint8_t letter = bytes[index + 1];
        // "ESC [ [ C" gives 59 + 2 = 61, F3, and takes four bytes.
        return letter >= 'A' && letter <= 'E' ? Extended(4, static_cast<uint8_t>(kF1 + (letter - 'A')))
                                              : Ignored(4);
    }
    int firstNumber = 0;
    bool inFirstNumber = true;
    for (; index < count; ++index) {
        uint8_t byte = bytes[index];
        if (byte >= '0' && byte <= '9') {
            // The limit keeps a long run of digits from overflowing: the number stops growing at
            // 9999 at most, which matches no key.
            if (inFirstNumber && firstNumber < 1000) firstNumber = firstNumber * 10 + (byte - '0');
            continue;
        }
        if (byte == ';' || (byte >= 0x20 && byte <= 0x3F)) {
            // Only the first parameter names the key, so in "ESC [ 15 ; 5 ~" the 15 gives F5 and
            // the 5 is skipped.
            inFirstNumber = false;
            continue;
        }
        // The offending byte is not part of the length, so it is decoded afresh; a Ctrl+C or a new
        // Esc here still counts. The index is at least 2, so the loop always moves on.
        if (byte < 0x40 || byte > 0x7E) return Ignored(index);  // broken: drop what came
        if (byte == '~') return Extended(index + 1, ScanOfNumber(firstNumber));
        // "ESC [ 1 ; 5 C" ends here as the right arrow; its numbers play no part.
        return Extended(index + 1, ScanOfLetter(byte));
    }
    return Incomplete();
}

Piece EscapeSequence(const uint8_t* bytes, size_t count, bool inputPaused) {
    if (count < 2) return inputPaused ? Plain(1, kKeyEscape) : Incomplete();
    if (bytes[1] == '[') {
        Piece piece = ControlSequence(bytes, count);
        // Only the Esc is taken; the bracket and whatever followed it are then decoded as ordinary
        // keys.
        if (piece.length == 0 && inputPaused) return Plain(1, kKeyEscape);
        return piece;
    }
    if (bytes[1] == 'O') {
        if (count < 3) return inputPaused ? Plain(1, kKeyEscape) : Incomplete();
        return Extended(3, ScanOfLetter(bytes[2]));
    }
    // Esc followed by an ordinary key (Alt, or typed quickly): the Esc on its own.
    return Plain(1, kKeyEscape);
}

size_t Utf8Length(uint8_t lead) {
    // C0 and C1 could only begin overlong forms, and continuation bytes cannot lead; both give 0
    // and are dropped singly.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

Piece Utf8Character(const uint8_t* bytes, size_t count, bool inputPaused) {
    size_t length = Utf8Length(bytes[0]);
    if (length == 0) return Ignored(1);
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t codePoint = bytes[0] & (0x7F >> length);
    for (size_t index = 1; index < length; ++index) {
        // After a pause the cut-off character is given up; otherwise it waits for its remaining
        // bytes.
        if (index >= count) return inputPaused ? Ignored(count) : Incomplete();
        // Drops the bytes before this one, which then starts a piece of its own.
        if ((bytes[index] & 0xC0) != 0x80) return Ignored(index);
        codePoint = (codePoint << 6) | (bytes[index] & 0x3F);
    }
    int character = Cp437FromUnicode(codePoint);
    return character < 0 ? Ignored(length) : Plain(length, static_cast<uint8_t>(character));
}

}  // namespace

// With inputPaused set no piece comes back incomplete, so all the bytes are consumed.
DecodedInput TerminalKeyDecoder::Decode(const uint8_t* bytes, size_t count, bool inputPaused,
                                        std::deque<uint8_t>& keys) {
    DecodedInput result;
    while (result.consumed < count) {
        const uint8_t* rest = bytes + result.consumed;
        size_t restCount = count - result.consumed;
        uint8_t byte = rest[0];
        // The flag outlives the call, so a carriage return ending one read and a line feed
        // starting the next still make one Enter.
        bool carriageReturnBefore = afterCarriageReturn_;
        afterCarriageReturn_ = false;
        Piece piece;
        if (byte == kKeyEscape) {
            piece = EscapeSequence(rest, restCount, inputPaused);
        } else if (byte >= 0x80) {
            piece = Utf8Character(rest, restCount, inputPaused);
        } else if (byte == kKeyEnter) {
            afterCarriageReturn_ = true;
            piece = Plain(1, kKeyEnter);
        } else if (byte == kLineFeed) {
            piece = carriageReturnBefore ? Ignored(1) : Plain(1, kKeyEnter);
        } else if (byte == kDelete || byte == kKeyBackspace) {
            piece = Plain(1, kKeyBackspace);
        } else if (byte == kCtrlC) {
            // Reported to the caller rather than queued; keys typed before it stay in the queue.
            result.breakTyped = true;
            piece = Ignored(1);
        } else if (byte == 0) {
            piece = Ignored(1);  // Ctrl+Space: would pose as the first code of an extended key
        } else {
            piece = Plain(1, byte);
        }
        if (piece.length == 0) {
            // Nothing was consumed, so the state goes back to what it was before these bytes.
            afterCarriageReturn_ = carriageReturnBefore;
            break;
        }
        for (uint8_t code = 0; code < piece.codeCount; ++code) keys.push_back(piece.codes[code]);
        result.consumed += piece.length;
    }
    return result;
}

void PipedKeyDecoder::Decode(const uint8_t* bytes, size_t count, std::deque<uint8_t>& keys) {
    for (size_t index = 0; index < count; ++index) {
        uint8_t byte = bytes[index];
        bool carriageReturnBefore = afterCarriageReturn_;
        // A line feed clears the flag as well, so CR LF LF gives two Enters.
        afterCarriageReturn_ = byte == kKeyEnter;
        if (byte == kLineFeed) {
            if (!carriageReturnBefore) keys.push_back(kKeyEnter);
            continue;
        }
        // Bytes from 128 up pass unchanged, with no conversion from UTF-8.
        keys.push_back(byte);
    }
}

}  // namespace host
