/*
 * Plays a plan in a child process and rebuilds its outcome in the parent. Three channels carry the
 * result: a file of events, a file that takes the child's standard error, and a text message with
 * the figures. After exit code 0 the parent reads the message, which summary() writes and
 * readSummary() parses, so those two must agree on names and order. After any other end the
 * outcome is put together from the two files alone.
 */
#include "child_play.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/core/format.h"
#include "engine/support/temp_folder.h"
#include "support/child_process.h"

// LeakSanitizer's check on demand; absent (null) in a build without it.
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace reliability {
namespace {

using engine::format;

// Longer than any run of the player takes, even sanitized on a busy machine.
constexpr unsigned kChildSeconds = 1200;

// A newline inside a failure's text would start a new summary line, and readSummary() would take
// its first word for a name: a second line of "events 5" would overwrite the event count.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The outcome without its events, one "name value" a line.
std::string summary(const PlayOutcome& outcome) {
    const PlayFigures& f = outcome.figures;
    std::string text = format("failed_at %zu\nevents %llu\nframes %llu\ntime_ups %d\ndraws %llu\ndigest %llu\nvisits",
                              outcome.failedAt, static_cast<unsigned long long>(f.events),
                              static_cast<unsigned long long>(f.frames), f.timeUps,
                              static_cast<unsigned long long>(f.draws), static_cast<unsigned long long>(f.digest));
    for (int level = 1; level <= 8; ++level) text += format(" %d", f.visits[static_cast<std::size_t>(level)]);
    text += '\n';
    // Written for a failed run only, so their absence tells the reader that the run passed. The
    // check goes first because readSummary() drops a detail that has no failure to go to.
    if (outcome.failure) {
        text += "check " + oneLine(outcome.failure->check) + "\ndetail " + oneLine(outcome.failure->detail) + '\n';
    }
    return text;
}

void readSummary(const std::string& text, PlayOutcome& outcome) {
    PlayFigures& f = outcome.figures;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        std::istringstream in(value);
        if (name == "failed_at") {
            in >> outcome.failedAt;
        } else if (name == "events") {
            in >> f.events;
        } else if (name == "frames") {
            in >> f.frames;
        } else if (name == "time_ups") {
            in >> f.timeUps;
        } else if (name == "draws") {
            in >> f.draws;
        } else if (name == "digest") {
            in >> f.digest;
        } else if (name == "visits") {
            for (int level = 1; level <= 8; ++level) in >> f.visits[static_cast<std::size_t>(level)];
        } else if (name == "check") {
            outcome.failure = Failure{value, ""};
        } else if (name == "detail" && outcome.failure) {
            outcome.failure->detail = value;
        }
    }
}

// Where a sanitizer's report says the fault is: the same words for the
// same fault, whatever values it met (so shrinking keeps to one fault).
std::string reportedFault(const std::string& errors) {
    constexpr std::string_view kSummary = "SUMMARY: ";
    if (const std::size_t at = errors.find(kSummary); at != std::string::npos) {
        const std::size_t from = at + kSummary.size();
        return errors.substr(from, errors.find('\n', from) - from);
    }
    // UBSan without a summary: "<file>:<line>:<column>: runtime error: <what, with values>".
    if (const std::size_t at = errors.find(": runtime error:"); at != std::string::npos) {
        // "a.cpp:3:7: runtime error: index 9 out of bounds" becomes "a.cpp:3:7: runtime error",
        // the same as for index 12.
        const std::size_t lineStart = errors.rfind('\n', at);
        const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
        return errors.substr(from, at - from) + ": runtime error";
    }
    return "no report";
}

// SIGALRM is sorted out first, since it is a death by signal too and would otherwise read as a
// crash. Exit code 1 counts as a sanitizer's because the child's own function returns 0 even when
// a check failed.
std::string howItDied(const test_support::ChildResult& child, const std::string& errors) {
    if (WIFSIGNALED(child.status) && WTERMSIG(child.status) == SIGALRM) {
        return format("the run did not end within %u s", kChildSeconds);
    }
    if (child.exitedWith(1)) return "a sanitizer report: " + reportedFault(errors);
    return "the run crashed: " + child.describe();
}

// The last lines of a long text.
std::string tail(const std::string& text, std::size_t size = 6000) {
    if (text.size() <= size) return text;
    return "...\n" + text.substr(text.find('\n', text.size() - size) + 1);
}

}  // namespace

bool sanitized() { return __lsan_do_recoverable_leak_check != nullptr; }

PlayOutcome playInChild(const PlayPlan& plan, std::string* errors) {
    const engine_test::TempFolder scratch;
    const std::string eventsPath = scratch.file("events.txt");
    const std::string errorsPath = scratch.file("errors.txt");
    const test_support::ChildResult child = test_support::runInChild([&](std::string& message) {
        alarm(kChildSeconds);
        const int errorsFile = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errorsFile >= 0) dup2(errorsFile, STDERR_FILENO);
        // Each line goes to the kernel with a plain write(), so it outlives a crash in the event
        // that follows; a buffered stream could lose its last lines. If the open fails, the first
        // write fails too and aborts the run.
        const int eventsFile = open(eventsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
        PlayOutcome outcome = play(plan, [eventsFile](const Event& event) {
            const std::string line = scriptLine(event) + '\n';
            if (write(eventsFile, line.data(), line.size()) < 0) std::abort();
        });
        close(eventsFile);
        // Only a run that passed is checked for leaks, so an earlier failure keeps its own check.
        // sanitized() must stand before the call, which without the sanitizer would go through a
        // null address.
        if (!outcome.failure && sanitized() && __lsan_do_recoverable_leak_check() != 0) {
            outcome.failure = Failure{"LeakSanitizer found leaks", "at the end of the run"};
            outcome.failedAt = outcome.events.empty() ? 0 : outcome.events.size() - 1;
        }
        message = summary(outcome);
        return 0;
    });

    PlayOutcome outcome;
    std::string readError;
    if (!readEvents(engine_test::readFile(eventsPath), outcome.events, readError)) {
        outcome.failure = Failure{"the events played do not read back as a script", readError};
        return outcome;
    }
    const std::string childErrors = engine_test::readFile(errorsPath);
    if (errors) *errors = childErrors;
    if (child.exitedWith(0)) {
        readSummary(child.message, outcome);
        // The leak report went to standard error, so the parent fills in the detail from that
        // file. The text compared here must stay equal to the one set in the child.
        if (outcome.failure && outcome.failure->check == "LeakSanitizer found leaks") {
            outcome.failure->detail = tail(childErrors);
        }
        return outcome;
    }
    outcome.failure = Failure{howItDied(child, childErrors), tail(childErrors)};
    outcome.failedAt = outcome.events.empty() ? 0 : outcome.events.size() - 1;
    // What the child could not tell, counted from the events it began.
    for (const Event& event : outcome.events) {
        if (isPlayerInput(event)) ++outcome.figures.events;
        // A wait counts in full even if the child died partway through it. Time-ups, draws, digest
        // and visits keep their initial values.
        if (event.command == ScriptCommand::Wait) outcome.figures.frames += event.frames;
    }
    return outcome;
}

}  // namespace reliability
