/*
 * Plays the chat storage from real folders under home, one per session, and deletes them on
 * request. Listing must come first, because cleanup touches only paths that a listing has
 * reported.
 */
#include <algorithm>
#include <fstream>

#include "App/VLChatUIInterfaceProtocol.h"

namespace fs = std::filesystem;

void SimulatedChatUI::getAllSessionStorageInfosWithProgress(ListProgress, ListCompletion completion) {
  if (!completion) return;
  if (failListing) return completion({}, std::string("The chat storage cannot be read."));
  Infos infos;
  std::error_code ec;
  std::vector<fs::path> folders;
  // is_directory follows links, so the second test is needed to keep a linked folder from being
  // listed and later deleted.
  for (const auto& entry : fs::directory_iterator(home, ec))
    if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    auto info = std::make_shared<VLChatUISessionStorageInfo>();
    info->sessionId = folder.filename().string();
    if (std::ifstream name(folder / "name"); name) {
      std::string text;
      std::getline(name, text);
      info->displayName = text;
    }
    info->folderPaths.push_back(folder.string());
    for (const auto& file : fs::recursive_directory_iterator(folder, ec))
      if (file.is_regular_file()) info->sizeInBytes += file.file_size();
    listed_.push_back(folder.string());
    infos.push_back(std::move(info));
  }
  completion(infos, std::nullopt);
}

void SimulatedChatUI::cleanupStorageForFolderPaths(const std::vector<std::string>& paths, CleanProgress progress,
                                                   CleanCompletion completion) {
  if (cleanOutcome == CleanOutcome::Error) {
    if (completion) completion(false, std::string("The files could not be deleted."));
    return;
  }
  std::uint64_t done = 0;
  for (const auto& path : paths) {
    // The match is on the exact text, so a listed path with a slash added is skipped.
    if (std::find(listed_.begin(), listed_.end(), path) == listed_.end()) continue;  // not one of ours
    std::error_code ec;
    fs::remove_all(path, ec);
    deletedFolders.push_back(path);
    if (progress) progress(++done, paths.size(), nullptr);
  }
  // Outcomes other than Error do delete the folders; one that is not Success then reports false
  // without an error text.
  if (completion) completion(cleanOutcome == CleanOutcome::Success, std::nullopt);
}
