// CASERUN.EXE, the DOSBox harness's runner of one case: "CASERUN X:\NAME" runs the
// case folder's program (RUN.TXT, else TRELCMDI.EXE) from the dist folder (Y:) with C:
// and its root current, KEYS.TXT as standard input, a cleared screen and, with
// BREAK.TXT, Ctrl+Break after that many timer ticks. Right after the program ends it
// writes SCREEN.DAT and EXIT.TXT into the case folder, and with an XMS driver XMS.TXT:
// the KiB of extended memory free before the run and after it. A case it cannot run gets a
// line in W:\NOTES.TXT and no results. It ends with 0 when the results were written.
#include "core/text_format.h"
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/program.h"
#include "platform/api/programs.h"
#include "tests/dos/caserun/break_timer.h"
#include "tests/dos/caserun/case_files.h"
#include "tests/dos/caserun/extended_memory.h"
#include "tests/dos/caserun/screen_dump.h"
#include "tests/dos/caserun/standard_input.h"

namespace {

constexpr char kDistFolder[] = "Y:\\";
constexpr char kNotesFile[] = "W:\\NOTES.TXT";
constexpr char kDefaultProgram[] = "TRELCMDI.EXE";

struct CaseProgram {
    Text255 path;
    Text255 tail;
};

bool IsBlank(char character) { return static_cast<uint8_t>(character) <= ' '; }

Text255 InFolder(TextView folder, TextView name) {
    Text255 path(folder);
    if (path.Last() != '\\') path.Append('\\');
    path.Append(name);
    return path;
}

void Note(TextView folder, TextView what, TextView detail = TextView()) {
    Text255 line(folder);
    line.Append(": ");
    line.Append(what);
    line.Append(detail);
    caserun::AppendLine(kNotesFile, line);
}

// RUN.TXT's line: the program up to the first blank, the rest its tail as DOS passes
// it (from that blank on). A name with a drive or a folder is used as given.
CaseProgram ProgramOfCase(TextView folder) {
    Text255 line;
    caserun::ReadFirstLine(InFolder(folder, "RUN.TXT"), line);
    uint8_t start = 0;
    while (start < line.Length() && IsBlank(line[start])) ++start;
    uint8_t end = start;
    while (end < line.Length() && !IsBlank(line[end])) ++end;
    TextView name = end > start ? line.View().Slice(start, static_cast<uint8_t>(end - start)) : TextView(kDefaultProgram);
    CaseProgram program;
    if (!name.Contains(':') && !name.Contains('\\')) program.path = TextView(kDistFolder);
    program.path.Append(name);
    program.tail = line.View().Slice(end);
    return program;
}

// BREAK.TXT's number of ticks; 0 without the file, -1 when it holds no number.
int32_t BreakTicksOfCase(TextView folder) {
    Text255 line;
    if (!caserun::ReadFirstLine(InFolder(folder, "BREAK.TXT"), line)) return 0;
    int32_t ticks = 0;
    uint8_t digits = 0;
    for (uint8_t index = 0; index < line.Length(); ++index) {
        char character = line[index];
        if (IsBlank(character)) continue;
        if (character < '0' || character > '9' || ticks > 6553) return -1;
        ticks = ticks * 10 + (character - '0');
        ++digits;
    }
    return digits == 0 || ticks > 65535 ? -1 : ticks;
}

bool FileExists(TextView name) {
    platform::FileHandle file;
    if (platform::OpenTextForReading(file, name).Failed()) return false;
    (void)platform::CloseFile(file);
    return true;
}

// INT 21h AH=4Dh: the code the last child ended with, in AL.
uint8_t ChildExitCode() {
    uint16_t request = 0x4d00;
    asm volatile("int $0x21" : "+a"(request) : : "cc");
    return static_cast<uint8_t>(request);
}

struct CaseOutcome {
    uint8_t screen[caserun::kScreenDumpBytes];
    uint8_t exitCode;
    bool extendedMemory;
    uint16_t extendedBefore, extendedAfter;
};

// From the cleared screen to the dump, with nothing drawn after the program's end.
void RunProgram(const CaseProgram& program, int32_t breakTicks, CaseOutcome& outcome) {
    caserun::ClearScreenForCase();
    outcome.extendedMemory = caserun::FreeExtendedMemory(outcome.extendedBefore);
    if (breakTicks > 0) caserun::ArmBreakTimer(static_cast<uint16_t>(breakTicks));
    platform::ExecuteProgram(program.path, program.tail);
    caserun::DisarmBreakTimer();
    caserun::DumpScreen(outcome.screen);
    outcome.exitCode = ChildExitCode();
    if (outcome.extendedMemory) (void)caserun::FreeExtendedMemory(outcome.extendedAfter);
}

constexpr uint8_t kDriveC = 2;

// INT 21h AH=19h: the current drive, 0 for A.
uint8_t CurrentDrive() {
    uint16_t request = 0x1900;
    asm volatile("int $0x21" : "+a"(request) : : "cc");
    return static_cast<uint8_t>(request);
}

// INT 21h AH=0Eh; DOS reports nothing, so the caller checks CurrentDrive.
void SelectDrive(uint8_t drive) {
    uint16_t request = 0x0e00;
    asm volatile("int $0x21" : "+a"(request) : "d"(static_cast<uint16_t>(drive)) : "cc");
}

// Standard input and drive C: around the run; the drive we had comes back after.
bool RunInCase(TextView folder, const CaseProgram& program, int32_t breakTicks, CaseOutcome& outcome) {
    uint8_t startDrive = CurrentDrive();
    SelectDrive(kDriveC);
    if (CurrentDrive() != kDriveC || platform::ChangeDirectory("\\").Failed()) {
        SelectDrive(startDrive);
        Note(folder, "drive C: cannot be made current");
        return false;
    }
    caserun::SavedInput input;
    Text255 keys = InFolder(folder, "KEYS.TXT");
    bool ran = caserun::TakeStandardInputFrom(keys, input);
    if (ran) {
        RunProgram(program, breakTicks, outcome);
        caserun::GiveStandardInputBack(input);
    } else {
        Note(folder, "cannot make standard input of ", keys);
    }
    SelectDrive(startDrive);
    return ran;
}

bool WriteResults(TextView folder, const CaseOutcome& outcome) {
    Text255 exitLine(DecimalText(outcome.exitCode).View());
    exitLine.Append("\r\n");
    bool written = caserun::WriteWholeFile(InFolder(folder, "SCREEN.DAT"), outcome.screen, sizeof outcome.screen) &&
                   caserun::WriteWholeFile(InFolder(folder, "EXIT.TXT"), exitLine.Data(), exitLine.Length());
    if (written && outcome.extendedMemory) {
        Text255 figures(DecimalText(outcome.extendedBefore).View());
        figures.Append(' ');
        figures.Append(DecimalText(outcome.extendedAfter).View());
        figures.Append("\r\n");
        written = caserun::WriteWholeFile(InFolder(folder, "XMS.TXT"), figures.Data(), figures.Length());
    }
    if (!written) Note(folder, "cannot write the results");
    return written;
}

}  // namespace

int main(int, char**) {
    Text255 folder = platform::ProgramParameter(1);
    if (folder.IsEmpty()) return 3;
    CaseProgram program = ProgramOfCase(folder);
    int32_t breakTicks = BreakTicksOfCase(folder);
    if (breakTicks < 0) {
        Note(folder, "BREAK.TXT holds no number of ticks");
        return 1;
    }
    if (!FileExists(program.path)) {
        Note(folder, "no program ", program.path);
        return 1;
    }
    static CaseOutcome outcome;
    if (!RunInCase(folder, program, breakTicks, outcome)) return 1;
    return WriteResults(folder, outcome) ? 0 : 2;
}
