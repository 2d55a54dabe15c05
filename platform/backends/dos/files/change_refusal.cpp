/*
 * Reads the name's attribute word through DOS and turns a read-only or directory bit into an error
 * number callers return before attempting the change.
 */
#include "platform/backends/dos/files/change_refusal.h"

#include "platform/api/errors.h"
#include "platform/api/files.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/backends/dos/files/dos_names.h"
#include "platform/portable/short_names.h"

namespace dos {

uint16_t RefusalOfChange(TextView name) {
    if (name.IsEmpty() || platform::IsDeviceName(platform::LastNameOf(name))) return 0;
    Registers registers(0x4300);
    // The error left in AX is dropped: the caller's own call on the name then reports its failure.
    if (!CallDosOnName(registers, name)) return 0;
    return (registers.cx & (platform::kReadOnly | platform::kDirectory)) != 0 ? platform::kAccessDenied : 0;
}

}  // namespace dos
