/*
 * Prepares the program folder and builds paths around it. PrepareProgramFolder creates the folder
 * and copies in any shipped files it lacks. JoinFolder accepts only plain names. DesignFileFolder
 * gives the folder of the open design's file, and ExportStartFolder uses it, falling back to the
 * program folder when the design has no file.
 */
#include "shell/programfolder.h"

#include <system_error>

namespace plankora {

bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::filesystem::path& shippedData) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error code is not checked; the is_directory check below decides success, so a folder that
  // already exists also passes.
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return false;
  // Having no shipped data is not a failure; the folder alone is enough.
  if (shippedData.empty() || !fs::is_directory(shippedData, ec)) return true;
  // The loop stops at the first iteration error. ec is cleared after each copy, so a failed copy
  // skips only that file.
  for (fs::directory_iterator it(shippedData, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::path target = folder / it->path().filename();
    // Files already there are kept, so a file changed in the folder is never replaced by the
    // shipped one.
    if (fs::exists(target, ec)) continue;
    fs::copy_file(it->path(), target, fs::copy_options::skip_existing, ec);
    ec.clear();
  }
  return true;
}

std::optional<std::filesystem::path> JoinFolder(const std::filesystem::path& folder,
                                                std::string_view name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return std::nullopt;
  }
  return folder / std::filesystem::path(std::string(name));
}

std::filesystem::path DesignFileFolder(const std::string& currentFileName) {
  if (currentFileName.empty()) return {};
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(currentFileName), ec);
  // If making the path absolute fails, the name is used as given.
  if (ec) file = currentFileName;
  // lexically_normal removes "." and ".." parts before the parent is taken: "/a/b/../c" becomes
  // "/a/c", whose folder is "/a".
  return file.lexically_normal().parent_path();
}

std::filesystem::path ExportStartFolder(const std::filesystem::path& programFolder,
                                        const std::string& currentFileName) {
  std::filesystem::path folder = DesignFileFolder(currentFileName);
  return folder.empty() ? programFolder : folder;
}

}  // namespace plankora
