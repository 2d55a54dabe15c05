// DOS resolves every name itself at each call: a command keeps nothing of its names.
#include "platform/api/paths.h"

namespace platform {

void BeginCommand() {}
void EndCommand() {}

}  // namespace platform
