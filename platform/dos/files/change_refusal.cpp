/*
 * Reads a name's attributes through INT 21h AX=4300h and answers access denied for a read-only
 * file or a directory.
 */
#include "platform/dos/files/change_refusal.h"

#include "platform/dos.h"
#include "platform/dos/files/dos_call.h"
#include "platform/dos/files/dos_names.h"
#include "platform/portable/short_names.h"

namespace platform::dos {

uint16_t RefusalOfChange(TextView name) {
    if (name.IsEmpty() || IsDeviceName(LastNameOf(name))) return 0;
    Registers registers;
    registers.ax = 0x4300;
    // A failed query refuses nothing; in EraseFile the delete call then reports the error.
    if (!CallDosOnName(registers, name)) return 0;
    return (registers.cx & (kReadOnly | kDirectory)) != 0 ? kAccessDenied : 0;
}

}  // namespace platform::dos
