/*
 * Empties the DOS state that lives in globals between tests, one layer after another.
 */
#include "platform/backends/host/files/file_table.h"
#include "platform/backends/host/files/names.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/backends/host/files/search.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/backends/host/testing/text_read_faults.h"
#include "platform/portable/io_results.h"

namespace host {

void ResetDosState() {
    CloseAllFiles();
    ForgetSearches();
    ForgetDosNames();
    ForgetResolutions();
    ForgetTextReadFault();
    // The error state comes last, so no error left by the steps above outlives the reset.
    platform::ClearIOResult();
    platform::SetSearchError(0);
}

}  // namespace host
