// The kind of mount the harness gave drives C and D, which decides what DOSBox can
// give the suite (the gaps of dos_backend.cpp).
#pragma once

#include <cstdint>

namespace contract::dos {

enum class Mounts : uint8_t { kFolders, kImages };
void SetMounts(Mounts mounts);

}  // namespace contract::dos
