#include "launch/launch.h"

// Placeholder until batch files land.
void RunBatchFile(TextView, CommandRunner) {}
