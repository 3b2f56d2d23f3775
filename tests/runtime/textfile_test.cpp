// Saving over an existing file: what the replaced file keeps and what is refused.
#include "runtime/textfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

namespace plankora {
namespace {

namespace fs = std::filesystem;

class SafeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("plankora_safesave_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Path(const char* name) const { return dir_ / name; }
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static mode_t Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
  }
  size_t Entries() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  size_t AllEntries() const {
    return static_cast<size_t>(
        std::distance(fs::recursive_directory_iterator(dir_), fs::recursive_directory_iterator()));
  }
  // Empties the scratch folder, folders made read-only included.
  void Clear() {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_))
      if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  fs::path dir_;
};

TEST_F(SafeSave, ReplacedFileKeepsItsMode) {
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0200}}) {
    const fs::path p = Path("design.pko");
    Write(p, "old");
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    EXPECT_TRUE(WriteFileAtomic(p, "new\r\n")) << std::oct << mode;
    EXPECT_EQ(Mode(p), mode) << std::oct << mode;
    ::chmod(p.c_str(), 0600);
    EXPECT_EQ(Read(p), "new\r\n");
    EXPECT_EQ(Entries(), 1u);
  }
}

TEST_F(SafeSave, NewFileGetsTheUsualMode) {
  const mode_t mask = ::umask(022);
  EXPECT_TRUE(WriteFileAtomic(Path("fresh.pko"), "x"));
  ::umask(mask);
  EXPECT_EQ(Mode(Path("fresh.pko")), 0644u);
}

// Refused for every user, the superuser included; nothing changes on disk.
TEST_F(SafeSave, ReadOnlyFileIsNotReplaced) {
  for (mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0}}) {
    const fs::path p = Path("design.pko");
    Write(p, "old");
    ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    EXPECT_FALSE(WriteFileAtomic(p, "new")) << std::oct << mode;
    EXPECT_EQ(Mode(p), mode);
    ::chmod(p.c_str(), 0600);
    EXPECT_EQ(Read(p), "old");
    EXPECT_EQ(Entries(), 1u) << "no temporary file is left";
    fs::remove(p);
  }
}

TEST_F(SafeSave, LinkIsFollowedToTheFileItNames) {
  fs::create_directories(Path("real"));
  const fs::path target = Path("real") / "design.pko";
  Write(target, "old");
  ::chmod(target.c_str(), 0600);
  struct Row {
    const char* what;
    fs::path link;
    fs::path names;
  };
  const Row rows[] = {{"absolute link", Path("abs.pko"), target},
                      {"relative link", Path("rel.pko"), fs::path("real") / "design.pko"},
                      {"link to a link", Path("chain.pko"), Path("abs.pko")}};
  int n = 0;
  for (const Row& r : rows) {
    fs::create_symlink(r.names, r.link);
    const std::string text = "new " + std::to_string(++n);
    EXPECT_TRUE(WriteFileAtomic(r.link, text)) << r.what;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(r.link))) << r.what << " stays a link";
    EXPECT_EQ(Read(target), text) << r.what;
    EXPECT_EQ(Mode(target), 0600u) << r.what;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("real")), fs::directory_iterator()), 1);
}

// A failed save says why in the system's words, keeps the file it would have
// replaced and leaves no temporary file. A full disk and a read-only file
// system need mounts this test cannot make; the size-limit row fails the
// write itself, the step a full disk fails.
TEST_F(SafeSave, FailedSaveSaysWhy) {
  struct Case {
    fs::path target;
    fs::path kept;         // stays as it was ("old contents"); empty when nothing stood there
    int error;             // whose text the save gives; 0: a target that is no file at all
    rlim_t sizeLimit = 0;  // the largest file the process may write while saving; 0: no limit
  };
  struct Row {
    const char* what;
    std::function<std::optional<Case>()> make;  // nullopt: the fault cannot be made for this user
  };
  const Row rows[] = {
      {"folder without write permission",
       [&]() -> std::optional<Case> {
         fs::create_directories(Path("locked"));
         Write(Path("locked") / "design.pko", "old contents");
         ::chmod(Path("locked").c_str(), 0555);
         // The superuser (or a user with the capability) writes into it all the same.
         const fs::path probe = Path("locked") / "probe";
         const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
         if (fd >= 0) {
           ::close(fd);
           fs::remove(probe);
           return std::nullopt;
         }
         return Case{Path("locked") / "design.pko", Path("locked") / "design.pko", EACCES};
       }},
      {"read-only file",
       [&]() -> std::optional<Case> {
         Write(Path("design.pko"), "old contents");
         ::chmod(Path("design.pko").c_str(), 0444);
         return Case{Path("design.pko"), Path("design.pko"), EACCES};
       }},
      {"a file where the folder should be",
       [&]() -> std::optional<Case> {
         Write(Path("plain"), "old contents");
         return Case{Path("plain") / "design.pko", Path("plain"), ENOTDIR};
       }},
      {"no such folder",
       [&]() -> std::optional<Case> { return Case{Path("missing") / "design.pko", {}, ENOENT}; }},
      {"a folder where the file should be",
       [&]() -> std::optional<Case> {
         fs::create_directories(Path("folder.pko"));
         return Case{Path("folder.pko"), {}, EISDIR};
       }},
      {"a pipe where the file should be",
       [&]() -> std::optional<Case> {
         ::mkfifo(Path("pipe.pko").c_str(), 0600);
         return Case{Path("pipe.pko"), {}, 0};
       }},
      {"name too long for its temporary file",
       [&]() -> std::optional<Case> {
         const fs::path p = dir_ / (std::string(250, 'd') + ".pko");
         Write(p, "old contents");
         return Case{p, p, ENAMETOOLONG};
       }},
      {"write past the file size limit",
       [&]() -> std::optional<Case> {
         Write(Path("design.pko"), "old contents");
         return Case{Path("design.pko"), Path("design.pko"), EFBIG, 4};
       }},
  };
  const std::string bytes = "new contents, longer than the size limit\r\n";
  for (const Row& r : rows) {
    Clear();
    const std::optional<Case> c = r.make();
    if (!c) {
      std::cout << "[ row skipped ] " << r.what << ": permission bits do not stop this user\n";
      continue;
    }
    const size_t entries = AllEntries();
    std::string why = "unchanged";
    bool written = true;
    if (c->sizeLimit != 0) {
      // Past the limit a write fails with EFBIG once the signal is ignored.
      rlimit was {};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
      rlimit low = was;
      low.rlim_cur = c->sizeLimit;
      const auto handler = std::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
      written = WriteFileAtomic(c->target, bytes, &why);
      ::setrlimit(RLIMIT_FSIZE, &was);
      std::signal(SIGXFSZ, handler);
    } else {
      written = WriteFileAtomic(c->target, bytes, &why);
    }
    EXPECT_FALSE(written) << r.what;
    EXPECT_EQ(why, c->error != 0 ? std::strerror(c->error) : "Not a regular file") << r.what;
    if (!c->kept.empty()) {
      EXPECT_EQ(Read(c->kept), "old contents") << r.what;
    }
    EXPECT_EQ(AllEntries(), entries) << r.what << ": nothing is added, no temporary file is left";
  }
  Clear();
}

TEST_F(SafeSave, WhatIsNoFileIsNotReplaced) {
  fs::create_directories(Path("folder.pko"));
  EXPECT_FALSE(WriteFileAtomic(Path("folder.pko"), "x"));
  EXPECT_TRUE(fs::is_directory(Path("folder.pko")));
  EXPECT_FALSE(WriteFileAtomic(Path("missing") / "design.pko", "x"));
}

// Whether two paths name one file: an existing file however reached, a file
// not there yet by where it would be, and never an empty path.
TEST_F(SafeSave, SameFileComparesFilesNotSpellings) {
  Write(Path("a.pko"), "a");
  Write(Path("b.pko"), "b");
  fs::create_hard_link(Path("a.pko"), Path("hard.pko"));
  struct Row {
    const char* what;
    fs::path a, b;
    bool same;
  } rows[] = {
      {"two empty paths", {}, {}, false},
      {"an empty path and a file", {}, Path("a.pko"), false},
      {"a file and a hard link to it", Path("a.pko"), Path("hard.pko"), true},
      {"a file not there yet, and the same path with ./", Path("new.pko"), dir_ / "." / "new.pko", true},
      {"two files not there yet", Path("new.pko"), Path("other.pko"), false},
      {"two different files", Path("a.pko"), Path("b.pko"), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(SameFile(r.a, r.b), r.same);
    EXPECT_EQ(SameFile(r.b, r.a), r.same);
  }
  EXPECT_FALSE(fs::exists(Path("new.pko"))) << "asking makes no file";
}

}  // namespace
}  // namespace plankora
