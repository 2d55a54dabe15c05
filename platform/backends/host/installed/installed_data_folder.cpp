// The installed interpreter's data folder, relative to the folder it is installed in;
// the build names it, and only the installed program links this definition.
#include "platform/backends/host/files/installed_data_folder.h"

namespace host {

extern const char kInstalledDataFolder[] = TREL_INSTALLED_DATA_FOLDER;

}  // namespace host
