/*
 * Sets up and tears down the host side of a test that runs inside the test process. Start makes
 * the folder for drive C first, because ApplyDrives then hands the list in drives_ to the platform
 * with a working folder below root_. AddDrive extends that list and applies it whole again, and
 * the file helpers reach the same folders through DrivePath, past the platform layer.
 */
#include "tests/support/host_drives.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/catalogue.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/common/echo_flag.h"
#include "shell/interpreter.h"

namespace testsupport {

namespace {

// Throwing brings control back to the test, where returning or exiting would not.
[[noreturn]] void ThrowExit(int code) { throw ProgramExit{code}; }

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    // Inserting an empty or unreadable buffer adds no characters, so the result is then an empty
    // string.
    content << in.rdbuf();
    return content.str();
}

void HostDrives::Start() {
    char pattern[] = "/tmp/trel-test-XXXXXX";
    char* made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    root_ = made;
    std::filesystem::create_directories(root_ + "/C");
    drives_ = "C=" + root_ + "/C";
    host::SetExitHandler(ThrowExit);
    host::StartMemoryConsole(80, 25);
    host::ResetHeap(kInterpreterHeapBytes);
    ApplyDrives();
    FreeCatalogue();
    EchoEnabled = true;
}

void HostDrives::Stop() {
    FreeCatalogue();
    host::ResetDosState();
    host::SetExitHandler(nullptr);
    std::error_code ignored;
    // Read-only files and folders must not stop the clean-up.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

std::string HostDrives::DrivePath(char letter) const { return root_ + "/" + std::string(1, letter); }

void HostDrives::AddDrive(char letter, const std::string& options) {
    std::filesystem::create_directories(DrivePath(letter));
    // For letter D and ",label=BACKUP" this appends ";D=<root>/D,label=BACKUP". The options are
    // joined as they are, so they bring their own leading comma. Applying the list again puts the
    // working folder back to the top of C.
    drives_ += ";" + std::string(1, letter) + "=" + DrivePath(letter) + options;
    ApplyDrives();
}

void HostDrives::ApplyDrives(const std::string& workingSubdirectory) {
    std::string error;
    host::ResetDosState();
    std::string working = DrivePath('C');
    if (!workingSubdirectory.empty()) working += "/" + workingSubdirectory;
    ASSERT_TRUE(host::ConfigureDrives(drives_, working, error)) << error;
}

void HostDrives::WriteHostFile(const std::string& relativePath, const std::string& bytes, char drive) {
    std::string path = DrivePath(drive) + "/" + relativePath;
    // Missing parent folders are created, and an existing file is replaced.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string HostDrives::ReadHostFile(const std::string& relativePath, char drive) const {
    return ReadWholeFile(DrivePath(drive) + "/" + relativePath);
}

bool HostDrives::HostFileExists(const std::string& relativePath, char drive) const {
    // Also true for a directory.
    return std::filesystem::exists(DrivePath(drive) + "/" + relativePath);
}

void HostDrives::MakeHostDirectory(const std::string& relativePath, char drive) {
    std::filesystem::create_directories(DrivePath(drive) + "/" + relativePath);
}

}  // namespace testsupport
