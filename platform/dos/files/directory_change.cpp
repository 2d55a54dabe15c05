// ChangeDirectory through INT 21h AH=3Bh.
#include "platform/dos.h"
#include "platform/dos/files/dos_names.h"

namespace platform {

IOResult ChangeDirectory(TextView path) {
    dos::AsciizName name;
    if (!dos::MakeAsciizName(path, name)) return {kPathNotFound};
    uint16_t code = 0x3b00;
    bool failed = false;
    asm volatile("int $0x21" : "+a"(code), "=@ccc"(failed) : "d"(name.characters) : "memory");
    return {failed ? code : uint16_t{0}};
}

}  // namespace platform
