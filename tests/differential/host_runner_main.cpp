// Plays one case folder on the host build, in-process on the memory console: drive C:
// (and D:) on the case's folders, labelled as DOSBox labels them, the keys of KEYS.TXT, an 80x25 screen starting
// cleared; then writes SCREEN.DAT (cells as code page 437 bytes with their colours, the
// cursor) and EXIT.TXT into the case folder, as the DOSBox harness does.
// Usage: differential_host_runner CASE_FOLDER
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/api/heap.h"
#include "platform/backends/host/console/key_decoder.h"
#include "platform/backends/host/console/session.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"

namespace {

constexpr uint8_t kColumns = 80;
constexpr uint8_t kRows = 25;

struct ProgramEnd {
    int code;
};

[[noreturn]] void ThrowEnd(int code) { throw ProgramEnd{code}; }

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// KEYS.TXT as standard input would give it: a CR, a CR LF or a lone LF is Enter.
std::string KeysOf(const std::string& bytes) {
    std::deque<uint8_t> keys;
    host::PipedKeyDecoder decoder;
    decoder.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), keys);
    return std::string(keys.begin(), keys.end());
}

// TRELCMDI.EXE or TRELCMDI, in any folder: the host's build tree holds no files of the
// program's own, as a folder holding no message file beside it.
bool IsInterpreter(const std::string& program) {
    std::string name = program.substr(program.find_last_of("\\:") + 1);
    return name == "TRELCMDI.EXE" || name == "TRELCMDI";
}

// RUN.TXT's words after the program's name; the host runner plays trelcmdi only.
bool ProgramWords(const std::string& caseFolder, std::vector<std::string>& words) {
    words = {"TRELCMDI.EXE"};
    if (!std::filesystem::exists(caseFolder + "/RUN.TXT")) return true;
    std::istringstream line(ReadWholeFile(caseFolder + "/RUN.TXT"));
    std::vector<std::string> given;
    for (std::string word; line >> word;) given.push_back(word);
    if (given.empty()) return true;
    if (!IsInterpreter(given[0])) return false;
    words.insert(words.end(), given.begin() + 1, given.end());
    return true;
}

// A drive IMAGES.TXT puts on a disk image, where DOSBox returns no volume label.
bool OnImage(const std::string& caseFolder, char letter) {
    std::istringstream lines(ReadWholeFile(caseFolder + "/IMAGES.TXT"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == letter) return true;
    return false;
}

// Labelled as DOSBox labels a mounted folder, so that DIR's volume lines agree.
std::string DriveSetting(const std::string& caseFolder, char letter) {
    std::string setting = std::string(1, letter) + "=" + caseFolder + "/" + letter;
    if (!OnImage(caseFolder, letter)) setting += std::string(",label=") + letter + "_DRIVE";
    return setting;
}

void ConfigureDrives(const std::string& caseFolder) {
    std::string drives = DriveSetting(caseFolder, 'C');
    if (std::filesystem::is_directory(caseFolder + "/D")) drives += ";" + DriveSetting(caseFolder, 'D');
    ::setenv("TREL_DRIVES", drives.c_str(), 1);
    // C:\ current, as the harness starts the program.
    if (::chdir((caseFolder + "/C").c_str()) != 0) std::perror("chdir");
}

int RunInterpreterOnKeys(std::vector<std::string>& words, const std::string& keys) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    host::SetExitHandler(ThrowEnd);
    try {
        platform::StartProgram(static_cast<int>(words.size()), arguments.data());
        platform::StartHeap(kInterpreterHeapBytes);
        host::StartMemoryConsole(kColumns, kRows);
        host::QueueKeys(keys);
        return RunInterpreter();
    } catch (const ProgramEnd& end) {
        return end.code;
    }
}

// Video-memory order: (character, attribute) per cell, row by row; then the cursor's
// column and row, 0-based.
void WriteScreen(const std::string& path) {
    std::string bytes;
    for (uint8_t row = 1; row <= kRows; ++row)
        for (uint8_t column = 1; column <= kColumns; ++column) {
            host::Cell cell = host::CellAt(column, row);
            bytes.push_back(static_cast<char>(cell.character));
            bytes.push_back(static_cast<char>(cell.attribute));
        }
    const host::ScreenGrid& grid = host::Console().grid;
    bytes.push_back(static_cast<char>(grid.CursorColumn() - 1));
    bytes.push_back(static_cast<char>(grid.CursorRow() - 1));
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: differential_host_runner CASE_FOLDER\n");
        return 2;
    }
    std::string caseFolder = std::filesystem::absolute(arguments[1]).lexically_normal().string();
    if (!caseFolder.empty() && caseFolder.back() == '/') caseFolder.pop_back();
    std::vector<std::string> words;
    if (!ProgramWords(caseFolder, words)) {
        std::fprintf(stderr, "%s: the host runner plays TRELCMDI.EXE only\n", caseFolder.c_str());
        return 2;
    }
    if (std::filesystem::exists(caseFolder + "/BREAK.TXT")) {
        std::fprintf(stderr, "%s: the host runner raises no timed Ctrl+Break\n", caseFolder.c_str());
        return 2;
    }
    std::string keys = KeysOf(ReadWholeFile(caseFolder + "/KEYS.TXT"));
    ConfigureDrives(caseFolder);
    int code = RunInterpreterOnKeys(words, keys);
    WriteScreen(caseFolder + "/SCREEN.DAT");
    std::ofstream(caseFolder + "/EXIT.TXT", std::ios::binary) << code << "\r\n";
    return 0;
}
