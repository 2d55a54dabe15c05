#include "filecmds/copy_one_file.h"

#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "core/short_text.h"
#include "core/text_format.h"
#include "filecmds/copy_progress.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/drives.h"
#include "platform/api/files.h"
#include "platform/api/paths.h"
#include "platform/api/program.h"
#include "platform/api/heap.h"

namespace {

using platform::FileHandle;
using platform::OrFatal;

constexpr uint16_t kBlockSize = 4096;
constexpr uint8_t kIndentWidth = 5;

// Five blanks from column 1: the row's indent as the driver wrote it; the cursor then
// stands where the name begins.
void WriteIndent() {
    platform::MoveCursor(1, platform::CursorRow());
    platform::WriteText(TextView(), kIndentWidth);
}

// An expanded name starts with its drive letter: A is drive 1.
uint8_t DriveOf(TextView expandedName) {
    return static_cast<uint8_t>(UpperCase(expandedName[0]) - 64);
}

// What the drive lacks for the source, counting the bytes that the replaced
// destination gives back; 0 when it fits. Each term is below 2^31, so the sum fits.
uint32_t MissingSpace(int32_t sourceSize, int32_t freeSpace, int32_t replacedSize) {
    uint32_t available = freeSpace > 0 ? static_cast<uint32_t>(freeSpace) : 0u;
    available += replacedSize > 0 ? static_cast<uint32_t>(replacedSize) : 0u;
    uint32_t needed = sourceSize > 0 ? static_cast<uint32_t>(sourceSize) : 0u;
    return needed > available ? needed - available : 0u;
}

// Blocks until the source ends; false when a block was not stored whole.
bool CopyBlocks(FileHandle& source, FileHandle& destination, int32_t sourceSize, platform::HeapBlock buffer) {
    if (sourceSize <= 0) return true;
    CopyProgress progress(sourceSize);
    bool atEnd = false;
    do {
        progress.StartBlock();
        uint16_t bytesRead = 0;
        bool stored = false;
        OrFatal(platform::TransferBlock(source, destination, buffer, kBlockSize, bytesRead, stored));
        if (!stored) return false;
        progress.BlockWritten(bytesRead);
        OrFatal(platform::AtEndOfFile(source, atEnd));
        // A source that shrank under us ends here rather than spinning on empty reads.
        if (bytesRead == 0) break;
    } while (!atEnd);
    // Bytes the platform held back are stored now, so a full disk shows before MOVE
    // erases anything.
    return platform::FlushFile(destination).Succeeded();
}

// What a way out in the middle of a copy must put right: the source's attributes,
// and the destination while it is not whole. The files are the caller's; it clears
// the clean-up before it returns.
// The source is set to archive only for the copy; one that is archive only already is
// left alone, both ways.
void MakeArchiveOnly(TextView sourceName, uint8_t savedAttributes) {
    if (savedAttributes != platform::kArchive) platform::SetAttributes(sourceName, platform::kArchive);
}

void PutBackAttributes(TextView sourceName, uint8_t savedAttributes) {
    if (savedAttributes != platform::kArchive) platform::SetAttributes(sourceName, savedAttributes);
}

struct CopyInProgress {
    TextView sourceName;
    uint8_t savedAttributes = 0;
    FileHandle* source = nullptr;
    FileHandle* destination = nullptr;  // set while the destination is partial
    TextView destinationName;
};
CopyInProgress inProgress;

void PutRightHalfDoneCopy() {
    if (inProgress.destination != nullptr) {
        (void)platform::CloseFile(*inProgress.destination);
        (void)platform::EraseFile(inProgress.destinationName);
    }
    if (inProgress.source->IsOpen()) (void)platform::CloseFile(*inProgress.source);
    PutBackAttributes(inProgress.sourceName, inProgress.savedAttributes);
}

// Taken before any file is touched, so a heap that cannot supply it changes nothing.
class BlockBuffer {
public:
    BlockBuffer() : block_(platform::AllocateBlock(kBlockSize)) {}
    ~BlockBuffer() { platform::ReleaseBlock(block_, kBlockSize); }
    platform::HeapBlock Block() const { return block_; }

private:
    platform::HeapBlock block_;
};

// Registered from the moment the source is changed until the copy is whole or given up.
class CleanUpWhileCopying {
public:
    CleanUpWhileCopying(TextView sourceName, uint8_t savedAttributes, FileHandle& source) {
        inProgress = CopyInProgress{sourceName, savedAttributes, &source, nullptr, TextView()};
        platform::SetCleanUp(PutRightHalfDoneCopy);
    }
    ~CleanUpWhileCopying() { Finish(); }
    void DestinationMade(FileHandle& destination, TextView destinationName) {
        inProgress.destination = &destination;
        inProgress.destinationName = destinationName;
    }
    void Finish() { platform::SetCleanUp(nullptr); }
};

// The source closed with its attributes back; from here a way out leaves it alone.
void LetGoOfSource(FileHandle& source, TextView sourceName, uint8_t savedAttributes, CleanUpWhileCopying& cleanUp) {
    OrFatal(platform::CloseFile(source));
    PutBackAttributes(sourceName, savedAttributes);
    cleanUp.Finish();
}

// A copy cut short by a full disk is worth nothing; it goes, the source stays.
void DiscardPartialCopy(FileHandle& destination, TextView destinationName) {
    OrFatal(platform::CloseFile(destination));
    OrFatal(platform::EraseFile(destinationName));
}

void EraseMovedSource(TextView sourceName, uint8_t savedAttributes) {
    platform::SetTextColour(platform::kLightRed);
    platform::SetAttributes(sourceName, platform::kArchive);
    if (platform::EraseFile(sourceName).Succeeded()) return;
    platform::WriteText(GetMessage(message::kUnableToDeleteFile, sourceName));
    platform::EndLine();
    platform::SetAttributes(sourceName, savedAttributes);
}

}  // namespace

void CopyOneFile(TextView sourceName, TextView destinationName, TransferKind kind) {
    uint8_t nameEndColumn = platform::CursorColumn();
    Text255 destination = platform::ExpandPath(destinationName);
    // Creating the destination would empty the source before a byte of it is read.
    if (platform::NamesOneFile(sourceName, destination)) {
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToCopyFile, sourceName);
        return;
    }
    BlockBuffer buffer;

    // Archive only, so that a read-only source opens for reading and writing.
    uint8_t savedAttributes = platform::GetAttributes(sourceName);
    FileHandle source;
    CleanUpWhileCopying cleanUp(sourceName, savedAttributes, source);
    MakeArchiveOnly(sourceName, savedAttributes);
    (void)platform::LastIOResult();
    if (platform::OpenExistingFile(source, sourceName).Failed()) {
        PutBackAttributes(sourceName, savedAttributes);
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToOpenFile, sourceName);
        return;
    }
    int32_t sourceSize = 0;
    OrFatal(platform::FileSize(source, sourceSize));

    // A destination that cannot be made is told first; an existing one is emptied only
    // once the space test has passed, so a failure changes no file.
    FileHandle target;
    int32_t replacedSize = 0;
    bool replacing = platform::OpenExistingFile(target, destination).Succeeded();
    if (replacing) {
        OrFatal(platform::FileSize(target, replacedSize));
    } else if (platform::CreateFile(target, destination).Failed()) {
        LetGoOfSource(source, sourceName, savedAttributes, cleanUp);
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToCopyFile, sourceName);
        return;
    } else {
        cleanUp.DestinationMade(target, destination);
    }
    uint32_t missing = MissingSpace(sourceSize, platform::FreeDiskSpace(DriveOf(destination)), replacedSize);
    if (missing > 0) {
        if (replacing) {
            OrFatal(platform::CloseFile(target));
        } else {
            DiscardPartialCopy(target, destination);
        }
        LetGoOfSource(source, sourceName, savedAttributes, cleanUp);
        WriteColouredMessageLine(platform::kLightRed, message::kNotEnoughDiskSpace,
                                 GroupThousands(static_cast<int32_t>(missing)));
        return;
    }
    // Hidden and system files cannot be created over; archive only lets them be replaced.
    if (replacing) {
        platform::SetAttributes(destination, platform::kArchive);
        OrFatal(platform::CloseFile(target));
        if (platform::CreateFile(target, destination).Failed()) {
            LetGoOfSource(source, sourceName, savedAttributes, cleanUp);
            WriteColouredMessageLine(platform::kLightRed, message::kUnableToCopyFile, sourceName);
            return;
        }
        cleanUp.DestinationMade(target, destination);
    }

    platform::SetTextColour(platform::kLightBlue);
    if (!CopyBlocks(source, target, sourceSize, buffer.Block())) {
        DiscardPartialCopy(target, destination);
        LetGoOfSource(source, sourceName, savedAttributes, cleanUp);
        WriteIndent();
        platform::MoveCursor(nameEndColumn, platform::CursorRow());
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToCopyFile, sourceName);
        return;
    }
    platform::SetTextColour(platform::kWhite);
    platform::MoveCursor(1, platform::CursorRow());
    platform::WriteText("100%");
    LetGoOfSource(source, sourceName, savedAttributes, cleanUp);

    if (kind == TransferKind::kMove) EraseMovedSource(sourceName, savedAttributes);
    platform::SetAttributes(destination, savedAttributes);
    OrFatal(platform::CloseFile(target));
    WriteIndent();
}
