#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes zip archives (stored or deflated entries) with any names, links
// included, so tests can build both real components and hostile archives.
struct ZipEntry {
  std::string name;     // "dir/" for a folder
  std::string content;  // for a link: its target
  bool isLink = false;
  bool isExecutable = false;
  // When set, the unpacked size both headers declare instead of the real one.
  std::uint32_t declaredSize = 0;
  bool deflated = false;
};

std::string makeZip(const std::vector<ZipEntry>& entries);
// Every file under the folder, as entries named "<prefix><relative path>".
std::vector<ZipEntry> zipEntriesOfFolder(const std::filesystem::path& folder, const std::string& prefix);
void writeFile(const std::filesystem::path& path, const std::string& content);
std::string readFile(const std::filesystem::path& path);
