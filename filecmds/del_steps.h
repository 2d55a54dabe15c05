// The steps of DEL around its search: where the found names are erased, and the
// question before a whole directory goes.
#pragma once

#include "core/short_text.h"

// The directory of the expanded pattern, ending in "\", that every found name is put
// behind. False when a name built from it might not be the file the search found: the
// pattern is longer than a DOS name or holds a character 0 (the search would see a
// shorter one), or its directory does not fit in 67 characters.
bool EraseDirectoryOf(TextView pattern, ShortText<67>& directory);

// The delete-all question, then keys until Y or N, the answer echoed in green. True for Y.
bool ConfirmDeleteAll();
