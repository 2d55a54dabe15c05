/*
 * Runs each owner's own reset in turn and clears both error variables last, so an error recorded
 * while closing files does not survive.
 */
#include "platform/portable/io_results.h"
#include "platform/host/dos_file_table.h"
#include "platform/host/dos_names.h"
#include "platform/host/dos_state.h"
#include "platform/host/testing/test_hooks.h"
#include "platform/host/testing/text_read_faults.h"

namespace host {

void ResetDosState() {
    CloseAllFiles();
    ForgetSearches();
    ForgetDosNames();
    ForgetTextReadFault();
    platform::ClearIOResult();
    platform::SetSearchError(0);
}

}  // namespace host
