#include "shell/command_words.h"

CommandWords::CommandWords(TextView line) : line_(line), words_(), lastWordIndex_(0) {
    for (uint8_t position = 0; position < line_.Length(); ++position) {
        if (line_[position] != ' ') {
            WordSpan& word = words_[lastWordIndex_];
            // Characters past the 80th are dropped; the split goes on at the next space.
            if (word.length == 0) word.start = position;
            if (word.length < kMaximumWordLength) ++word.length;
            continue;
        }
        if (lastWordIndex_ + 1 == kCommandWordCount) return;  // the 130th word and the rest are dropped
        ++lastWordIndex_;
    }
}

TextView CommandWords::Word(uint8_t index) const {
    if (index > lastWordIndex_) return TextView();
    const WordSpan& word = words_[index];
    return TextView(line_.Data() + word.start, word.length);
}

Text255 ArgumentTail(const CommandWords& words) {
    Text255 tail;
    for (uint8_t index = 1; index <= words.LastWordIndex(); ++index) {
        tail.Append(words.Word(index));
        tail.Append(' ');
    }
    tail.RemoveLast();
    return tail;
}
