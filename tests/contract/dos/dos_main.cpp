// CONTRACT.EXE, the contract suite on DOS: "CONTRACT REPORT MOUNTS [FILTER]" runs every
// test (or those whose name holds FILTER), appends each failure and the counts to the
// file REPORT and ends with 0 when every check passed, else 1. MOUNTS says how C: and D:
// are mounted, FOLDERS or IMAGES (FAT disk images); run with them mounted for the suite
// alone: each test clears them.
#include "core/text_format.h"
#include "platform/api/console.h"
#include "platform/api/program.h"
#include "tests/contract/backend_seam.h"
#include "tests/contract/check/check.h"
#include "tests/contract/dos/mounts.h"
#include "tests/contract/dos/program_ends.h"
#include "tests/contract/dos/raw_dos.h"

namespace {

using contract::dos::CallDos;
using contract::dos::CallDosOnName;
using contract::dos::DosName;
using contract::dos::Registers;

constexpr uint16_t kStandardInput = 0;

Text255 reportPath;

// Opened for writing at its end, created when missing; each line closed at once, so
// that a suite ended half-way keeps what it wrote.
void AppendToReport(TextView line) {
    if (reportPath.IsEmpty()) return;
    Registers registers;
    registers.ax = 0x3d01;
    if (!CallDosOnName(registers, DosName(reportPath))) {
        registers = Registers();
        registers.ax = 0x3c00;
        if (!CallDosOnName(registers, DosName(reportPath))) return;
    }
    uint16_t handle = registers.ax;
    registers = Registers();
    registers.ax = 0x4202;
    registers.bx = handle;
    (void)CallDos(registers);
    Text255 text(line);
    text.Append("\r\n");
    registers = Registers();
    registers.ax = 0x4000;
    registers.bx = handle;
    registers.cx = text.Length();
    registers.dx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(text.Data()));
    (void)CallDos(registers);
    registers = Registers();
    registers.ax = 0x3e00;
    registers.bx = handle;
    (void)CallDos(registers);
}

void ReportUnexpectedEnd(uint8_t code) {
    Text255 line("ENDED the suite with code ");
    line.Append(DecimalText(code).View());
    line.Append(" outside EndCodeOf");
    AppendToReport(line);
}

// The harness gives a file as standard input: the console then reads the BIOS's keys,
// which the seam stuffs. CON is opened and forced onto handle 0 (AH=46h).
void ConsoleAsStandardInput() {
    Registers registers;
    registers.ax = 0x3d00;
    if (!CallDosOnName(registers, DosName("CON"))) return;
    uint16_t console = registers.ax;
    registers = Registers();
    registers.ax = 0x4600;
    registers.bx = console;
    registers.cx = kStandardInput;
    (void)CallDos(registers);
    registers = Registers();
    registers.ax = 0x3e00;
    registers.bx = console;
    (void)CallDos(registers);
}

// FOLDERS or IMAGES; false for any other word.
bool TakeMounts(TextView word) {
    using contract::dos::Mounts;
    if (word != TextView("FOLDERS") && word != TextView("IMAGES")) return false;
    contract::dos::SetMounts(word == TextView("IMAGES") ? Mounts::kImages : Mounts::kFolders);
    return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    ConsoleAsStandardInput();
    platform::StartConsole();
    reportPath = platform::ProgramParameter(1);
    if (!TakeMounts(platform::ProgramParameter(2).View())) {
        AppendToReport("The mounts are FOLDERS or IMAGES");
        platform::ExitProgram(1);
    }
    Text255 filter = platform::ProgramParameter(3);
    contract::dos::SetUnexpectedEnd(ReportUnexpectedEnd);
    contract::dos::WatchEnds();
    uint32_t failed = check::RunAll(AppendToReport, {contract::StartBackend, contract::StopBackend}, filter);
    contract::dos::UnwatchEnds();
    platform::ExitProgram(failed == 0 ? 0 : 1);
}
