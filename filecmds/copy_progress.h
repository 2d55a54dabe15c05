// The progress of one file's copy, shown in the five columns at the start of its row:
// the percentage of the source's size written so far, in the colour in force.
#pragma once

#include <cstdint>

class CopyProgress {
public:
    explicit CopyProgress(int32_t sourceSize) : sourceSize_(sourceSize) {}

    // Before each block is read: back to column 1 of the cursor's row.
    void StartBlock();
    // After each block is written. Nothing shows before 100 bytes; a figure equal to
    // the one on the row already is not written again.
    void BlockWritten(uint16_t bytes);

private:
    static constexpr uint32_t kNothingShown = 0xFFFFFFFFu;

    int32_t sourceSize_;
    int32_t written_ = 0;
    uint32_t shown_ = kNothingShown;
};
