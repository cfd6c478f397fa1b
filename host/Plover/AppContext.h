#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>

#include "Plover/INVQAppContext.h"

namespace Bsk {
// The application context; none until the host has created it.
INVQAppContext* GetAppContext();
}  // namespace Bsk

// The simulated application context. A typed read of a value of the other
// type fails.
class AppContextStore : public INVQAppContext {
 public:
  static AppContextStore& shared();

  int ExistsItem(const char* section, const char* key) override;
  bool GetBoolItem(const char* section, const char* key, bool& value) override;
  bool SetBoolItem(const char* section, const char* key, bool value) override;
  bool GetInt32Item(const char* section, const char* key, std::int32_t& value) override;
  bool GetStringItem(const char* section, const char* key, Bsk::CStringT<char>& value) override;

  void setPresent(bool present);
  bool isPresent() const;
  void setInt32Item(const std::string& section, const std::string& key, std::int32_t value);
  void setStringItem(const std::string& section, const std::string& key, const std::string& value);
  void removeItem(const std::string& section, const std::string& key);
  void clear();

 private:
  friend struct VLKitSharedAccess;
  AppContextStore() = default;
  using Value = std::variant<bool, std::int32_t, std::string>;
  mutable std::mutex mutex_;
  bool present_ = true;
  std::map<std::pair<std::string, std::string>, Value> values_;
};
