// CommandWords: the 129 words of one command line, split at single spaces, each cut at
// 80 characters. The words are views into the call's own copy of the line, so each
// call stays small while behaving as 129 texts of 80 characters.
#pragma once

#include <cstdint>

#include "core/short_text.h"

constexpr uint8_t kCommandWordCount = 129;
constexpr uint8_t kMaximumWordLength = 80;

class CommandWords {
public:
    explicit CommandWords(TextView line);

    // Word `index` (0 to 128); an index past the last word gives the empty text.
    TextView Word(uint8_t index) const;
    // The number of spaces the split consumed: the index of the last word reached.
    uint8_t LastWordIndex() const { return lastWordIndex_; }

private:
    struct WordSpan {
        uint8_t start;
        uint8_t length;
    };
    Text255 line_;
    WordSpan words_[kCommandWordCount];
    uint8_t lastWordIndex_;
};

// Words 1 to the last word index, each followed by one space, the final space removed.
Text255 ArgumentTail(const CommandWords& words);
