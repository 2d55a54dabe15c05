// Command lines of any bytes through the dispatcher, on drive C with a small tree and
// a small floppy A, the console in memory with keys from the input. Only lines whose
// command word is a built-in or a drive change run, so nothing is ever launched.
#include <dirent.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/api/directories.h"
#include "platform/api/heap.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/command_words.h"
#include "shell/common/echo_flag.h"
#include "shell/interpreter.h"
#include "shell/run_command_line.h"

using fuzzsupport::Require;

namespace {

const TextView kBuiltins[] = {"CLS", "ECHO", "ECHO.", "PAUSE", "CD", "CHDIR", "MKDIR", "RMDIR",
                              "DIR", "VER", "COPY", "MOVE", "DEL", "EXIT", "LANG"};

std::string root;

std::string DriveFolder(char letter) { return root + "/" + letter; }

void WriteFile(const std::string& path, size_t size, char filler) {
    std::string bytes(size, filler);
    fuzzsupport::WriteHostFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The same small tree at the start of every run.
void LayOutDrives() {
    for (char letter : {'C', 'A'}) {
        fuzzsupport::RemoveHostTree(DriveFolder(letter));
        Require(mkdir(DriveFolder(letter).c_str(), 0777) == 0, "a drive folder made");
    }
    std::string c = DriveFolder('C');
    Require(mkdir((c + "/SUB").c_str(), 0777) == 0 && mkdir((c + "/SUB/DEEP").c_str(), 0777) == 0, "folders made");
    WriteFile(c + "/README.TXT", 100, 'r');
    WriteFile(c + "/Long Name.text", 300, 'l');
    WriteFile(c + "/SUB/DATA.BIN", 9000, 'd');
    WriteFile(c + "/SUB/DEEP/X.BAT", 8, 'x');
    WriteFile(c + "/RO.TXT", 10, 'o');
    Require(chmod((c + "/RO.TXT").c_str(), 0444) == 0, "a read-only file");
    WriteFile(c + "/BAD.MSG", 300, 'm');
}

void ConfigureOnce() {
    if (!root.empty()) return;
    root = fuzzsupport::TemporaryDriveC();
    LayOutDrives();
    std::string error;
    Require(host::ConfigureDrives("C=" + DriveFolder('C') + ";A=" + DriveFolder('A') + ",label=FUZZDISK,size=12000",
                                  DriveFolder('C'), error),
            "drives C and A configured");
    fuzzsupport::ThrowOnExit();
}

bool RunsNothingOutside(const Text255& line) {
    CommandWords words(line);
    Text255 commandWord;
    TextView word = words.Word(0);
    for (uint8_t i = 0; i < word.Length(); ++i)
        commandWord.Append(word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 32) : word[i]);
    for (TextView builtin : kBuiltins)
        if (commandWord.Equals(builtin)) return true;
    return commandWord.Length() == 2 && commandWord[1] == ':';
}

void StartRun(const std::string& keys) {
    FreeCatalogue();
    host::ResetHeap(kInterpreterHeapBytes);
    host::ResetDosState();
    LayOutDrives();
    Require(platform::ChangeDirectory("A:\\").Succeeded() && platform::ChangeDirectory("C:\\").Succeeded(),
            "both drives at their roots, C current");
    host::StartMemoryConsole();
    host::QueueKeys(keys);
    EchoEnabled = true;
}

int OpenDescriptorCount() {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    int count = 0;
    while (readdir(folder) != nullptr) ++count;
    closedir(folder);
    return count;
}

// A command that returns has closed every file it opened; only the catalogue stays in
// the heap.
void RunLine(const Text255& line) {
    int descriptorsBefore = OpenDescriptorCount();
    RunCommandLine(line);
    Require(OpenDescriptorCount() == descriptorsBefore, "a command closes the files it opened");
    Require(CatalogueCount() != 0 || platform::FreeHeapMemory() == kInterpreterHeapBytes,
            "nothing but the catalogue stays in the heap");
}

}  // namespace

// Input: a length byte and that many keys, then lines separated by line feeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 2048) return 0;
    ConfigureOnce();
    size_t keyCount = data[0] < size - 1 ? data[0] : size - 1;
    StartRun(std::string(reinterpret_cast<const char*>(data + 1), keyCount));
    std::string lines(reinterpret_cast<const char*>(data + 1 + keyCount), size - 1 - keyCount);
    size_t start = 0;
    int run = 0;
    while (start <= lines.size() && run < 8) {
        size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string text = lines.substr(start, end - start);
        start = end + 1;
        Text255 line(TextView(text.data(), static_cast<uint8_t>(text.size() > 255 ? 255 : text.size())));
        if (!RunsNothingOutside(line)) continue;
        ++run;
        try {
            RunLine(line);
        } catch (const fuzzsupport::ProgramExit&) {
            break;  // keys ran out, or a runtime error: the interpreter would end here
        }
    }
    Text255 current = platform::CurrentDirectory(0);
    Require(current.Length() >= 3 && (current[0] == 'C' || current[0] == 'A') && current[1] == ':' && current[2] == '\\',
            "the current drive is one of the two");
    return 0;
}
