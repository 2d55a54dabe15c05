// What the contract tests need from a backend beyond the platform API: drives to make,
// files laid on them and read back from outside, the heap, keys and the screen, and a
// way to see the program end. Each backend's test build links one StartBackend.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace contract {

// Paths given to the seam are full DOS paths ("C:\DIR\NAME.EXT") of entries that a
// test lays down or looks at without the platform API.
class Backend {
public:
    virtual ~Backend() = default;

    // Another drive: `label` empty for none, `capacity` 0 for whatever the backend has.
    virtual void AddDrive(char letter, const std::string& label = "", uint32_t capacity = 0) = 0;
    // A file of `bytes`, its folders made as needed.
    virtual void PutFile(const std::string& path, const std::string& bytes) = 0;
    virtual void PutFolder(const std::string& path) = 0;
    virtual std::string FileBytes(const std::string& path) const = 0;
    virtual bool Exists(const std::string& path) const = 0;

    // An empty heap of `capacity` bytes.
    virtual void ResetHeap(uint32_t capacity) = 0;
    // Keys the console delivers next ("\r" is Enter).
    virtual void TypeKeys(const std::string& keys) = 0;
    // A row of the screen (from 1), trailing blanks removed.
    virtual std::string ScreenRow(uint8_t row) const = 0;
    // Programs started since the last call.
    virtual uint32_t TakeProgramStarts() = 0;
    // Runs `action`; the code the program ended with inside it, -1 when it returned.
    virtual int EndCodeOf(const std::function<void()>& action) = 0;
};

// Drive C empty and current, the console blank (80 x 25), the heap empty at the
// interpreter's size; the destructor forgets it all.
std::unique_ptr<Backend> StartBackend();

}  // namespace contract
