// Splits any line of up to 255 bytes into command words and checks them against a
// plain reading of the split rules, and the argument tail against the typed text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shell/command_words.h"

namespace {

void Require(bool condition) {
    if (!condition) abort();
}

// The split as the rules state it, one character at a time into 129 words of 80.
struct ReferenceSplit {
    char words[kCommandWordCount][kMaximumWordLength];
    uint8_t lengths[kCommandWordCount] = {};
    uint8_t lastWordIndex = 0;
    bool wordCut = false;

    explicit ReferenceSplit(TextView line) {
        for (uint8_t i = 0; i < line.Length(); ++i) {
            if (line[i] == ' ') {
                if (++lastWordIndex == kCommandWordCount) {
                    lastWordIndex = kCommandWordCount - 1;
                    return;
                }
                continue;
            }
            uint8_t& length = lengths[lastWordIndex];
            if (length == kMaximumWordLength) {
                wordCut = true;
                continue;
            }
            words[lastWordIndex][length++] = line[i];
        }
    }
};

uint16_t CountSpaces(TextView line) {
    uint16_t spaces = 0;
    for (uint8_t i = 0; i < line.Length(); ++i) spaces += line[i] == ' ';
    return spaces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 255) return 0;
    TextView line(reinterpret_cast<const char*>(data), static_cast<uint8_t>(size));
    CommandWords words(line);
    ReferenceSplit reference(line);

    Require(words.LastWordIndex() == reference.lastWordIndex);
    for (uint16_t index = 0; index < kCommandWordCount; ++index) {
        TextView word = words.Word(static_cast<uint8_t>(index));
        Require(word.Length() <= kMaximumWordLength);
        Require(word.Length() == reference.lengths[index]);
        Require(memcmp(word.Data(), reference.words[index], word.Length()) == 0);
    }
    Require(words.Word(255).IsEmpty());

    Text255 tail = ArgumentTail(words);
    if (reference.wordCut || CountSpaces(line) > 128) return 0;
    int16_t firstSpace = line.Find(' ');
    TextView expected = firstSpace < 0 ? TextView() : line.Slice(static_cast<uint8_t>(firstSpace + 1));
    Require(tail.Equals(expected));
    return 0;
}
