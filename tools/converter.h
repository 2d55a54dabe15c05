// The run that catdump and catmake share: banner, usage line, default extensions,
// opening the input, creating the output (never over the input), converting, "Done.".
#pragma once

#include "core/text_view.h"
#include "platform/api/files.h"

struct Converter {
    TextView banner;           // the version, then the credit on the same line
    TextView usageLine;
    TextView inputExtension;   // added to a name holding no "."
    TextView outputExtension;
    platform::IOResult (*openInput)(platform::FileHandle& file, TextView name);
    void (*convert)(platform::FileHandle& input, platform::FileHandle& output);
};

// Returns the exit code: 0 on every orderly path.
int RunConverter(const Converter& converter);
