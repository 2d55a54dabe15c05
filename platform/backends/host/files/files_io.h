// Writing to an open file, whatever it is: a host file, a device or a stream.
#pragma once

#include <cstddef>

#include "platform/api/files.h"

namespace host {

// All the bytes to an open file, or 101 when the disk took fewer.
platform::IOResult WriteToFile(platform::FileHandle& handle, const char* bytes, size_t count);

}  // namespace host
