// FileExists: true when the name is not empty and the file opens for reading and
// writing, so a read-only file and a directory count as absent; FileOpens for any
// way of opening.
#pragma once

#include "core/text_view.h"
#include "platform/api/files.h"

bool FileExists(TextView name);
// The file opens with `open` (and is closed again); a failure's code is taken.
bool FileOpens(TextView name, platform::FileOpener open);
