// catdump: a message file into message source text. Returns the exit code.
#pragma once

int RunCatdump();
