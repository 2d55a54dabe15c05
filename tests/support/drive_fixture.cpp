/*
 * Runs a command line or the whole interpreter inside the test process, with its keys queued
 * beforehand, and turns the ProgramExit exception into a returned exit code so that the test
 * survives it. SetUp starts the drives that the other helpers work on, and TearDown stops them.
 */
#include "tests/support/drive_fixture.h"

#include <filesystem>

#include "catalogue/catalogue.h"
#include "shell/interpreter.h"
#include "shell/run_command_line.h"

namespace testsupport {

std::string BinaryDirectory() { return TREL_BINARY_DIR; }
std::string SourceDirectory() { return TREL_SOURCE_DIR; }

void DriveFixture::SetUp() { drives_.Start(); }

void DriveFixture::TearDown() { drives_.Stop(); }

void DriveFixture::InstallEnglishMessages() {
    std::filesystem::copy_file(BinaryDirectory() + "/english.msg", DrivePath('C') + "/english.msg",
                               std::filesystem::copy_options::overwrite_existing);
}

void DriveFixture::LoadEnglishCatalogue() {
    std::string path = BinaryDirectory() + "/english.msg";
    // The catalogue reads through the drives, so the file is put on drive C first.
    InstallEnglishMessages();
    // The DOS path is in upper case while the host file is english.msg, so the load also relies on
    // the drives matching names without regard to case.
    LoadCatalogue(TextView("C:\\ENGLISH.MSG"));
    ASSERT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded) << path;
}

int DriveFixture::RunLine(const std::string& line, const std::string& keys) {
    host::QueueKeys(keys);
    // Longer lines are cut to 255 characters before the cast; a bare cast to a byte would turn a
    // length of 300 into 44.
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
