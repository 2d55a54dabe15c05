// DOS attribute bytes of host entries: read-only is the owner's write permission (files
// only), hidden, system and archive live in the extended attribute user.DOSATTRIB.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace host {

uint8_t ReadDosAttributes(const std::string& hostPath, const struct stat& info);
// Sets the permission and the extended attribute; false when the permission cannot be
// changed.
bool WriteDosAttributes(const std::string& hostPath, const struct stat& info, uint8_t attributes);
// Back to the normal attribute (archive only), as a new file has it.
void ClearDosAttributes(const std::string& hostPath);
bool IsReadOnly(const struct stat& info);

}  // namespace host
