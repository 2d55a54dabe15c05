#include "platform/host/dos_errors.h"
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
    ClearIOResult();
    SetSearchError(0);
}

}  // namespace host
