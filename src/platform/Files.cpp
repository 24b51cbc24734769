#include "platform/Files.h"

#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pf {

namespace {

std::string absolutePath(const std::string& p) {
    std::error_code ec;
    fs::path abs = fs::absolute(fs::path(p), ec);
    return ec ? p : abs.lexically_normal().string();
}

std::string stripTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Unique within the process and across processes sharing the folder.
std::string tempPathFor(const fs::path& target) {
    static std::atomic<uint64_t> counter{0};
    std::string name = "." + target.filename().string() + ".tmp" + std::to_string(getpid()) + "_" +
                       std::to_string(counter.fetch_add(1));
    return (target.parent_path() / name).string();
}

bool writeFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

void flushFolderNow(const std::string& folder) {
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Flushes folders after renames, off the writer's path: the file's own flush already holds the new bytes, and
// the folder's flush is a second disk commit that would double the cost of every save. One worker, started on
// first use and never torn down (the frame loop waits for it when the program quits); a folder asked for twice
// before its turn is flushed once. A forked child has no worker and flushes in place.
class FolderFlusher {
public:
    static FolderFlusher& get() {
        static FolderFlusher* f = new FolderFlusher;
        return *f;
    }
    void request(const std::string& folder) {
        const pid_t owner = mWorkerPid.load();
        if (owner != 0 && owner != ::getpid()) {
            flushFolderNow(folder);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (std::find(mQueue.begin(), mQueue.end(), folder) == mQueue.end()) mQueue.push_back(folder);
            if (mWorkerPid.load() == 0) {
                mWorkerPid = ::getpid();
                std::thread([this] { run(); }).detach();
            }
        }
        mWake.notify_one();
    }
    void waitIdle() {
        if (mWorkerPid.load() != ::getpid()) return;
        std::unique_lock<std::mutex> lock(mMutex);
        mIdle.wait(lock, [this] { return mQueue.empty() && !mBusy; });
    }

private:
    FolderFlusher() = default;
    void run() {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return !mQueue.empty(); });
            std::string folder = std::move(mQueue.front());
            mQueue.erase(mQueue.begin());
            mBusy = true;
            lock.unlock();
            flushFolderNow(folder);
            lock.lock();
            mBusy = false;
            if (mQueue.empty()) mIdle.notify_all();
        }
    }
    std::mutex mMutex;
    std::condition_variable mWake, mIdle;
    std::vector<std::string> mQueue;
    bool mBusy = false;
    std::atomic<pid_t> mWorkerPid{0};
};

// Bytes a write may still take before the disk counts as full (tests); below 0, no limit.
std::atomic<int64_t> gRoomForTest{-1};

// The atomic write itself; on failure the one line to log is in failure, so a background writer can hand it
// to the frame thread instead of logging from its own.
bool writeAtomicNow(const std::string& absolutePathIn, const uint8_t* data, size_t size, std::string& failure) {
    fs::path target(absolutePathIn);
    if (target.filename().empty()) {
        failure = fmt::format("Files: cannot write \"{}\": no file name", target.string());
        return false;
    }
    std::error_code ec;
    if (!target.parent_path().empty()) fs::create_directories(target.parent_path(), ec);

    std::string temp = tempPathFor(target);
    auto fail = [&](const char* what, int err) {
        ::unlink(temp.c_str());
        failure = fmt::format("Files: cannot write \"{}\" ({}: {}); the old file is kept", target.string(), what,
                              std::strerror(err));
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        int err = errno;
        failure = fmt::format("Files: cannot write \"{}\" (temporary file: {}); the old file is kept", target.string(),
                              std::strerror(err));
        return false;
    }
    if (const int64_t room = gRoomForTest.load(); room >= 0 && static_cast<int64_t>(size) > room) {
        // A disk with only that much room: what fits is written, then the write fails as a full disk's does.
        (void)writeFully(fd, data, static_cast<size_t>(room));
        ::close(fd);
        return fail("write", ENOSPC);
    }
    if (!writeFully(fd, data, size)) {
        int err = errno;
        ::close(fd);
        return fail("write", err);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("fsync", err);
    }
    if (::close(fd) != 0) return fail("close", errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno);
    // The rename itself reaches the disk with the folder's own flush.
    FolderFlusher::get().request(target.parent_path().empty() ? std::string(".") : target.parent_path().string());
    return true;
}

// Writes saves off the frame thread. One worker per process, started on first use and never torn down; a
// forked child (the kill harness) gets a fresh writer of its own, since the parent's worker does not exist in
// it and its lock may have been held at the fork. Results are kept for the last few hundred tickets.
class BackgroundWriter {
public:
    static BackgroundWriter& get() {
        static BackgroundWriter* w = nullptr;
        if (!w || w->mPid != ::getpid()) w = new BackgroundWriter; // the parent's copy is left as it was
        return *w;
    }

    Files::WriteTicket queue(std::string target, std::vector<uint8_t> bytes, Files::BytesBuilder build = {}) {
        Files::WriteTicket ticket = 0;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ticket = mNext++;
            mResults[ticket] = Result{};
            auto same = std::find_if(mQueue.begin(), mQueue.end(), [&](const Job& j) { return j.target == target; });
            if (same != mQueue.end()) {
                same->bytes = std::move(bytes);
                same->build = std::move(build);
                same->tickets.push_back(ticket);
            } else {
                mQueue.push_back(Job{std::move(target), std::move(bytes), std::move(build), {ticket}});
            }
            if (!mStarted) {
                mStarted = true;
                std::thread([this] { run(); }).detach();
            }
        }
        mWake.notify_one();
        return ticket;
    }

    Files::WriteState state(Files::WriteTicket ticket, bool wait) {
        std::unique_lock<std::mutex> lock(mMutex);
        auto it = mResults.find(ticket);
        if (it == mResults.end()) return Files::WriteState::Failed;
        if (wait) mDone.wait(lock, [&] { return it->second.state != Files::WriteState::Pending; });
        const Files::WriteState st = it->second.state;
        reportFailures(lock);
        return st;
    }

    void waitIdle() {
        std::unique_lock<std::mutex> lock(mMutex);
        mDone.wait(lock, [this] { return mQueue.empty() && mBusyTarget.empty(); });
        reportFailures(lock);
    }

    // Waits while a write to path, or to a file inside the folder path, is queued or running.
    void waitForTarget(const std::string& path) {
        std::unique_lock<std::mutex> lock(mMutex);
        if (!mStarted) return;
        auto touches = [&](const std::string& target) {
            return target == path || (target.size() > path.size() && target.compare(0, path.size(), path) == 0 &&
                                      (path.back() == '/' || target[path.size()] == '/'));
        };
        mDone.wait(lock, [&] {
            if (!mBusyTarget.empty() && touches(mBusyTarget)) return false;
            return std::none_of(mQueue.begin(), mQueue.end(), [&](const Job& j) { return touches(j.target); });
        });
    }

private:
    struct Job {
        std::string target;
        std::vector<uint8_t> bytes;
        // When set, makes the bytes on this thread in place of the ones above.
        Files::BytesBuilder build;
        std::vector<Files::WriteTicket> tickets;
    };
    struct Result {
        Files::WriteState state = Files::WriteState::Pending;
    };

    BackgroundWriter() : mPid(::getpid()) {}

    void run() {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mWake.wait(lock, [this] { return !mQueue.empty(); });
            Job job = std::move(mQueue.front());
            mQueue.pop_front();
            mBusyTarget = job.target;
            lock.unlock();
            std::string failure;
            bool ok = true;
            if (job.build) {
                try {
                    job.bytes = job.build();
                } catch (const std::exception& ex) {
                    ok = false;
                    failure = fmt::format("Files: cannot build the bytes of \"{}\": {}", job.target, ex.what());
                }
                job.build = {};
            }
            if (ok) ok = writeAtomicNow(job.target, job.bytes.data(), job.bytes.size(), failure);
            job.bytes = {};
            lock.lock();
            mBusyTarget.clear();
            for (Files::WriteTicket t : job.tickets)
                mResults[t].state = ok ? Files::WriteState::Written : Files::WriteState::Failed;
            if (!ok) mFailures.push_back(std::move(failure));
            while (!mResults.empty() && mResults.begin()->first + KeptResults < mNext)
                mResults.erase(mResults.begin());
            mDone.notify_all();
        }
    }

    // The failure lines go out on the caller's thread, outside the lock (a log sink may read files).
    void reportFailures(std::unique_lock<std::mutex>& lock) {
        if (mFailures.empty()) return;
        std::vector<std::string> lines;
        lines.swap(mFailures);
        lock.unlock();
        for (const std::string& line : lines)
            logError(line);
        lock.lock();
    }

    static constexpr Files::WriteTicket KeptResults = 256;
    const pid_t mPid;
    std::mutex mMutex;
    std::condition_variable mWake, mDone;
    std::deque<Job> mQueue;
    std::string mBusyTarget;
    std::map<Files::WriteTicket, Result> mResults;
    std::vector<std::string> mFailures;
    Files::WriteTicket mNext = 1;
    bool mStarted = false;
};
} // namespace

void Files::waitForFolderFlushes() {
    // A write still on its way asks for its folder's flush when it lands.
    BackgroundWriter::get().waitIdle();
    FolderFlusher::get().waitIdle();
}

std::string Files::dataDir() {
    if (!sDataDirOverride.empty()) return sDataDirOverride;
    std::string dir = envOrEmpty("LORWYCK_DATA_DIR");
    if (dir.empty()) {
        std::string xdg = envOrEmpty("XDG_DATA_HOME");
        if (!xdg.empty()) dir = xdg + "/lorwyck";
    }
    if (dir.empty()) {
        std::string home = envOrEmpty("HOME");
        dir = (home.empty() ? std::string(".") : home) + "/.local/share/lorwyck";
    }
    return stripTrailingSlash(absolutePath(dir));
}

void Files::setDataDir(const std::string& path) {
    sDataDirOverride = path.empty() ? std::string() : stripTrailingSlash(absolutePath(path));
}

std::string Files::dataPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    if (path.empty()) return dataDir();
    return dataDir() + "/" + std::string(path);
}

bool Files::exists(const std::string& path) {
    const std::string p = dataPath(path);
    BackgroundWriter::get().waitForTarget(p);
    std::error_code ec;
    return fs::exists(fs::path(p), ec);
}

bool Files::isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(dataPath(path)), ec);
}

bool Files::createFolder(const std::string& path) {
    std::string p = dataPath(path);
    std::error_code ec;
    fs::create_directories(fs::path(p), ec);
    // The error-code form throughout: a folder that cannot be stat'ed (a parent without search permission, a
    // path past PATH_MAX) is a refused save, not an exception out of the frame loop.
    std::error_code statEc;
    if (fs::is_directory(fs::path(p), statEc)) return true;
    if (!ec) ec = statEc;
    logError(fmt::format("Files: cannot create the folder \"{}\": {}", p, ec ? ec.message() : "not a folder"));
    return false;
}

bool Files::move(const std::string& from, const std::string& to) {
    std::string a = dataPath(from), b = dataPath(to);
    BackgroundWriter::get().waitForTarget(a);
    BackgroundWriter::get().waitForTarget(b);
    std::error_code ec;
    fs::rename(fs::path(a), fs::path(b), ec);
    if (!ec) return true;
    logError(fmt::format("Files: cannot move \"{}\" to \"{}\": {}", a, b, ec.message()));
    return false;
}

bool Files::remove(const std::string& path) {
    std::string p = dataPath(path);
    BackgroundWriter::get().waitForTarget(p);
    std::error_code ec;
    fs::remove_all(fs::path(p), ec);
    if (!ec) return true;
    logError(fmt::format("Files: cannot remove \"{}\": {}", p, ec.message()));
    return false;
}

std::vector<std::string> Files::list(const std::string& folder) {
    std::vector<std::string> names;
    BackgroundWriter::get().waitForTarget(dataPath(folder));
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(dataPath(folder)), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::readAllBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::string p = dataPath(path);
    BackgroundWriter::get().waitForTarget(p);
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(p), ec)) return false;
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        logError(fmt::format("Files: cannot open \"{}\" for reading", p));
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    if (!in) {
        logError(fmt::format("Files: error reading \"{}\"", p));
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool Files::readText(const std::string& path, std::string& out) {
    std::vector<uint8_t> bytes;
    if (!readAllBytes(path, bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

void Files::setRoomOnDiskForTest(int64_t bytesIn) {
    gRoomForTest = bytesIn;
}

bool Files::writeAllBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAllBytesAtomic(path, bytes.data(), bytes.size());
}

bool Files::writeAllBytesAtomic(const std::string& path, const uint8_t* data, size_t size) {
    std::string failure;
    if (writeAtomicNow(dataPath(path), data, size, failure)) return true;
    logError(failure);
    return false;
}

Files::WriteTicket Files::writeAllBytesAtomicLater(const std::string& path, std::vector<uint8_t> bytes) {
    return BackgroundWriter::get().queue(dataPath(path), std::move(bytes));
}

Files::WriteTicket Files::buildAndWriteAllBytesAtomicLater(const std::string& path, BytesBuilder build) {
    return BackgroundWriter::get().queue(dataPath(path), {}, std::move(build));
}

Files::WriteState Files::writeState(WriteTicket ticket) {
    return BackgroundWriter::get().state(ticket, false);
}

Files::WriteState Files::waitForWrite(WriteTicket ticket) {
    return BackgroundWriter::get().state(ticket, true);
}

void Files::waitForWrites() {
    BackgroundWriter::get().waitIdle();
}

bool Files::writeTextAtomic(const std::string& path, std::string_view text) {
    return writeAllBytesAtomic(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

int Files::removeAtomicWriteLeftovers(const std::string& folder, const std::string& targetPrefix) {
    int removed = 0;
    const std::string lead = "." + targetPrefix;
    for (const std::string& name : list(folder)) {
        // Temporary names are "." + target name + ".tmp" + process + "_" + counter.
        if (name.rfind(lead, 0) != 0 || name.find(".tmp") == std::string::npos) continue;
        if (remove((fs::path(dataPath(folder)) / name).string())) ++removed;
    }
    return removed;
}

bool MappedFile::open(const std::string& path) {
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return false;
    }
    const size_t size = size_t(st.st_size);
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
        ::close(fd);
        // Read here and there, not through: no pages around each one read are brought in with it.
        ::madvise(p, size, MADV_RANDOM);
        mMapped = p;
        mSize = size;
        return true;
    }
    std::vector<uint8_t> bytes(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (got != size) return false;
    mBytes = std::move(bytes);
    mSize = size;
    return true;
}

void MappedFile::close() {
    if (mMapped) ::munmap(mMapped, mSize);
    mMapped = nullptr;
    mSize = 0;
    std::vector<uint8_t>().swap(mBytes);
}

} // namespace pf
