// DOS attribute bytes of host entries: read-only is the owner's write permission (files
// only), hidden, system and archive live in the extended attribute user.DOSATTRIB.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace host {

// Paths here lead to the entry by no link that could leave its drive: a DescriptorPath,
// or the host path on a drive that follows links. `followLast` false reads the last
// name itself, never what it may have been turned into a link to.
uint8_t ReadDosAttributes(const std::string& path, const struct stat& info, bool followLast = true);
// The attributes of the entry `name` of the open folder `folder`, itself, never followed.
uint8_t ReadDosAttributesAt(int folder, const std::string& name, const struct stat& info);
// Sets the permission and the extended attribute; false when the permission cannot be
// changed.
bool WriteDosAttributes(const std::string& path, const struct stat& info, uint8_t attributes);
// Back to the normal attribute (archive only), as a new file has it.
void ClearDosAttributes(const std::string& path);
bool IsReadOnly(const struct stat& info);
// Hidden, system and archive: the bits the extended attribute keeps.
uint8_t StoredPart(uint8_t attributes);
// The attribute byte of an entry whose stored bits are `stored`.
uint8_t AttributesOf(uint8_t stored, const struct stat& info);

}  // namespace host
