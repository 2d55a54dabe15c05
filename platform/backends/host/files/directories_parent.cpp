// The one change of directory SETUPGO.EXE makes: the host has room for the general one.
#include "platform/api/directories.h"

namespace platform {

IOResult ChangeToParentDirectory() { return ChangeDirectory(".."); }

}  // namespace platform
