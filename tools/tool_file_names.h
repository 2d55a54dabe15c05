// The default extension of catdump's and catmake's file names.
#pragma once

#include "core/short_text.h"

// `name` with `extension` appended when it holds no "." anywhere (a dot in a
// directory part counts too).
Text255 WithDefaultExtension(TextView name, TextView extension);
