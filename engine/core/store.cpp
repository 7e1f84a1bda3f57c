/*
 * Keeps integers by key in memory and saves them to a text file. FileStore reads the file once,
 * when constructed; after that getInteger and setInteger touch only the map, and flush writes the
 * whole map if something changed. A file that cannot be read or parsed is renamed aside, and while
 * that rename fails flush refuses to write. Saving goes through a temporary file that is synced
 * and then renamed over the store file.
 */
#include "engine/core/store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/store_format.h"

namespace engine {
namespace {

// A store of a few keys is tiny; anything this large is not ours.
constexpr off_t kMaxFileSize = 1 << 20;

const char* errorText(int error) { return std::strerror(error); }

// "a/store.txt" gives "a", "store.txt" gives "." and "/store.txt" gives "/". The root is its own
// folder, which makeFolders uses to end its recursion.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Absent is the normal state before the first save and is no problem; `text` is filled only for
// Read, and `problem` only for Damaged.
struct FileRead {
    enum class Kind { Absent, Read, Damaged };
    Kind kind = Kind::Absent;
    std::string text;
    std::string problem;
};

FileRead damaged(std::string problem) { return {FileRead::Kind::Damaged, {}, std::move(problem)}; }

FileRead readFile(const std::string& path) {
    // Non-blocking, so a FIFO in the file's place cannot hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that something earlier in the path is not a folder, so no store file can
        // exist there either.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return damaged(format("it cannot be opened: %s", errorText(errno)));
    }
    FileRead result;
    struct stat info {};
    // Examines the open descriptor rather than the path, so the checks apply to the very file that
    // is read below.
    if (::fstat(fd, &info) != 0) {
        result = damaged(format("it cannot be examined: %s", errorText(errno)));
    } else if (S_ISDIR(info.st_mode)) {
        result = damaged("it is a folder, not a file");
    } else if (!S_ISREG(info.st_mode)) {
        result = damaged("it is not a regular file");
    } else if (info.st_size > kMaxFileSize) {
        result = damaged("it is larger than 1 MiB");
    } else {
        result.kind = FileRead::Kind::Read;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                result.text.append(buffer, static_cast<std::size_t>(n));
                // The file may grow after fstat, so the limit is checked again while reading.
                // Exactly 1 MiB is still accepted.
                if (result.text.size() > static_cast<std::size_t>(kMaxFileSize)) {
                    result = damaged("it is larger than 1 MiB");
                    break;
                }
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                result = damaged(format("it cannot be read: %s", errorText(errno)));
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

bool syncFolder(const std::string& folder, int& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    // Some file systems cannot flush a folder; the rename is then as durable as they allow.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) error = errno;
    ::close(fd);
    return ok;
}

// Makes missing parents first. For a missing "a/b" it recurses to "a" and then to ".", which
// exists, and makes "a" and "a/b" on the way back.
bool makeFolders(const std::string& folder, int& error) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        error = ENOTDIR;
        return false;
    }
    if (errno != ENOENT) {
        error = errno;
        return false;
    }
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent, error)) return false;
    // EEXIST is accepted because another process may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errno;
        return false;
    }
    return true;
}

// One write may take only part of the data, so the loop drops what was taken and goes on. On
// false, errno still holds the reason.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Renames without ever replacing an existing file.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two errors mean the flag or the call is not supported; any other is a real failure,
    // left in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse a replace itself: check first.
    struct stat info {};
    // Uses lstat so that a symbolic link counts as existing even when its target is gone.
    if (::lstat(to.c_str(), &info) == 0) {
        // Sets the error that renameat2 would give, so moveDamagedAside tries the next name in
        // both cases.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Local time to the second, so files set aside within the same second share it; moveDamagedAside
// then adds a number.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

FileStore::FileStore(std::string path, std::string header) : path_(std::move(path)), header_(std::move(header)) {
    load();
}

void FileStore::load() {
    const FileRead read = readFile(path_);
    std::string problem = read.problem;
    if (read.kind == FileRead::Kind::Absent) return;
    if (read.kind == FileRead::Kind::Read) {
        // Parsed into a separate map and taken over only if the whole text is good, so a damaged
        // file leaves no partial entries in the store.
        std::map<std::string, int> values;
        const std::optional<std::string> wrong = parseStore(read.text, header_, values);
        if (!wrong) {
            values_ = std::move(values);
            return;
        }
        problem = *wrong;
    }
    int error = 0;
    if (moveDamagedAside(error)) {
        warn("store file %s is damaged (%s): kept as %s, starting with an empty store", path_.c_str(),
             problem.c_str(), setAside_.c_str());
    } else {
        blocked_ = true;
        warn("store file %s is damaged (%s) and cannot be moved aside (%s): starting with an empty "
             "store that will not be written over it",
             path_.c_str(), problem.c_str(), errorText(error));
    }
}

bool FileStore::moveDamagedAside(int& error) {
    const std::string base = path_ + ".damaged-" + timestamp();
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        // The first try uses the plain name, the second adds "-2", the third "-3".
        const std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (renameNoReplace(path_, aside)) {
            setAside_ = aside;
            syncFolder(folderOf(path_), error);
            return true;
        }
        // Only a name already taken is worth another try; other errors would not change with the
        // name.
        if (errno != EEXIST) break;
    }
    error = errno;
    return false;
}

int FileStore::getInteger(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void FileStore::setInteger(const std::string& key, int value) {
    if (!validStoreKey(key)) {
        warn("store key \"%s\" refused: keys are printable ASCII without spaces", key.c_str());
        return;
    }
    // emplace leaves an existing entry alone. Setting the value a key already has keeps the store
    // clean, but a new key marks it dirty even when its value is 0.
    const auto [entry, added] = values_.emplace(key, value);
    if (!added && entry->second == value) return;
    entry->second = value;
    dirty_ = true;
}

bool FileStore::flush() {
    // With nothing to save this succeeds even while blocked_ is set.
    if (!dirty_) return true;
    // Tries the move again, since whatever prevented it at load may have been resolved since.
    if (blocked_) {
        int error = 0;
        if (!moveDamagedAside(error)) {
            warn("store file %s not saved: the damaged file there cannot be moved aside (%s)",
                 path_.c_str(), errorText(error));
            return false;
        }
        blocked_ = false;
        warn("damaged store file %s kept as %s", path_.c_str(), setAside_.c_str());
    }
    if (!write()) return false;
    dirty_ = false;
    return true;
}

bool FileStore::write() {
    const std::string folder = folderOf(path_);
    int error = 0;
    if (!makeFolders(folder, error)) {
        warn("store file %s not saved: cannot make folder %s: %s", path_.c_str(), folder.c_str(),
             errorText(error));
        return false;
    }
    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    // The process id and the counter keep names apart between processes and between stores. O_EXCL
    // refuses a file that already exists, such as one left by a crash, and the next number is
    // tried.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = format("%s.tmp-%ld-%u", path_.c_str(), static_cast<long>(::getpid()), counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        warn("store file %s not saved: cannot create %s: %s", path_.c_str(), temporary.c_str(),
             errorText(errno));
        return false;
    }
    // Names the first step that failed; null means that all has gone well so far.
    const char* step = nullptr;
    if (!writeAll(fd, storeText(values_, header_))) {
        step = "writing";
    } else if (::fsync(fd) != 0) {
        step = "flushing";
    }
    // Saved before close can overwrite errno; it matters only when `step` is set.
    error = errno;
    // The descriptor is closed in either case, but a close error is reported only if nothing
    // failed before it.
    if (::close(fd) != 0 && !step) {
        step = "closing";
        error = errno;
    }
    // Must come after the fsync, or a crash could leave the store's name on incomplete data.
    if (!step && ::rename(temporary.c_str(), path_.c_str()) != 0) {
        step = "renaming";
        error = errno;
    }
    if (step) {
        ::unlink(temporary.c_str());
        warn("store file %s not saved: %s %s failed: %s", path_.c_str(), step, temporary.c_str(),
             errorText(error));
        return false;
    }
    // The new file is already in place here. Returning false keeps the store dirty, so the next
    // flush writes it again.
    if (!syncFolder(folder, error)) {
        warn("store file %s may not be durable: flushing folder %s failed: %s", path_.c_str(),
             folder.c_str(), errorText(error));
        return false;
    }
    return true;
}

int MemoryStore::getInteger(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

std::string defaultStorePath(const std::string& dataFolder) {
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        // Without a usable HOME the user's password entry is asked, and failing that the current
        // folder is used. With HOME "/home/u" and data folder "game" the result is
        // "/home/u/.local/share/game/store.txt".
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user ? user->pw_dir : nullptr;
        }
        base = std::string(home && *home ? home : ".") + "/.local/share";
    }
    return base + "/" + dataFolder + "/store.txt";
}

}  // namespace engine
