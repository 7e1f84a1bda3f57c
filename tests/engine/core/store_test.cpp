/*
 * Checks the key and integer stores, mostly the file-backed one, against real files in a temporary
 * folder. A store reads its file when constructed, answers from memory, and writes on flush; the
 * tests therefore open a second store on the same path to see what really reached the disk.
 * Damaged files must be moved aside with one warning, and a failed flush must keep both the old
 * file and the values in memory. Two heavier tests use child processes: one kills writers at
 * varying moments, the other mounts a small disk and makes it full or read-only.
 */
#include "engine/core/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>

#include "engine/driver/log_capture.h"
#include "support/child_process.h"
#include "support/permission_checks.h"
#include "engine/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::FileStore;
using engine::driver::LogCapture;
using engine_test::readFile;
using engine_test::TempFolder;
using engine_test::writeFile;

// The header line a store of these tests is written under.
const std::string kHeaderLine = "# demo store 1";
// Built from kHeaderLine, so it has to stay below it: constants in one file are initialised in
// order of definition.
const std::string kHeader = kHeaderLine + "\n";

// Members are built in the order declared, and path_ is derived from folder_, so folder_ must stay
// first. The captured log is not emptied during a test, which makes the warning counts running
// totals.
class StoreTest : public testing::Test {
protected:
    // Selects by the "engine" tag alone, so any entry with that tag counts, whatever its level.
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const auto& entry : log_.entries()) {
            if (entry.tag == "engine") out.push_back(entry.text);
        }
        return out;
    }

    TempFolder folder_;
    std::string path_ = folder_.file("store.txt");
    LogCapture log_;
};

// A missing file is the normal first start, so it is not reported. The flush succeeds without
// creating a file because nothing has been set.
TEST_F(StoreTest, AbsentFileReadsAsEmptyWithoutWarning) {
    FileStore store(path_, kHeaderLine);
    EXPECT_EQ(store.getInteger("LEVEL_KEY"), 0);
    EXPECT_EQ(store.getInteger("LEVEL_KEY", 7), 7);
    EXPECT_TRUE(store.all().empty());
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(path_)) << "nothing set, nothing written";
}

// The text compared below fixes the format: the header line, then one "key value" line per key in
// sorted order, whatever the order of setting. A_KEY is set twice and appears once with its last
// value, and the two ends of the int range must come back unchanged.
TEST_F(StoreTest, ValuesSurviveAFlushAndAReload) {
    {
        FileStore store(path_, kHeaderLine);
        store.setInteger("A_KEY", 1);
        store.setInteger("MIN", INT_MIN);
        store.setInteger("MAX", INT_MAX);
        store.setInteger("A_KEY", 5);
        ASSERT_TRUE(store.flush());
    }
    // A new store on the same path, so the values can only have come from the file.
    FileStore reloaded(path_, kHeaderLine);
    EXPECT_EQ(reloaded.getInteger("A_KEY"), 5);
    EXPECT_EQ(reloaded.getInteger("MIN"), INT_MIN);
    EXPECT_EQ(reloaded.getInteger("MAX"), INT_MAX);
    EXPECT_EQ(reloaded.all().size(), 3u);
    EXPECT_EQ(readFile(path_), kHeader + "A_KEY 5\nMAX 2147483647\nMIN -2147483648\n");
    EXPECT_EQ(folder_.names(), std::vector<std::string>{"store.txt"}) << "no temporary file is left";
    EXPECT_TRUE(warnings().empty());
}

// Neither "data" nor "data/demo" exists beforehand, so the flush has to make more than one level.
TEST_F(StoreTest, FirstFlushMakesMissingFolders) {
    const std::string deep = folder_.file("data/demo/store.txt");
    FileStore store(deep, kHeaderLine);
    store.setInteger("K", 3);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(deep, kHeaderLine).getInteger("K"), 3);
}

// A space separates key from value and a newline ends the entry, so a key that is empty or holds
// such a character could not be read back. It is refused when set, with one warning per key, and
// is not kept in memory either.
TEST_F(StoreTest, KeysThatCannotBeWrittenAreRefused) {
    FileStore store(path_, kHeaderLine);
    for (const std::string key : {"two words", "", "tab\there", "new\nline"}) {
        store.setInteger(key, 1);
        EXPECT_EQ(store.getInteger(key), 0) << key;
    }
    EXPECT_EQ(warnings().size(), 4u);
    EXPECT_TRUE(store.all().empty());
}

// One damaged file: the label names the test, the content is written to disk as it stands, and the
// problem is a piece of text the warning must contain.
struct DamagedCase {
    const char* label;
    std::string content;
    const char* problem;
    // Makes a failure print the label instead of the content, which for the "huge" case is over a
    // megabyte.
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.label; }
};

class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<DamagedCase> {};

// The single warning has to give the path, the problem and the place the file was moved to, so
// that a player can find the old data. The store then behaves as an empty one.
TEST_P(DamagedStoreTest, WarnsReadsAsEmptyAndKeepsTheFileAside) {
    const DamagedCase& c = GetParam();
    writeFile(path_, c.content);

    FileStore store(path_, kHeaderLine);
    EXPECT_EQ(store.getInteger("A"), 0);
    EXPECT_TRUE(store.all().empty());
    const auto lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path_), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];

    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_NE(lines[0].find(store.setAsidePath()), std::string::npos) << lines[0];
    // A search with rfind from position 0 can only match at the very start, so this checks the
    // prefix and leaves the rest of the name open.
    EXPECT_EQ(store.setAsidePath().rfind(path_ + ".damaged-", 0), 0u) << store.setAsidePath();
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(readFile(store.setAsidePath()), c.content);

    // The next write makes a fresh file and leaves the damaged one alone.
    store.setInteger("A", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(path_, kHeaderLine).getInteger("A"), 1);
    // Read again after the flush, to show that writing a new file did not touch the one set aside.
    EXPECT_EQ(readFile(store.setAsidePath()), c.content);
}

// Adds well-formed lines until the text passes 1 << 20 = 1048576 bytes, so its size is the only
// thing wrong with it.
std::string hugeStore() {
    std::string text = kHeader;
    for (int i = 0; text.size() <= (1u << 20); ++i) text += "KEY_" + std::to_string(i) + " 1\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    testing::Values(DamagedCase{"empty", "", "empty"},
                    DamagedCase{"bad_header", "# other-game store 1\nA 1\n", "header"},
                    DamagedCase{"no_header", "A 1\n", "header"},
                    DamagedCase{"garbage", std::string("\x89PNG\0\xff\x13 binary", 14), "cut short"},
                    DamagedCase{"garbage_lines", std::string("\x89PNG\r\n\0\xff\n", 9), "header"},
                    DamagedCase{"truncated", kHeader + "A 1\nB 2", "cut short"},
                    DamagedCase{"key_without_value", kHeader + "A\n", "line 2 has no value"},
                    DamagedCase{"blank_line", kHeader + "\nA 1\n", "line 2 has no value"},
                    DamagedCase{"not_a_number", kHeader + "A 1x\n", "line 2 has a value that is not an integer"},
                    DamagedCase{"fraction", kHeader + "A 1.5\n", "not an integer"},
                    DamagedCase{"two_spaces", kHeader + "A  1\n", "not an integer"},
                    DamagedCase{"duplicate_key", kHeader + "A 1\nB 2\nA 1\n", "line 4 repeats the key \"A\""},
                    DamagedCase{"too_large", kHeader + "A 2147483648\n", "out of the integer range"},
                    DamagedCase{"too_small", kHeader + "A -2147483649\n", "out of the integer range"},
                    DamagedCase{"crlf", "# demo store 1\r\nA 1\r\n", "header"},
                    DamagedCase{"huge", hugeStore(), "larger than 1 MiB"}),
    [](const testing::TestParamInfo<DamagedCase>& test) { return std::string(test.param.label); });

// The second file is written after the first store is constructed and before anything is asked of
// it, so the first must already have been moved by then. The two names must differ, or the second
// move would replace the first file.
TEST_F(StoreTest, TwoDamagedFilesInARowAreBothKept) {
    writeFile(path_, "first");
    FileStore first(path_, kHeaderLine);
    writeFile(path_, "second");
    FileStore second(path_, kHeaderLine);
    ASSERT_FALSE(first.setAsidePath().empty());
    ASSERT_FALSE(second.setAsidePath().empty());
    EXPECT_NE(first.setAsidePath(), second.setAsidePath());
    EXPECT_EQ(readFile(first.setAsidePath()), "first");
    EXPECT_EQ(readFile(second.setAsidePath()), "second");
}

// The folder is moved whole, with its contents, which frees the path for a regular file.
TEST_F(StoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(path_);
    writeFile(path_ + "/inside.txt", "keep me");

    FileStore store(path_, kHeaderLine);
    const auto lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("folder"), std::string::npos) << lines[0];
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_EQ(readFile(store.setAsidePath() + "/inside.txt"), "keep me");

    store.setInteger("A", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(path_, kHeaderLine).getInteger("A"), 1);
}

// If the damaged thing cannot be moved, writing would destroy it, so flush refuses for as long as
// the store lives. The warnings add up to three: one from reading and one from each failed flush.
TEST_F(StoreTest, AFolderThatCannotBeMovedIsNeverWrittenOver) {
    // The kernel refuses to rename a path ending in "/.", root or not.
    fs::create_directory(folder_.file("data"));
    writeFile(folder_.file("data/inside.txt"), "keep me");
    const std::string path = folder_.file("data/.");

    FileStore store(path, kHeaderLine);
    auto lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be moved aside"), std::string::npos) << lines[0];
    // Empty means that nothing was set aside, so a caller can tell this case from a successful
    // move.
    EXPECT_TRUE(store.setAsidePath().empty());

    store.setInteger("A", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    lines = warnings();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("not saved"), std::string::npos) << lines[1];
    EXPECT_EQ(store.getInteger("A"), 1) << "the value stays in memory";
    EXPECT_EQ(readFile(folder_.file("data/inside.txt")), "keep me");
    EXPECT_TRUE(fs::is_directory(folder_.file("data")));
}

// Renaming needs rights on the folder, not on the file, so a file that cannot be opened can still
// be moved.
TEST_F(StoreTest, AnUnreadableFileIsMovedAside) {
    writeFile(path_, kHeader + "A 1\n");
    chmod(path_.c_str(), 0);
    const test_support::PermissionChecksApply asAPlayer;
    FileStore store(path_, kHeaderLine);
    const auto lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Permission denied"), std::string::npos) << lines[0];
    EXPECT_EQ(store.getInteger("A"), 0);
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_FALSE(fs::exists(path_));
    // The move keeps the mode of 0, so reading must be allowed again before the content can be
    // compared.
    chmod(store.setAsidePath().c_str(), 0600);
    EXPECT_EQ(readFile(store.setAsidePath()), kHeader + "A 1\n");
}

// The leftover has a different A and an unfinished line for B. Reading 1 and 0 shows that it was
// neither used nor reported, and the flush that follows still succeeds beside it.
TEST_F(StoreTest, ALeftoverTemporaryFileDoesNotAffectReading) {
    writeFile(path_, kHeader + "A 1\n");
    writeFile(path_ + ".tmp-4242-0", kHeader + "A 2\nB 3");
    FileStore store(path_, kHeaderLine);
    EXPECT_EQ(store.getInteger("A"), 1);
    EXPECT_EQ(store.getInteger("B"), 0);
    EXPECT_TRUE(warnings().empty());
    store.setInteger("A", 4);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(FileStore(path_, kHeaderLine).getInteger("A"), 4);
}

// Looking for a file below a regular file fails with "Not a directory", which reading treats as an
// absent file but writing has to report.
TEST_F(StoreTest, AFailedFlushWarnsKeepsTheValuesAndTheNextFlushRetries) {
    // A regular file where the store's folder should be makes every write fail, for root too.
    const std::string blocker = folder_.file("blocker");
    writeFile(blocker, "not a folder");
    const std::string path = blocker + "/store.txt";

    FileStore store(path, kHeaderLine);
    EXPECT_TRUE(warnings().empty()) << "nothing to read is not damage";
    store.setInteger("A", 1);
    EXPECT_FALSE(store.flush());
    const auto lines = warnings();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("Not a directory"), std::string::npos) << lines[0];
    EXPECT_EQ(store.getInteger("A"), 1);

    // With a real folder in the way's place, the second flush writes A although nothing was set
    // again, so the failed flush must have left the value marked as unsaved.
    fs::remove(blocker);
    fs::create_directory(blocker);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FileStore(path, kHeaderLine).getInteger("A"), 1);
}

// A writer killed at any moment leaves the old file or the new one, whole.
// Each flush writes every key with one value, one more than the flush
// before, and the writer reports each flush that has returned; after the
// kill the file must hold, in every key, the value of the last flush that
// returned (the old file) or of the one under way (the new file).
TEST_F(StoreTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    constexpr int kKeys = 2000;
    constexpr int kKills = 500;
    const auto key = [](int k) { return "KEY_" + std::to_string(k); };
    {
        // Gives the first writer a complete old file with 0 in each key, so a kill before its
        // first flush also has a valid result.
        FileStore store(path_, kHeaderLine);
        for (int k = 0; k < kKeys; ++k) store.setInteger(key(k), 0);
        ASSERT_TRUE(store.flush());
    }
    // The fixed seed repeats the same delays from run to run, but where in a flush each kill lands
    // still depends on the machine.
    std::mt19937 random(12345);
    // Microseconds, so a writer lives for up to 3 ms before the kill.
    std::uniform_int_distribution<int> delay(0, 3000);
    int current = 0;
    int leftOld = 0;
    int leftNew = 0;
    for (int round = 0; round < kKills; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            FileStore store(path_, kHeaderLine);
            // The loop has no end of its own: the child stops by the kill, or by _exit(1) if a
            // flush or a report fails. Using _exit keeps the child from running the parent's exit
            // handlers or the rest of the tests.
            for (int value = current + 1;; ++value) {
                for (int k = 0; k < kKeys; ++k) store.setInteger(key(k), value);
                if (!store.flush()) _exit(1);
                // Reported only after flush has returned. An int is far below the size up to which
                // pipe writes are atomic, so the parent never reads half a number.
                if (write(reports[1], &value, sizeof value) != sizeof value) _exit(1);
            }
        }
        // The parent must close its copy of the writing end, or the reading loop below would wait
        // for ever instead of meeting the end of the pipe.
        close(reports[1]);
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the writer is gone, so that the file can no longer change while it is
        // checked.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";
        // Starts from the value already in the file, for a writer killed before its first report.
        // The loop then keeps the last number reported.
        int flushed = current;
        for (int value = 0; read(reports[0], &value, sizeof value) == sizeof value;) flushed = value;
        close(reports[0]);

        FileStore store(path_, kHeaderLine);
        ASSERT_TRUE(warnings().empty()) << warnings().front();
        const auto values = store.all();
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kKeys));
        const int found = values.begin()->second;
        for (const auto& [k, value] : values) ASSERT_EQ(value, found) << "a torn file, at " << k;
        // One more than the last report is also right when the kill fell between the end of a
        // flush and its report: with 4 reported and 5 written but not reported, the file holds 5.
        // It cannot hold 6, because that flush starts only after 5 is reported.
        ASSERT_TRUE(found == flushed || found == flushed + 1)
            << "kill " << round << ": the file holds " << found << ", the last flush that returned wrote " << flushed;
        ++(found == flushed ? leftOld : leftNew);
        // The next writer starts one above what the file really holds, so old and new values stay
        // distinguishable.
        current = found;
    }
    std::cout << kKills << " writers killed: " << leftOld << " left the file of their last finished flush, "
              << leftNew << " the file of the flush under way\n";
}

// A small disk of the test's own, so that a flush meets a real full or
// read-only file system: a 64 KiB tmpfs mounted in a child process's own
// mount namespace (in a user namespace of its own too, for a user who is
// not root). Empty once mounted, else why it cannot be.
std::string mountScratchDisk(const std::string& folder) {
    // Reads errno at once, before another call can change it.
    const auto failed = [](const char* step) { return std::string(step) + ": " + std::strerror(errno); };
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) return failed("unshare");
    } else {
        // The ids are taken before unshare, because inside a new user namespace they read as an
        // unmapped id until the maps are written.
        const std::string uid = std::to_string(geteuid());
        const std::string gid = std::to_string(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return failed("unshare");
        // The kernel refuses an unprivileged write to gid_map until setgroups is denied, so this
        // has to come first.
        writeFile("/proc/self/setgroups", "deny");
        // Maps one id: for user 1000 the line is "0 1000 1", which makes that user 0 inside the
        // namespace and so able to mount.
        writeFile("/proc/self/uid_map", "0 " + uid + " 1");
        writeFile("/proc/self/gid_map", "0 " + gid + " 1");
    }
    // A new namespace can still share mount events with the old one. Making the whole tree private
    // first keeps the tmpfs from showing outside the child.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("making mounts private");
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return failed("mounting a tmpfs");
    return {};
}

// Writes until a write fails; 64 KiB has room for at most 16 of these blocks. Success means the
// disk is really full, not that some other error stopped the writing. The filler stays behind, and
// deleting it is how the disk is healed.
bool fillDisk(const std::string& disk) {
    const int fd = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // Taken before close, which may set errno itself.
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
}

// Changes the flags of the mounted disk in place, keeping its files: MS_RDONLY makes it read-only
// and 0 makes it writable again.
bool remount(const std::string& disk, unsigned long flags) {
    return mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
}

// One way for a disk to fail: fail brings the fault on, heal undoes it, and both return whether
// that worked. The error is the system's text that the store's warning must include.
struct DiskFault {
    const char* label;
    std::function<bool(const std::string& disk)> fail;
    std::function<bool(const std::string& disk)> heal;
    const char* error;
    friend void PrintTo(const DiskFault& f, std::ostream* out) { *out << f.label; }
};

class DiskFaultTest : public StoreTest, public testing::WithParamInterface<DiskFault> {};

// Everything happens in a child, because entering new namespaces cannot simply be undone and would
// affect the tests that follow. Failed checks are gathered as text and handed back with the exit
// code, and the parent turns them into a test result.
TEST_P(DiskFaultTest, AFailedFlushIsLoggedKeepsTheOldFileAndTheValuesAndTheNextFlushRetries) {
    const DiskFault& fault = GetParam();
    const std::string disk = folder_.file("disk");
    fs::create_directory(disk);
    const std::string path = disk + "/store.txt";
    // Differs from the 0 and 1 returned for passed and failed checks, so a machine that does not
    // allow the mount leads to a skip and not a failure.
    constexpr int kCannotSimulate = 77;

    const test_support::ChildResult child = test_support::runInChild([&](std::string& problems) {
        if (const std::string why = mountScratchDisk(disk); !why.empty()) {
            problems = why;
            return kCannotSimulate;
        }
        // Notes a problem and carries on, so one run can report several.
        const auto check = [&](bool ok, const std::string& what) {
            if (!ok) problems += what + "\n";
        };
        FileStore store(path, kHeaderLine);
        store.setInteger("LEVEL_UNLOCK_2_KEY", 1);
        check(store.flush(), "the first flush failed");
        check(fault.fail(disk), std::string("could not make the disk fail: ") + std::strerror(errno));

        store.setInteger("LEVEL_UNLOCK_3_KEY", 1);
        check(!store.flush(), "a flush that could not write reported success");
        const auto lines = warnings();
        // The first flush worked silently, so exactly one warning is due, from the failed flush.
        check(lines.size() == 1, "expected one warning, got " + std::to_string(lines.size()));
        for (const auto& line : lines) {
            check(line.find(path) != std::string::npos && line.find(fault.error) != std::string::npos,
                  "the warning does not name the file and the error: " + line);
        }
        check(store.getInteger("LEVEL_UNLOCK_3_KEY") == 1, "the unlock is no longer in memory");
        // The failed flush must leave the file as the first one wrote it, with the second unlock
        // absent.
        check(readFile(path) == kHeader + "LEVEL_UNLOCK_2_KEY 1\n", "the old file changed: " + readFile(path));
        // Only the store and the test's own filler may be there: a partly written temporary file
        // would keep using space on a full disk.
        for (const auto& entry : fs::directory_iterator(disk)) {
            const std::string name = entry.path().filename().string();
            check(name == "store.txt" || name == "filler", "a file was left on the disk: " + name);
        }

        check(fault.heal(disk), std::string("could not make the disk work again: ") + std::strerror(errno));
        // No value is set between the two flushes, so success here must come from the store still
        // knowing what it has to save.
        check(store.flush(), "the flush after the disk works again failed");
        const std::map<std::string, int> both{{"LEVEL_UNLOCK_2_KEY", 1}, {"LEVEL_UNLOCK_3_KEY", 1}};
        check(FileStore(path, kHeaderLine).all() == both, "the retried flush did not write both unlocks: " + readFile(path));
        return problems.empty() ? 0 : 1;
    });
    if (child.exitedWith(kCannotSimulate)) GTEST_SKIP() << "no disk of our own here: " << child.message;
    EXPECT_TRUE(child.exitedWith(0)) << child.describe() << "\n" << child.message;
}

// The error texts are those strerror gives for ENOSPC and EROFS in the default locale.
INSTANTIATE_TEST_SUITE_P(
    Disks, DiskFaultTest,
    testing::Values(DiskFault{"full", fillDisk, [](const std::string& disk) { return fs::remove(disk + "/filler"); },
                              "No space left on device"},
                    DiskFault{"read_only", [](const std::string& disk) { return remount(disk, MS_RDONLY); },
                              [](const std::string& disk) { return remount(disk, 0); }, "Read-only file system"}),
    [](const testing::TestParamInfo<DiskFault>& test) { return std::string(test.param.label); });

// A relative XDG_DATA_HOME is passed over just like an unset one, and the path then comes from
// HOME.
TEST(DefaultStorePath, FollowsTheDataHomeOrTheHomeFolder) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv may invalidate the text that getenv returned; afterwards the pointers
    // serve only to tell whether the variable was set.
    const std::string data = savedData ? savedData : "";
    const std::string home = savedHome ? savedHome : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(engine::defaultStorePath("demo"), "/data/home/demo/store.txt");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::defaultStorePath("demo"), "/home/player/.local/share/demo/store.txt");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::defaultStorePath("demo"), "/home/player/.local/share/demo/store.txt");

    // No else is needed here, since the variable was already unset above; HOME was last set to a
    // test value, so it needs both branches.
    if (savedData) setenv("XDG_DATA_HOME", data.c_str(), 1);
    if (savedHome) setenv("HOME", home.c_str(), 1); else unsetenv("HOME");
}

// The fallback applies only while the key is absent. The second flush has nothing new to save and
// still counts, so the counter tells how often flush was called, not how often it had work.
TEST(MemoryStore, ReadsAbsentKeysAsTheFallbackAndCountsFlushes) {
    engine::MemoryStore store;
    EXPECT_EQ(store.getInteger("A"), 0);
    EXPECT_EQ(store.getInteger("A", -3), -3);
    store.setInteger("A", 2);
    EXPECT_EQ(store.getInteger("A", -3), 2);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.flushCount(), 2);
    EXPECT_EQ(store.all(), (std::map<std::string, int>{{"A", 2}}));
}

}  // namespace
