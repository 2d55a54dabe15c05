// TIMER.EXE, the clock of bench/dos_figures.py, read inside DOSBox so that a figure
// does not hold DOSBox's start: "TIMER /START" sets the timer chip to count down by
// one, then "TIMER FILE" writes the line "TICKS CLOCKS" into FILE: the BIOS tick count
// and the 1,193,182 Hz clocks since that tick began. The host reads the file's time
// too: DOSBox writes it at once, so it tells the host's own time at that moment.
#include "core/text_format.h"
#include "platform/api/program.h"
#include "tests/dos/caserun/case_files.h"
#include "tests/dos/dos_clock.h"

int main(int, char**) {
    Text255 file = platform::ProgramParameter(1);
    if (file.View().Equals("/START")) {
        dos_clock::CountByOne();
        return 0;
    }
    if (file.IsEmpty()) return 1;
    dos_clock::TimeStamp now = dos_clock::Now();
    Text255 line;
    // The count of a day and of a tick both fit a signed 32-bit number.
    line.Append(DecimalText(static_cast<int32_t>(now.ticks)).View());
    line.Append(' ');
    line.Append(DecimalText(static_cast<int32_t>(now.clocks)).View());
    line.Append("\r\n");
    return caserun::WriteWholeFile(file, line.Data(), line.Length()) ? 0 : 2;
}
