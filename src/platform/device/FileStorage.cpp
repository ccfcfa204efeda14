/*
 * Reads and writes named files in one folder through POSIX calls, and reports failures as text
 * instead of throwing. Open is the way in: it creates the folder, proves that it can be written to
 * and returns the object. Methods that take a name pass it through StorageName::Check before
 * touching the disk, and a non-empty answer is the reason for refusing. Write goes through a
 * temporary file and a rename, while AppendLine adds to the file in place. Since later system
 * calls may change errno, it is read or saved before any tidying up.
 */
#include "platform/device/FileStorage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/device/StorageName.h"

namespace platform {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Owns one descriptor and closes it on every way out of a scope. A negative value means that there
// is nothing to close, as after a failed open.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and by then the number may belong to another file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  /// Closes now and reports whether the close itself worked (it can report a late write error).
  bool Close() {
    // Forgets the descriptor before closing, so the destructor doesn't close it again even when
    // this close fails.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// write may take just part of the text: if it takes 4 of 10 bytes, the loop goes on with the other
// 6. A call interrupted by a signal is tried again. On failure errno is left for the caller to
// report.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename is recorded in the folder, so the folder needs its own flush to survive a power cut.
// This is a best effort: by now the file is in place, and a failure is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::unique_ptr<FileStorage> FileStorage::Open(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](std::string reason) -> std::unique_ptr<FileStorage> {
    if (error) *error = fmt::format("Cannot use the data folder '{}': {}", folder.string(), reason);
    return nullptr;
  };
  // DefaultFolder gives an empty path when neither variable is usable, and it ends up here.
  if (folder.empty()) return fail("no folder was given and no home folder is known");
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) return fail(code.message());
  if (!std::filesystem::is_directory(folder, code)) return fail("it is not a folder");
  // Writing a real file also finds a read-only or full disk, which permission bits would not show.
  auto probe = folder / ".write-check";
  {
    FileDescriptor fd(::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return fail(Reason(errno));
    if (!WriteAll(fd.Get(), "ok") || !fd.Close()) {
      // Saved first because unlink may overwrite errno.
      int saved = errno;
      ::unlink(probe.c_str());
      return fail(Reason(saved));
    }
  }
  ::unlink(probe.c_str());
  if (error) error->clear();
  // Made absolute so that a later change of working directory doesn't move the store. The
  // constructor is private, so make_unique can't be used.
  return std::unique_ptr<FileStorage>(new FileStorage(std::filesystem::absolute(folder, code)));
}

std::filesystem::path FileStorage::DefaultFolder() {
  return DefaultFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// A relative or empty value counts as unset: "data" with a home of "/home/me" gives
// "/home/me/.local/share/shelter".
std::filesystem::path FileStorage::DefaultFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "shelter";
  if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "shelter";
  return {};
}

// "preferences.json" becomes ".preferences.json.partial". It lies in the same folder as the
// target, because rename can't cross file systems.
std::string FileStorage::TemporaryName(std::string_view name) { return fmt::format(".{}.partial", name); }

std::optional<std::string> FileStorage::Read(std::string_view name, std::string* error) const {
  std::string refused = StorageName::Check(name);
  // Also clears what an earlier call left in the string, so that an empty error afterwards can be
  // relied on to mean "no such file".
  if (error) *error = refused;
  if (!refused.empty()) return std::nullopt;
  auto path = folder_ / name;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    // An absent file is an ordinary answer and leaves the error empty; other failures to open are
    // described.
    if (errno != ENOENT && error) *error = fmt::format("cannot read '{}': {}", name, Reason(errno));
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    // Collects the file in blocks of up to 16384 bytes until a read gives 0. A file of 40000 bytes
    // can arrive as 16384, 16384 and 7232.
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (error) *error = fmt::format("cannot read '{}': {}", name, Reason(errno));
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

engine::StorageResult FileStorage::Write(std::string_view name, std::string_view text) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  auto target = folder_ / name;
  auto temporary = folder_ / TemporaryName(name);
  // The code is passed by value, so the caller's errno is captured before unlink can change it.
  auto fail = [&](int code) {
    ::unlink(temporary.c_str());
    return engine::StorageResult{fmt::format("cannot write '{}': {}", name, Reason(code))};
  };
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return {fmt::format("cannot write '{}': {}", name, Reason(errno))};
  // The data must be on the disk before the rename; otherwise a crash could leave the final name
  // on a file without its contents.
  if (!WriteAll(fd.Get(), text) || ::fsync(fd.Get()) != 0) {
    int saved = errno;
    fd.Close();
    return fail(saved);
  }
  // Closing can bring up a late write error, and the old file is still untouched at this point.
  if (!fd.Close()) return fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
  SyncFolder(folder_);
  return {};
}

engine::StorageResult FileStorage::AppendLine(std::string_view name, std::string_view line) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  auto path = folder_ / name;
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (fd.Get() < 0) return {fmt::format("cannot append to '{}': {}", name, Reason(errno))};
  // Text and newline go out from one buffer, so a line is not split between two separate writes by
  // design of the call. O_APPEND places each write at the file's current end.
  std::string whole(line);
  whole.push_back('\n');
  if (!WriteAll(fd.Get(), whole) || !fd.Close()) {
    return {fmt::format("cannot append to '{}': {}", name, Reason(errno))};
  }
  return {};
}

// True for regular files only: a folder of that name, a refused name or a failed lookup gives
// false.
bool FileStorage::Exists(std::string_view name) const {
  if (!StorageName::Check(name).empty()) return false;
  std::error_code code;
  return std::filesystem::is_regular_file(folder_ / name, code);
}

std::optional<std::uint64_t> FileStorage::Size(std::string_view name) const {
  if (!StorageName::Check(name).empty()) return std::nullopt;
  struct stat info {};
  auto path = folder_ / name;
  // Gives nothing, rather than zero, for an absent file or a folder, so callers can tell these
  // from an empty file.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

engine::StorageResult FileStorage::Remove(std::string_view name) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  auto path = folder_ / name;
  // Removing a file that isn't there counts as success, since the wanted state already holds.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    return {fmt::format("cannot remove '{}': {}", name, Reason(errno))};
  }
  return {};
}

// An existing target is replaced without a warning, as POSIX rename does. A caller that wants to
// keep it must look with Exists first.
engine::StorageResult FileStorage::Rename(std::string_view from, std::string_view to) {
  if (auto refused = StorageName::Check(from); !refused.empty()) return {refused};
  if (auto refused = StorageName::Check(to); !refused.empty()) return {refused};
  auto source = folder_ / from;
  auto target = folder_ / to;
  if (::rename(source.c_str(), target.c_str()) != 0) {
    return {fmt::format("cannot rename '{}' to '{}': {}", from, to, Reason(errno))};
  }
  SyncFolder(folder_);
  return {};
}

std::vector<std::string> FileStorage::List() const {
  std::vector<std::string> names;
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, code)) {
    std::string name = entry.path().filename().string();
    // Leaves out subfolders and names that this class would refuse to open. If the folder can't be
    // read, the list is empty.
    if (entry.is_regular_file(code) && StorageName::Check(name).empty()) names.push_back(std::move(name));
  }
  // Folder order is unspecified, so sorting gives callers the same order each time.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
