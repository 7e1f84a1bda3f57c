#pragma once
// A run of the random player in a child process, so that a crash, a
// sanitizer report, a leak or a hang is a failure like a broken check: the
// child writes each event to a file before it runs it, and the parent reads
// back what was played and how it ended.

#include <string>

#include "player.h"

namespace reliability {

// `errors` receives the child's standard error (a sanitizer's report, the
// stack of a crash) when given.
PlayOutcome playInChild(const PlayPlan& plan, std::string* errors = nullptr);

// Whether the build has AddressSanitizer, and with it LeakSanitizer, which
// then looks for leaks at the end of each child's run.
bool sanitized();

}  // namespace reliability
