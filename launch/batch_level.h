// BatchLevel: one running batch file. It saves the echo flag and turns it on, counts
// the nesting depth, and gives both back on every way out, an unwinding exit included.
#pragma once

#include <cstdint>

class BatchLevel {
public:
    BatchLevel();
    ~BatchLevel();
    BatchLevel(const BatchLevel&) = delete;
    BatchLevel& operator=(const BatchLevel&) = delete;

    // True for the level past kMaximumBatchDepth, which must not open its file.
    bool IsTooDeep() const;

private:
    bool savedEcho_;
};

// Batch files running now; 0 at the prompt.
uint8_t BatchDepth();
