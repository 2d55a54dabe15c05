// catmake: message source text into a message file. Returns the exit code.
#pragma once

int RunCatmake();
