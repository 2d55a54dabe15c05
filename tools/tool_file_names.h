// The two file names of catdump and catmake: the default extension, and whether both
// names lead to one file.
#pragma once

#include "core/short_text.h"

// `name` with `extension` appended when it holds no "." anywhere (a dot in a
// directory part counts too).
Text255 WithDefaultExtension(TextView name, TextView extension);

// True when both names expand to the same full path (case, ".", ".." and relative
// parts do not hide it). Creating the output would empty such an input unread.
bool NameTheSameFile(TextView first, TextView second);
