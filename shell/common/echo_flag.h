// EchoEnabled: whether the prompt and the echo of batch lines are shown; on at start.
#pragma once

extern bool EchoEnabled;
