// The message catalogue: messages read from a message file of 256-byte records into
// the heap, fetched by number with `$` replaced by an argument.
#pragma once

#include <cstdint>

#include "core/short_text.h"
#include "platform/api/files.h"

// The result of the most recent LoadCatalogue.
enum class CatalogueStatus : uint8_t {
    kLoaded = 0,
    kFileNotFound = 1,
    kInvalidFileFormat = 2,  // the length is not a multiple of 256
    kNotEnoughMemory = 4,    // also for more than 8,191 records
};

// The catalogue holds at most this many messages.
constexpr int16_t kMaximumMessages = 8191;

// Replaces the catalogue with the named file's messages; the old one is gone first.
// `open` opens the file (the program's own files at start-up, see OpenProgramFile).
void LoadCatalogue(TextView fileName, platform::FileOpener open = platform::OpenExistingFile);
// The message with every `$` replaced by `argument`, cut at 255 characters; "<msg>"
// without a catalogue or for a number outside 1 to the count.
Text255 GetMessage(int16_t number, TextView argument = TextView());
void FreeCatalogue();
// `text` with every `$` replaced by `argument`; what passes 255 characters is dropped.
Text255 ExpandMessage(TextView text, TextView argument);

CatalogueStatus LastCatalogueStatus();
int16_t CatalogueCount();
// "Loaded", "File not found", "Invalid file format", "Not enougth memory".
TextView StatusText(CatalogueStatus status);

// The LANG command: loads `fileName` (word 1 as typed) and reports the outcome; an
// empty name does nothing.
void RunLangCommand(TextView fileName);
