#include "Foundation/NSNotificationCenter.h"

#include <algorithm>
#include <memory>

NSNotificationCenter& NSNotificationCenter::defaultCenter() {
  static NSNotificationCenter* center = new NSNotificationCenter();
  return *center;
}

NSNotificationCenter::Token NSNotificationCenter::addObserver(const void* observer, const std::string& name,
                                                              const void* object, Block block) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  entries_.push_back({token, observer, name, object, std::make_shared<Block>(std::move(block))});
  return token;
}

void NSNotificationCenter::removeObserver(const void* observer) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer; });
}

void NSNotificationCenter::removeObserver(const void* observer, const std::string& name, const void* object) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) {
    return e.observer == observer && (name.empty() || e.name == name) && (!object || e.object == object);
  });
}

void NSNotificationCenter::removeObserverToken(Token token) {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
}

void NSNotificationCenter::postNotificationName(const std::string& name, const void* object,
                                                const nlohmann::json& userInfo) {
  postNotification({name, object, userInfo});
}

void NSNotificationCenter::postNotification(const NSNotification& note) {
  std::vector<std::pair<Token, std::shared_ptr<Block>>> matching;
  {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_) {
      if ((e.name.empty() || e.name == note.name) && (!e.object || e.object == note.object))
        matching.emplace_back(e.token, e.block);
    }
  }
  for (const auto& entry : matching) {
    const Token token = entry.first;  // not a structured binding: clang 14 cannot capture one in a lambda
    {
      // An observer removed by an earlier one in this post is not called.
      std::lock_guard lock(mutex_);
      if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; })) continue;
    }
    (*entry.second)(note);
  }
}

std::size_t NSNotificationCenter::observerCount(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return name.empty() || e.name == name; });
}
