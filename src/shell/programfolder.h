// The program folder: where prf, defaultLayout.txt, the template designs
// and the wizard's designs live.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plankora {

// Creates the folder when needed and copies into it every file of
// `shippedData` (not its sub-folders) that it does not hold yet. False when
// the folder cannot be created; files that cannot be copied are skipped.
bool PrepareProgramFolder(const std::filesystem::path& folder,
                          const std::filesystem::path& shippedData);

// folder / name for a plain file name: nullopt when the name is empty, "."
// or "..", or holds a path separator, a drive colon or a NUL, so that a name
// typed by the user can never reach outside the folder.
std::optional<std::filesystem::path> JoinFolder(const std::filesystem::path& folder,
                                                std::string_view name);

}  // namespace plankora
