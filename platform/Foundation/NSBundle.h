#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// A bundle: a folder laid out as on the original platform
// ("Contents/Info.plist", "Contents/Resources", "Contents/Frameworks"). The
// running program's main bundle is the application folder the host names;
// headless there may be none.
class NSBundle {
 public:
  // The executable's absolute path, or "." when the system does not say.
  static std::filesystem::path executablePath();

  // nil when the host named no application folder.
  static std::shared_ptr<NSBundle> mainBundle();
  // bundleWithPath:, nil unless the path is a folder.
  static std::shared_ptr<NSBundle> bundleWithPath(const std::filesystem::path& path);

  explicit NSBundle(std::filesystem::path path) : path_(std::move(path)) {}
  std::string bundlePath() const { return path_.string(); }
  std::string resourcePath() const { return (path_ / "Contents/Resources").string(); }
  std::string privateFrameworksPath() const { return (path_ / "Contents/Frameworks").string(); }
  // "Contents/Info.plist", else "Resources/Info.plist"; nullopt when neither
  // is a dictionary. Read afresh on every call.
  std::optional<nlohmann::json> infoDictionary() const;
  // CFBundleIdentifier; empty without one.
  std::string bundleIdentifier() const;

  // Host setting: the application folder (empty: none).
  static void setMainBundlePath(const std::filesystem::path& path);
  static std::filesystem::path mainBundlePath();

 private:
  std::filesystem::path path_;
};
