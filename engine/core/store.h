#pragma once
// The persisted key-value store of integers. An absent key reads as 0.

#include <map>
#include <string>

namespace engine {

class Store {
public:
    virtual ~Store() = default;
    virtual int getInteger(const std::string& key, int fallback = 0) const = 0;
    virtual void setInteger(const std::string& key, int value) = 0;
    // Makes every value set so far durable; false (and a log line) on failure,
    // in which case the values stay in memory and the next flush tries again.
    virtual bool flush() = 0;
    virtual std::map<std::string, int> all() const = 0;
};

// How a game's store file is marked and where it lives unless a run names
// another path. The game names both; the engine has no name of its own.
struct StoreFile {
    std::string header;      // the file's first line
    std::string dataFolder;  // its folder under the user's data folder
};

// The store in a text file: the game's header line, then one "KEY VALUE" line per
// entry (keys are printable ASCII without spaces, values 32-bit integers).
// Writes go to a temporary file that is flushed to disk and renamed over the
// old one (then the folder is flushed), so a crash leaves the old or the new
// file, never a torn one; missing folders are made at the first write. A
// damaged file (anything this class would not write, an empty file included,
// a folder in its place, an unreadable or oversized file) logs one warning,
// reads as empty, and is moved aside as "<path>.damaged-<time>" so it is
// never overwritten; if it cannot be moved, flushes fail with a warning
// rather than write over it. A key that cannot be written is refused with a
// warning.
class FileStore : public Store {
public:
    FileStore(std::string path, std::string header);
    int getInteger(const std::string& key, int fallback = 0) const override;
    void setInteger(const std::string& key, int value) override;
    bool flush() override;
    std::map<std::string, int> all() const override { return values_; }
    const std::string& path() const { return path_; }
    // Where a damaged file was moved, or empty.
    const std::string& setAsidePath() const { return setAside_; }

private:
    void load();
    bool moveDamagedAside(int& error);
    bool write();
    std::string path_;
    std::string header_;
    std::string setAside_;
    std::map<std::string, int> values_;
    bool dirty_ = false;
    // A damaged file that could not be moved aside: never written over.
    bool blocked_ = false;
};

// A store that lives in memory only (tests, runs without a store file).
class MemoryStore : public Store {
public:
    int getInteger(const std::string& key, int fallback = 0) const override;
    void setInteger(const std::string& key, int value) override { values_[key] = value; }
    bool flush() override { ++flushes_; return true; }
    std::map<std::string, int> all() const override { return values_; }
    int flushCount() const { return flushes_; }

private:
    std::map<std::string, int> values_;
    int flushes_ = 0;
};

// The default store file in the user's data folder: $XDG_DATA_HOME (or
// ~/.local/share)/<dataFolder>/store.txt.
std::string defaultStorePath(const std::string& dataFolder);

}  // namespace engine
