// The program folder: where prf, defaultLayout.txt, the template designs
// and the wizard's designs live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

// The folder of the design file `currentFileName` (made absolute): where the
// builder keeps that design, and so where its exports are offered. Empty
// while the design has no file.
std::filesystem::path DesignFileFolder(const std::string& currentFileName);

// Where the panel exports and the plans image start: the design file's
// folder, or `programFolder` while the design has no file.
std::filesystem::path ExportStartFolder(const std::filesystem::path& programFolder,
                                        const std::string& currentFileName);

}  // namespace plankora
