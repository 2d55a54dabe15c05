#include "filecmds/copy_progress.h"

#include "core/text_format.h"
#include "filecmds/copy_percentage.h"
#include "platform/api/console.h"
#include "platform/api/files.h"

namespace {

constexpr int32_t kLargestSize = platform::kLargestFigure;
constexpr int32_t kFirstShownSize = 100;

}  // namespace

void CopyProgress::StartBlock() { platform::MoveCursor(1, platform::CursorRow()); }

void CopyProgress::BlockWritten(uint16_t bytes) {
    // Compared by subtraction, since adding first could overflow; the count stays at 2147483647.
    written_ = written_ > kLargestSize - bytes ? kLargestSize : written_ + bytes;
    if (written_ < kFirstShownSize) return;
    uint32_t percentage = CopiedPercentage(written_, sourceSize_);
    if (percentage == shown_) return;
    shown_ = percentage;
    int32_t figure = percentage > static_cast<uint32_t>(kLargestSize) ? kLargestSize
                                                                       : static_cast<int32_t>(percentage);
    platform::WriteText(DecimalText(figure));
    platform::WriteCharacter('%');
}
