// A folder of a test's own under the system's temporary folder. CTest runs
// every test in a process of its own, several at once (and the two builds'
// runs may overlap): the process id in the name keeps any two of them from
// writing, or removing, the same folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace plankora::testing {

inline std::filesystem::path ScratchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// The folder ScratchDir names, made empty at once and removed with all it
// holds when the object goes, whether the test passed or not. A static one
// goes when the test's program ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name) : path_(ScratchDir(name)) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

}  // namespace plankora::testing
