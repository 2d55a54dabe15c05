// The default extension of catdump's and catmake's file names.
#pragma once

#include "core/short_text.h"

// Appends `extension` to `name` when it holds no "." anywhere (a dot in a directory
// part counts too); in place, as a returned copy would cost each tool its bytes.
void AppendDefaultExtension(ShortTextBase& name, TextView extension);
