// A folder of a test's own under the system's temporary folder. CTest runs
// every test in a process of its own, several at once (and the two builds'
// runs may overlap): the process id in the name keeps any two of them from
// writing, or removing, the same folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace plankora::testing {

inline std::filesystem::path ScratchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

}  // namespace plankora::testing
