#pragma once
// Runs a function in a forked child process: for tests that must outlive a
// crash of what they run, or change what only a process of its own may
// (its mounts, its capabilities).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

namespace test_support {

struct ChildResult {
    int status = 0;        // as waitpid gives it
    std::string message;   // what the child's body wrote to its message

    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    std::string describe() const {
        if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status)) {
            return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
        }
        return "status " + std::to_string(status);
    }
};

// `body` runs in a child and returns its exit status; the text it leaves in
// `message` reaches the parent. The child ends with _exit, so nothing of the
// parent's (test framework, static objects) is torn down twice.
inline ChildResult runInChild(const std::function<int(std::string& message)>& body) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, std::string("pipe failed: ") + std::strerror(errno)};
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return {-1, std::string("fork failed: ") + std::strerror(errno)};
    }
    if (child == 0) {
        close(pipeEnds[0]);
        std::string message;
        const int code = body(message);
        for (std::size_t done = 0; done < message.size();) {
            const ssize_t n = write(pipeEnds[1], message.data() + done, message.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(pipeEnds[1]);
        std::fflush(nullptr);
        _exit(code);
    }
    close(pipeEnds[1]);
    ChildResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.message.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);
    while (waitpid(child, &result.status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

}  // namespace test_support
