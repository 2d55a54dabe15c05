// A command line's names: the folders, names and attribute bits it resolved are held
// from its start to its end.
#include "platform/api/paths.h"
#include "platform/backends/host/files/path_resolution.h"

namespace platform {

void BeginCommand() { host::HoldResolutions(); }
void EndCommand() { host::ForgetResolutions(); }

}  // namespace platform
