/*
 * Tracks nested batch files by object lifetime: construction turns echo on and adds a level,
 * destruction removes it and restores the earlier echo setting.
 */
#include "launch/batch_level.h"

#include "launch/launch.h"
#include "shell/common/echo_flag.h"

namespace {

uint8_t runningBatchFiles = 0;

}  // namespace

BatchLevel::BatchLevel() : savedEcho_(EchoEnabled) {
    EchoEnabled = true;
    ++runningBatchFiles;
}

BatchLevel::~BatchLevel() {
    --runningBatchFiles;
    EchoEnabled = savedEcho_;
}

bool BatchLevel::IsTooDeep() const { return runningBatchFiles > kMaximumBatchDepth; }

uint8_t BatchDepth() { return runningBatchFiles; }
