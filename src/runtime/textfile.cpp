#include "runtime/textfile.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/numbers.h"

namespace plankora {

void LineWriter::Double(double v) { Line(FormatFileDouble(v)); }
void LineWriter::Int(long long v) { Line(FormatFileInt(v)); }
void LineWriter::Flag(bool v) { Line(FormatFileFlag(v)); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return SplitLines(ss.str());
}

namespace {

// Follows symbolic links (relative ones from their own folder) to the file a
// save must replace; a chain longer than the system would follow is left as is.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  namespace fs = std::filesystem;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// 0 when every byte was written, else the error number of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that takes nothing leaves no error number of its own.
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// The system's text for an error number, where the caller asked for it.
void Say(std::string* why, int error) {
  if (why) *why = std::strerror(error);
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& requested, std::string_view bytes, std::string* why) {
  namespace fs = std::filesystem;
  // A link is saved through: the file it names is replaced, the link stays.
  const fs::path path = FollowLinks(requested);
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      if (S_ISDIR(old.st_mode))
        Say(why, EISDIR);
      else if (why)
        *why = "Not a regular file";
      return false;
    }
    // A read-only file is not replaced, not even by a user who may write the
    // folder (or by the superuser, who passes every access check).
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      Say(why, EACCES);
      return false;
    }
    if (::access(path.c_str(), W_OK) != 0) {
      Say(why, errno);
      return false;
    }
  }
  std::random_device rd;
  fs::path tmp;
  int fd = -1;
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path;
    tmp += ".tmp" + std::to_string(rd() % 1000000);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) error = errno;
    if (fd < 0 && error != EEXIST) break;
  }
  if (fd < 0) {
    Say(why, error);
    return false;
  }
  // The new file keeps the mode of the one it replaces (a new one gets the
  // usual mode less the umask, from open); the first step that fails gives
  // the error that is reported.
  error = 0;
  if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  // On disk before the rename, so a crash leaves the old file or the whole new one.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::error_code ec;
    fs::remove(tmp, ec);
    Say(why, error);
    return false;
  }
  // And the rename itself.
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string CannotWriteReason(const std::string& why) { return "the file cannot be written: " + why; }

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  // Two paths that cannot be resolved are not the same file.
  std::error_code ea, eb;
  std::filesystem::path ca = std::filesystem::weakly_canonical(a, ea);
  std::filesystem::path cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

std::string FailedToSaveText(const std::string& path, const std::string& reason) {
  return "Failed to save to the file: '" + path + "' (" + reason + ")";
}

std::optional<std::string> FiniteText(const std::function<std::string()>& make) {
  const NonFiniteWatch watch;
  std::string text = make();
  if (watch.Count() != 0) return std::nullopt;
  return text;
}

std::optional<std::string> LineReader::Text() {
  if (AtEnd()) return std::nullopt;
  return lines_[pos_++];
}

std::optional<double> LineReader::Double() {
  if (AtEnd()) return std::nullopt;
  return ParseNumber(lines_[pos_++]);
}

std::optional<int> LineReader::Int() {
  auto v = Double();
  if (!v) return std::nullopt;
  auto r = RoundToInt16(*v);
  if (!r) return std::nullopt;
  return *r;
}

std::optional<int> LineReader::Rounded() { return Int(); }

std::optional<bool> LineReader::Flag() {
  if (AtEnd()) return std::nullopt;
  return LeadingNumber(lines_[pos_++]) != 0.0;
}

}  // namespace plankora
