#pragma once

#include <filesystem>
#include <string>

// The host's bundle helper.
class VQBundleHelper {
 public:
  // Path of a resource of the host's resource bundle; empty when the host has none.
  static std::string resBundlePathForResource(const std::string& name, const std::string& type);

  // Simulated host: where the resource bundle lies (empty: no bundle).
  static void setResourceBundleDirectoryForTesting(const std::filesystem::path& directory);
};
