// Programs: one started and waited for, one that cannot start, and the parameters of
// the program running.
#include "platform/api/directories.h"
#include "platform/api/programs.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

// A program that ends at once: a script on a host, INT 20h in a .COM on DOS.
void PutEndingProgram(TextView path) {
    PutFile(path, Lacks(Gap::kExecutableScripts) ? TextView("\xcd\x20") : TextView("#!/bin/sh\n"));
}

TEST(Programs, AProgramStartsAndTheCallerGoesOn) {
    PutEndingProgram("C:\\BIN\\RUN.COM");
    (void)TakeProgramStarts();
    platform::ExecuteProgram("BIN\\RUN.COM", " tail");
    CHECK_EQ(TakeProgramStarts(), 1u);
    platform::ExecuteProgram("C:\\BIN\\RUN.COM", "");
    CHECK_EQ(TakeProgramStarts(), 1u);
    CHECK_EQ(platform::CurrentDirectory(0), "C:\\");
}

// Nobody reads the outcome: nothing is shown and the caller goes on.
TEST(Programs, WhatCannotStartShowsNothing) {
    PutFolder("C:\\DIR.COM");
    platform::ExecuteProgram("MISSING.COM", "");
    platform::ExecuteProgram("NOSUCH\\RUN.COM", "");
    platform::ExecuteProgram("DIR.COM", "");
    CHECK_EQ(ScreenRow(1), "");
    CHECK_EQ(platform::CurrentDirectory(0), "C:\\");
    (void)platform::LastIOResult();
}

}  // namespace
