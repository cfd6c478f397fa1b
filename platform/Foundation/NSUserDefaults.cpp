/*
 * Keeps each suite's values in memory and mirrors them to a JSON file. The first access reads the
 * file; after that, reads are answered from memory, and a change rewrites the whole file before
 * the setter returns. The typed getters all go through objectForKey and convert what it gives.
 * Locks nest in one order, the suite table's, then a suite's own, then the directory's, and new
 * code must keep to it to avoid a deadlock.
 */
#include "Foundation/NSUserDefaults.h"

#include "Foundation/NSFileManager.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {
std::mutex gDirectoryMutex;
std::filesystem::path gDirectory;

std::filesystem::path defaultDirectory() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velt";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".config" / "velt";
  return std::filesystem::temp_directory_path() / "velt";
}
}  // namespace

// An empty path brings the default folder back. A suite that has already loaded keeps its values
// and writes them to the new folder at its next save.
void NSUserDefaults::setStorageDirectory(const std::filesystem::path& directory) {
  std::lock_guard lock(gDirectoryMutex);
  gDirectory = directory;
}

std::filesystem::path NSUserDefaults::storageDirectory() {
  std::lock_guard lock(gDirectoryMutex);
  return gDirectory.empty() ? defaultDirectory() : gDirectory;
}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
  static std::shared_ptr<NSUserDefaults> standard = suiteNamed("standard");
  return *standard;
}

namespace {
std::mutex gSuitesMutex;
std::map<std::string, std::shared_ptr<NSUserDefaults>>& suites() {
  static auto* all = new std::map<std::string, std::shared_ptr<NSUserDefaults>>();
  return *all;
}
}  // namespace

std::shared_ptr<NSUserDefaults> NSUserDefaults::suiteNamed(const std::string& suiteName) {
  std::lock_guard lock(gSuitesMutex);
  // operator[] inserts a null pointer for a new name, which the next line fills while the table is
  // still locked, so two threads cannot create the same suite twice.
  auto& suite = suites()[suiteName];
  if (!suite) suite = std::make_shared<NSUserDefaults>(suiteName);
  return suite;
}

void NSUserDefaults::resetForTesting() {
  std::lock_guard lock(gSuitesMutex);
  for (auto& [name, suite] : suites()) {
    std::lock_guard suiteLock(suite->mutex_);
    // With the flag down, the next access reads the file again, from whatever folder is set by
    // then.
    suite->loaded_ = false;
    suite->values_ = nlohmann::json::object();
  }
}

NSUserDefaults::NSUserDefaults(std::string suiteName) : suiteName_(std::move(suiteName)) {}

std::filesystem::path NSUserDefaults::filePath() const {
  // Suite names are reverse-DNS identifiers; keep only characters that are
  // safe in one file name.
  std::string file;
  // For example, "a/b c" becomes "a_b_c". The cast matters because isalnum is undefined for
  // negative char values.
  for (char c : suiteName_)
    file += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') ? c : '_';
  if (file.empty() || file == "." || file == "..") file = "_";
  return storageDirectory() / (file + ".json");
}

// The caller must hold mutex_.
void NSUserDefaults::loadIfNeeded() {
  if (loaded_) return;
  // Raised before the read, so a missing or unparsable file leaves the suite empty and is not
  // tried again on each access.
  loaded_ = true;
  std::ifstream in(filePath());
  if (!in) return;
  auto parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) values_ = std::move(parsed);
}

// The caller must hold mutex_ and have loaded the suite, or the file's values would be replaced by
// an empty object. An error creating the folder is not reported here; the result is that of the
// write.
bool NSUserDefaults::writeLocked() {
  std::error_code ec;
  auto path = filePath();
  std::filesystem::create_directories(path.parent_path(), ec);
  return NSFileManager::defaultManager().writeAtomically(path, values_.dump(2));
}

nlohmann::json NSUserDefaults::objectForKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  auto it = values_.find(key);
  return it == values_.end() ? nlohmann::json() : *it;
}

void NSUserDefaults::setObject(const nlohmann::json& value, const std::string& key) {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  // A JSON null removes the key, which is how removeObjectForKey works.
  if (value.is_null())
    values_.erase(key);
  else
    values_[key] = value;
  writeLocked();
}

void NSUserDefaults::removeObjectForKey(const std::string& key) { setObject(nullptr, key); }

bool NSUserDefaults::boolForKey(const std::string& key) {
  auto v = objectForKey(key);
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) {
    auto s = v.get<std::string>();
    // Other strings go by their leading integer: "12abc" is true, "0" and "no" are false.
    return s == "YES" || s == "yes" || s == "true" || std::atoi(s.c_str()) != 0;
  }
  return false;
}

std::int64_t NSUserDefaults::integerForKey(const std::string& key) {
  auto v = objectForKey(key);
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_number()) return static_cast<std::int64_t>(v.get<double>());
  if (v.is_string()) return std::atoll(v.get<std::string>().c_str());
  return 0;
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) {
  auto v = objectForKey(key);
  if (v.is_string()) return v.get<std::string>();
  // Gives the JSON text, so true becomes "true" and 5 becomes "5".
  if (v.is_number() || v.is_boolean()) return v.dump();
  return std::nullopt;
}

bool NSUserDefaults::synchronize() {
  std::lock_guard lock(mutex_);
  loadIfNeeded();
  return writeLocked();
}
