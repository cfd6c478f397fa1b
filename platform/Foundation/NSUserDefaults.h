#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Per-suite key/value store, persisted as one JSON file per suite under the
// user's configuration folder ($XDG_CONFIG_HOME/velt, else ~/.config/velt).
class NSUserDefaults {
 public:
  static NSUserDefaults& standardUserDefaults();
  // One shared store per suite name, as initWithSuiteName: answers.
  static std::shared_ptr<NSUserDefaults> suiteNamed(const std::string& suiteName);

  // Where suites are stored; tests point it at a temporary folder.
  static void setStorageDirectory(const std::filesystem::path& directory);
  static std::filesystem::path storageDirectory();
  // Forgets what every suite read or was given, as a new process would; the
  // files stay.
  static void resetForTesting();

  explicit NSUserDefaults(std::string suiteName);

  nlohmann::json objectForKey(const std::string& key);
  void setObject(const nlohmann::json& value, const std::string& key);
  void removeObjectForKey(const std::string& key);
  bool boolForKey(const std::string& key);
  std::int64_t integerForKey(const std::string& key);
  std::optional<std::string> stringForKey(const std::string& key);
  void setBool(bool value, const std::string& key) { setObject(value, key); }
  void setInteger(std::int64_t value, const std::string& key) { setObject(value, key); }
  bool synchronize();

  const std::string& suiteName() const { return suiteName_; }
  std::filesystem::path filePath() const;

 private:
  void loadIfNeeded();
  bool writeLocked();

  std::string suiteName_;
  std::mutex mutex_;
  bool loaded_ = false;
  nlohmann::json values_ = nlohmann::json::object();
};
