// The contract tests' seam on DOS: what DOSBox cannot give on folder mounts and on FAT
// images, and the backend made fresh for each test. Drives C and D are the ones the
// harness mounts; the others cannot be made. Files are in local_drives.cpp, the screen and keys in screen_keys.cpp.
#include "platform/api/errors.h"
#include "platform/api/heap.h"
#include "shell/interpreter.h"
#include "tests/contract/backend_seam.h"
#include "tests/contract/dos/local_drives.h"
#include "tests/contract/dos/mounts.h"
#include "tests/contract/dos/program_ends.h"
#include "tests/contract/dos/screen_keys.h"

namespace contract {
namespace {

dos::Mounts mounts = dos::Mounts::kFolders;

}  // namespace

void dos::SetMounts(Mounts kind) { mounts = kind; }

bool Lacks(Gap gap) {
    switch (gap) {
        // DOSBox 0.74 on folder mounts and images alike: setting attributes reports
        // success and stores nothing.
        case Gap::kStoredAttributes:
        // The label and the free space are DOSBox's own (a fixed label, a fake figure),
        // and only the drives the harness mounted exist.
        case Gap::kDriveLabels:
        case Gap::kDriveCapacity:
        // DOS runs programs only.
        case Gap::kExecutableScripts:
        // DOSBox's NUL device gives endless zero bytes.
        case Gap::kEmptyNulReads:
        // A line read from CON waits forever in DOSBox though the keys are in the BIOS
        // buffer; why is not known yet.
        case Gap::kConsoleLineReads:
            return true;
        case Gap::kDosNamesRefused:
        case Gap::kPathCheckedBeforeCut:
        case Gap::kEraseRefusalCodes:
        case Gap::kNoMatchIsError2:
            return false;
        // On folder mounts DOSBox makes attributes up, the search's without the archive
        // bit its AX=4300h gives a folder; images read both from the entry.
        case Gap::kFolderArchiveBit:
            return mounts == dos::Mounts::kFolders;
        // On images DOSBox makes files and folders without the archive bit, and files
        // dated 1980.
        case Gap::kNewEntriesArchived:
        case Gap::kNewEntryTimes:
            return mounts == dos::Mounts::kImages;
    }
    return true;
}

void StartBackend() {
    dos::SelectDrive('C');
    dos::ClearDrive('C');
    (void)dos::ChangeFolder("D:\\");  // D: is cleared when a test asks for it
    dos::ClearScreenAndKeys();
    ResetHeap(kInterpreterHeapBytes);
    (void)platform::LastIOResult();
    (void)dos::TakeExecCount();
}

void StopBackend() {
    (void)platform::LastIOResult();
    dos::SelectDrive('C');
}

void AddDrive(char letter, TextView, uint32_t) { dos::ClearDrive(letter); }

void ResetHeap(uint32_t capacity) { platform::StartHeap(capacity); }

uint32_t TakeProgramStarts() { return dos::TakeExecCount(); }

}  // namespace contract
