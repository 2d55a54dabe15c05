// Names and directories too long for DOS: every service refuses them with path not
// found and touches nothing.
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "platform/api/programs.h"
#include "platform/api/search.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// `name` behind as many ".\" as make 80 characters: cut to 79 it would lose its last one.
Text255 EightyWith(TextView name) {
    Text255 text;
    while (text.Length() + name.Length() < 80) text.Append(".\\");
    text.Append(name);
    return text;
}

uint16_t Open(TextView name) {
    platform::FileHandle file;
    return platform::OpenExistingFile(file, name).code;
}

uint16_t OpenText(TextView name) {
    platform::FileHandle file;
    return platform::OpenTextForReading(file, name).code;
}

uint16_t Create(TextView name) {
    platform::FileHandle file;
    return platform::CreateFile(file, name).code;
}

uint16_t Search(TextView pattern) {
    platform::SearchRecord record;
    platform::FindFirstEntry(pattern, platform::kAnyEntry, record);
    return static_cast<uint16_t>(platform::SearchError());
}

uint16_t GetAttributesError(TextView name) {
    (void)platform::GetAttributes(name);
    return static_cast<uint16_t>(platform::SearchError());
}

uint16_t SetAttributesError(TextView name) {
    platform::SetAttributes(name, platform::kReadOnly);
    return static_cast<uint16_t>(platform::SearchError());
}

TEST(Errors, EveryServiceRefusesAnEightyCharacterName) {
    // Cut to 79 characters, each name below would reach one of these.
    PutFile("C:\\ABCDEFGH.TX", "keep");
    PutFolder("C:\\SUB");
    PutFile("C:\\RUN.COM", Lacks(Gap::kExecutableScripts) ? TextView("\xcd\x20") : TextView("#!/bin/sh\n"));
    const Text255 file = EightyWith("ABCDEFGH.TXT");
    struct Case {
        const char* operation;
        Text255 name;
        uint16_t (*run)(TextView name);  // the DOS code it fails with
    } cases[] = {
        {"open", file, Open},
        {"open text", file, OpenText},
        {"create", file, Create},
        {"erase", file, [](TextView name) { return platform::EraseFile(name).code; }},
        {"search", EightyWith("ABCDEFGH.TX?"), Search},
        {"get attributes", file, GetAttributesError},
        {"set attributes", file, SetAttributesError},
        {"change directory", EightyWith("SUBS"), [](TextView name) { return platform::ChangeDirectory(name).code; }},
        {"make directory", EightyWith("NEWDIR"), [](TextView name) { return platform::MakeDirectory(name).code; }},
        {"remove directory", EightyWith("SUBS"), [](TextView name) { return platform::RemoveDirectory(name).code; }},
    };
    for (const Case& each : cases) {
        CASE_LABEL(each.operation);
        REQUIRE_EQ(each.name.Length(), 80);
        CHECK_EQ(each.run(each.name), platform::kPathNotFound);
        (void)platform::LastIOResult();
    }
    CHECK_EQ(Open(file), platform::kPathNotFound);
    (void)platform::LastIOResult();
    // Refused whole: the drive it names is not selected either.
    AddDrive('D');
    CHECK_EQ(platform::ChangeDirectory(Joined("D:", EightyWith("SUBS").View().Slice(2))).code, platform::kPathNotFound);
    (void)platform::LastIOResult();
    (void)TakeProgramStarts();
    platform::ExecuteProgram(EightyWith("RUN.COMX"), TextView());
    CHECK_EQ(TakeProgramStarts(), 0u);

    CHECK(FileHolds("C:\\ABCDEFGH.TX", "keep"));
    if (!Lacks(Gap::kNewEntriesArchived)) CHECK_EQ(platform::GetAttributes("ABCDEFGH.TX"), platform::kArchive);
    CHECK(Exists("C:\\SUB"));
    CHECK(!Exists("C:\\NEWDI"));
    CHECK(!Exists("C:\\ABCDEFGH.TXT"));
    CHECK_EQ(platform::CurrentDirectory(0), "C:\\");
}

// A name of 80 characters on its own, without ".\" to drop: refused before the backend
// sees it.
TEST(Errors, AnEightyCharacterNameIsNeverCut) {
    const Text255 name = Repeated('A', 80);
    platform::FileHandle file;
    CHECK_EQ(platform::CreateFile(file, name).code, platform::kPathNotFound);
    CHECK(!file.IsOpen());
    (void)platform::LastIOResult();
}

}  // namespace
