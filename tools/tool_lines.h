// The fixed lines that catdump and catmake share.
#pragma once

#include "core/text_view.h"

constexpr TextView kCannotOpenLine = "Cannot open file.";
constexpr TextView kCannotWriteLine = "Cannot write file.";
constexpr TextView kDoneLine = "Done.";
