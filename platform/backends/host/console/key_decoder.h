// Turns the bytes a terminal sends into console key codes: UTF-8 to code page 437,
// escape sequences to 0 and a PC scan code. Pure: it only sees the bytes it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace host {

struct DecodedInput {
    size_t consumed = 0;    // bytes used from the front; the rest waits for more input
    bool breakTyped = false;  // Ctrl+C was among them
};

// Keys of a terminal in raw mode.
class TerminalKeyDecoder {
public:
    // Appends the keys of `bytes` to `keys`. An escape sequence or UTF-8 character cut
    // off at the end is left unconsumed, unless `inputPaused` (no further byte came in
    // time), when a lone Esc is the Esc key.
    DecodedInput Decode(const uint8_t* bytes, size_t count, bool inputPaused, std::deque<uint8_t>& keys);

private:
    bool afterCarriageReturn_ = false;
};

// Keys of standard input that is no terminal: every byte is a key, but a line feed,
// or carriage return and line feed together, is Enter.
class PipedKeyDecoder {
public:
    void Decode(const uint8_t* bytes, size_t count, std::deque<uint8_t>& keys);

private:
    bool afterCarriageReturn_ = false;
};

}  // namespace host
