/*
 * Checks PrepareProgramFolder, which makes the user's folder and copies into it the shipped files
 * it lacks, and JoinFolder, which joins a plain file name to the folder and refuses any name that
 * could lead out of it.
 */
#include "shell/programfolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../scratch_dir.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ProgramFolder, CreatedAndGivenTheMissingShippedFiles) {
  fs::path root = plankora::testing::ScratchDir("plankora_folder_test");
  fs::remove_all(root);
  fs::path data = root / "data", home = root / "home" / "deeper";
  fs::create_directories(data / "sub");
  std::ofstream(data / "ntpko") << "template";
  std::ofstream(data / "terms.txt") << "shipped terms";
  std::ofstream(data / "sub" / "x") << "not copied";
  fs::create_directories(home);
  std::ofstream(home / "terms.txt") << "the user's own";

  // Only top-level files are copied. ntpko arrives, the user's own terms.txt is not overwritten
  // and the sub folder stays behind.
  ASSERT_TRUE(PrepareProgramFolder(home, data));
  EXPECT_EQ(ReadAll(home / "ntpko"), "template");
  EXPECT_EQ(ReadAll(home / "terms.txt"), "the user's own");
  EXPECT_FALSE(fs::exists(home / "sub"));
  // A later start copies only what went missing.
  fs::remove(home / "ntpko");
  ASSERT_TRUE(PrepareProgramFolder(home, data));
  EXPECT_EQ(ReadAll(home / "ntpko"), "template");
  // Without shipped data the folder is still made.
  ASSERT_TRUE(PrepareProgramFolder(root / "other", root / "none"));
  EXPECT_TRUE(fs::is_directory(root / "other"));
  fs::remove_all(root);
}

TEST(ProgramFolder, JoinKeepsNamesInsideTheFolder) {
  fs::path f = "/home/u/plankora";
  EXPECT_EQ(*JoinFolder(f, "Design 1.pko"), f / "Design 1.pko");
  EXPECT_EQ(*JoinFolder(f, ".hidden"), f / ".hidden");
  // Refused are an empty name, "." and "..", names with either separator, a drive-style prefix and
  // an absolute path. The next line adds a name with a NUL inside it.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "/etc/passwd"})
    EXPECT_FALSE(JoinFolder(f, bad)) << bad;
  EXPECT_FALSE(JoinFolder(f, std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace plankora
