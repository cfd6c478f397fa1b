#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/NSObject.h"

// Objects are compared by identity, as the runtime does when filtering.
struct NSNotification {
  std::string name;
  const void* object = nullptr;
  nlohmann::json userInfo;
  // Objects of the user info (an outline view's item), by key.
  std::map<std::string, std::shared_ptr<NSObject>> userInfoObjects = {};
};

// Delivery is synchronous on the posting thread. Observers are keyed by an
// identity pointer; a block that refers to its owner captures it weakly.
class NSNotificationCenter {
 public:
  using Block = std::function<void(const NSNotification&)>;
  using Token = std::uint64_t;

  static NSNotificationCenter& defaultCenter();

  // An empty name matches every name; a null object matches every object.
  Token addObserver(const void* observer, const std::string& name, const void* object, Block block);
  void removeObserver(const void* observer);
  void removeObserver(const void* observer, const std::string& name, const void* object = nullptr);
  void removeObserverToken(Token token);

  void postNotificationName(const std::string& name, const void* object = nullptr,
                            const nlohmann::json& userInfo = nullptr);
  void postNotification(const NSNotification& note);

  std::size_t observerCount(const std::string& name = {}) const;

 private:
  struct Entry {
    Token token;
    const void* observer;
    std::string name;
    const void* object;
    std::shared_ptr<Block> block;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Token next_ = 1;
};
