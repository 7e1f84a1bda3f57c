#pragma once
// A scenario script of tests/scenarios run as anyone can run it by hand;
// support/dump.h reads its dumps.

#include <string>
#include <vector>

#include "support/dump.h"

namespace test_support {

struct Script_Run {
    int status = -1;           // the exit status, the driver's for a run in this process
    std::vector<Value> dumps;  // one a dump line
    std::string errors;        // what a run in this process wrote to standard error
    std::string store;         // the store file as a run with one left it
};

// Through the game executable, a fresh process as a user starts it (so the C
// library's rand is never seeded), with its store in memory.
Script_Run Run_Executable(const std::string& script);
// The same with a store file of its own, in a temporary folder removed
// afterwards.
Script_Run Run_Executable_With_Store(const std::string& script);
// In this process, through the driver with the game's options.
Script_Run Run_In_Process(const std::string& script);

}  // namespace test_support
