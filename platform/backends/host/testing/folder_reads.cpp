// Host folders opened, counted in front of fdopendir(3).
#include <dirent.h>

#include "platform/backends/host/testing/test_hooks.h"

extern "C" DIR* __real_fdopendir(int descriptor);

namespace {

uint32_t foldersOpened = 0;

}  // namespace

extern "C" DIR* __wrap_fdopendir(int descriptor) {
    DIR* folder = __real_fdopendir(descriptor);
    if (folder != nullptr) ++foldersOpened;
    return folder;
}

namespace host {

uint32_t TakeFolderReadCount() {
    uint32_t count = foldersOpened;
    foldersOpened = 0;
    return count;
}

}  // namespace host
