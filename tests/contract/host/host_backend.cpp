// The contract tests' seam on the host: HostDrives, a DOS path mapped to the folder of
// its drive, and the test library's hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backends/host/testing/test_hooks.h"
#include "tests/contract/backend_seam.h"
#include "tests/support/host_drives.h"

namespace contract {

namespace {

// "C:\DIR\NAME" as the drive letter and "DIR/NAME" below its folder.
struct HostPath {
    char drive;
    std::string relative;
};

HostPath ToHost(const std::string& dosPath) {
    EXPECT_TRUE(dosPath.size() >= 3 && dosPath[1] == ':' && dosPath[2] == '\\') << dosPath;
    HostPath path{dosPath[0], dosPath.substr(3)};
    for (char& character : path.relative)
        if (character == '\\') character = '/';
    return path;
}

class HostBackend : public Backend {
public:
    HostBackend() { drives_.Start(); }
    ~HostBackend() override { drives_.Stop(); }

    void AddDrive(char letter, const std::string& label, uint32_t capacity) override {
        std::string options;
        if (!label.empty()) options += ",label=" + label;
        if (capacity != 0) options += ",size=" + std::to_string(capacity);
        drives_.AddDrive(letter, options);
    }
    void PutFile(const std::string& path, const std::string& bytes) override {
        HostPath host = ToHost(path);
        drives_.WriteHostFile(host.relative, bytes, host.drive);
    }
    void PutFolder(const std::string& path) override {
        HostPath host = ToHost(path);
        drives_.MakeHostDirectory(host.relative, host.drive);
    }
    std::string FileBytes(const std::string& path) const override {
        HostPath host = ToHost(path);
        return drives_.ReadHostFile(host.relative, host.drive);
    }
    bool Exists(const std::string& path) const override {
        HostPath host = ToHost(path);
        return drives_.HostFileExists(host.relative, host.drive);
    }

    void ResetHeap(uint32_t capacity) override { host::ResetHeap(capacity); }
    void TypeKeys(const std::string& keys) override { host::QueueKeys(keys); }
    std::string ScreenRow(uint8_t row) const override { return host::RowText(row); }
    uint32_t TakeProgramStarts() override {
        std::string log = host::TakeLaunchLog();
        return static_cast<uint32_t>(std::count(log.begin(), log.end(), '\n'));
    }
    int EndCodeOf(const std::function<void()>& action) override {
        try {
            action();
        } catch (const testsupport::ProgramExit& exit) {
            return exit.code;
        }
        return -1;
    }

private:
    testsupport::HostDrives drives_;
};

}  // namespace

std::unique_ptr<Backend> StartBackend() { return std::make_unique<HostBackend>(); }

}  // namespace contract
