// The numbers of the interpreter's 35 catalogued messages, each named after what its
// text says. Message files are made for these numbers, so none of them ever changes.
#pragma once

#include <cstdint>

namespace message {

constexpr int16_t kUnableToCreateDirectory = 1;  // $: the directory as typed
constexpr int16_t kUnableToOpenFile = 2;         // $: the file
constexpr int16_t kUnableToCopyFile = 3;         // $: the source file
constexpr int16_t kNotEnoughDiskSpace = 4;       // $: the bytes still needed
constexpr int16_t kUnableToDeleteFile = 5;       // $: the file
constexpr int16_t kUsage = 6;
constexpr int16_t kSourceDestination = 7;  // the usage line after the command name
constexpr int16_t kNoDestinationGiven = 8;
constexpr int16_t kDriveOrDiskError = 9;
constexpr int16_t kInvalidDirectory = 10;
constexpr int16_t kPressAnyKeyToContinue = 11;
constexpr int16_t kUnableToRemoveDirectory = 12;  // $: the directory as typed
constexpr int16_t kVolumeLabelIs = 13;            // $: the label
constexpr int16_t kVolumeHasNoLabel = 14;
constexpr int16_t kDirectoryOf = 15;  // $: the listed directory
constexpr int16_t kPressEnterToContinue = 16;
constexpr int16_t kCurrentDirectoryMark = 17;  // beside the entry "."
constexpr int16_t kParentDirectoryMark = 18;   // beside the entry ".."
constexpr int16_t kDirectoryMark = 19;         // in a directory's size column
constexpr int16_t kNoFiles = 20;
constexpr int16_t kFileWord = 21;   // after a count of one
constexpr int16_t kFilesWord = 22;  // after any other count
constexpr int16_t kBytesFree = 23;
constexpr int16_t kUnableToCreateFile = 24;
constexpr int16_t kTypeTheText = 25;  // how to type a file and end it
constexpr int16_t kFileWritten = 26;
constexpr int16_t kFileNameRequired = 27;
constexpr int16_t kDeleteAllFilesQuestion = 28;
constexpr int16_t kInvalidDrive = 29;   // $: the command word
constexpr int16_t kCannotRunFile = 30;  // $: the name and extension
constexpr int16_t kFileNotFound = 31;   // $: the name and extension
constexpr int16_t kBadCommandOrFileName = 32;
constexpr int16_t kUnableToReadBatchLine = 33;
constexpr int16_t kTryReadingAgainQuestion = 34;
constexpr int16_t kContinueBatchFileQuestion = 35;

}  // namespace message
