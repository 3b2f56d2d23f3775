// Saving over an existing file: what the replaced file keeps and what is refused.
#include "runtime/textfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

TEST_F(SafeSave, WhatIsNoFileIsNotReplaced) {
  fs::create_directories(Path("folder.pko"));
  EXPECT_FALSE(WriteFileAtomic(Path("folder.pko"), "x"));
  EXPECT_TRUE(fs::is_directory(Path("folder.pko")));
  EXPECT_FALSE(WriteFileAtomic(Path("missing") / "design.pko", "x"));
}

}  // namespace
}  // namespace plankora
