#include "tests/support/drive_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "platform/dos.h"
#include "shell/common/echo_flag.h"
#include "shell/interpreter.h"
#include "shell/run_command_line.h"

namespace testsupport {

namespace {

constexpr uint32_t kInterpreterHeap = 165520;

[[noreturn]] void ThrowExit(int code) { throw ProgramExit{code}; }

}  // namespace

std::string BinaryDirectory() { return TREL_BINARY_DIR; }
std::string SourceDirectory() { return TREL_SOURCE_DIR; }

void DriveFixture::SetUp() {
    char pattern[] = "/tmp/trel-test-XXXXXX";
    char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    root_ = made;
    std::filesystem::create_directories(root_ + "/C");
    drives_ = "C=" + root_ + "/C";
    host::SetExitHandler(ThrowExit);
    host::StartMemoryConsole(80, 25);
    host::ResetHeap(kInterpreterHeap);
    ApplyDrives();
    FreeCatalogue();
    EchoEnabled = true;
}

void DriveFixture::TearDown() {
    FreeCatalogue();
    host::ResetDosState();
    host::SetExitHandler(nullptr);
    std::error_code ignored;
    // Read-only files and folders must not stop the clean-up.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::string DriveFixture::DrivePath(char letter) const { return root_ + "/" + std::string(1, letter); }

void DriveFixture::AddDrive(char letter, const std::string& options) {
    std::filesystem::create_directories(DrivePath(letter));
    drives_ += ";" + std::string(1, letter) + "=" + DrivePath(letter) + options;
    ApplyDrives();
}

void DriveFixture::ApplyDrives(const std::string& workingSubdirectory) {
    std::string error;
    host::ResetDosState();
    std::string working = DrivePath('C');
    if (!workingSubdirectory.empty()) working += "/" + workingSubdirectory;
    ASSERT_TRUE(host::ConfigureDrives(drives_, working, error)) << error;
}

void DriveFixture::WriteHostFile(const std::string& relativePath, const std::string& bytes, char drive) {
    std::string path = DrivePath(drive) + "/" + relativePath;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string DriveFixture::ReadHostFile(const std::string& relativePath, char drive) const {
    std::ifstream in(DrivePath(drive) + "/" + relativePath, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool DriveFixture::HostFileExists(const std::string& relativePath, char drive) const {
    return std::filesystem::exists(DrivePath(drive) + "/" + relativePath);
}

void DriveFixture::MakeHostDirectory(const std::string& relativePath, char drive) {
    std::filesystem::create_directories(DrivePath(drive) + "/" + relativePath);
}

void DriveFixture::InstallEnglishMessages() {
    std::filesystem::copy_file(BinaryDirectory() + "/english.msg", DrivePath('C') + "/english.msg",
                               std::filesystem::copy_options::overwrite_existing);
}

void DriveFixture::LoadEnglishCatalogue() {
    std::string path = BinaryDirectory() + "/english.msg";
    // The catalogue reads through the drives, so the file is put on drive C first.
    InstallEnglishMessages();
    LoadCatalogue(TextView("C:\\ENGLISH.MSG"));
    ASSERT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded) << path;
}

int DriveFixture::RunLine(const std::string& line, const std::string& keys) {
    host::QueueKeys(keys);
    Text255 text(TextView(line.data(), static_cast<uint8_t>(line.size() > 255 ? 255 : line.size())));
    try {
        RunCommandLine(text);
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
    return -1;
}

int DriveFixture::RunInterpreterWithKeys(const std::string& keys) {
    host::QueueKeys(keys);
    try {
        return RunInterpreter();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
}

}  // namespace testsupport
