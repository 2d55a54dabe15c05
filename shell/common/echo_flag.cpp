/*
 * Holds the single echo flag that ECHO switches and the main loop reads.
 */
#include "shell/common/echo_flag.h"

bool EchoEnabled = true;
