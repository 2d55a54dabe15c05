// FileExists: true when the name is not empty and the file opens for reading and
// writing, so a read-only file and a directory count as absent.
#pragma once

#include "core/text_view.h"

bool FileExists(TextView name);
