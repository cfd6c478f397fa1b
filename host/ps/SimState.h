#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Foundation/RecordLimit.h"
#include "Plover/CStringT.h"

namespace ps {

namespace sim_detail {
inline void appendArgument(std::string& event, const Bsk::CStringT<char>& text) { event += " \"" + text.str() + "\""; }
inline void appendArgument(std::string& event, const std::string& text) { event += " \"" + text + "\""; }
inline void appendArgument(std::string& event, const char* text) {
  event += text ? " \"" + std::string(text) + "\"" : std::string(" null");
}
template <class T>
requires std::is_arithmetic_v<T>
void appendArgument(std::string& event, T value) {
  if constexpr (std::is_same_v<T, bool>)
    event += value ? " 1" : " 0";
  else
    event += " " + std::to_string(value);
}
}  // namespace sim_detail

// What the simulated interfaces share: which interfaces the service hands out
// (by class name, "IPSVideoConfig"), the log of calls the module made on the
// service, and the seeded answers. Reached from the module's threads and the
// service thread alike.
class SimState {
 public:
  template <class I>
  void put(const std::string& name, I* interface) {
    std::lock_guard lock(mutex_);
    interfaces_[name] = static_cast<void*>(interface);
  }
  // Null while the named interface is made unavailable.
  template <class I>
  I* get(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (unavailable_.count(name)) return nullptr;
    auto it = interfaces_.find(name);
    return it == interfaces_.end() ? nullptr : static_cast<I*>(it->second);
  }
  // For interfaces handed out by another (a camera's controller, a view's
  // render) that are not registered: NO while made unavailable.
  bool isAvailable(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return unavailable_.count(name) == 0;
  }
  bool knows(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return interfaces_.count(name) != 0;
  }
  void setAvailable(const std::string& name, bool available) {
    std::lock_guard lock(mutex_);
    if (available)
      unavailable_.erase(name);
    else
      unavailable_.insert(name);
  }

  // Records a call as its name and arguments: SetMark 1 7, SetDefaultMicId 1 "usb".
  template <class... Args>
  void call(std::string name, const Args&... args) {
    (sim_detail::appendArgument(name, args), ...);
    record(std::move(name));
  }
  void record(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  void clearEvents() {
    std::lock_guard lock(mutex_);
    events_.clear();
  }

  // The seeded answer of a query that has no state of its own ("StartMicForIdle").
  // Answers queued for it go first, one per call.
  std::int64_t answer(const std::string& query, std::int64_t fallback) const {
    std::lock_guard lock(mutex_);
    if (auto q = queued_.find(query); q != queued_.end() && !q->second.empty()) {
      auto next = q->second.front();
      q->second.pop_front();
      return next;
    }
    auto it = answers_.find(query);
    return it == answers_.end() ? fallback : it->second;
  }
  // A method that answers one fact records its call and answers the fact's
  // seeded answer, under the method's name: IsConfigReady 1 -> answer("IsConfigReady", 1).
  template <class R = int, class... Args>
  R fact(const std::string& name, std::int64_t fallback, const Args&... args) {
    call(name, args...);
    return static_cast<R>(answer(name, fallback));
  }
  void setAnswer(const std::string& query, std::int64_t value) {
    std::lock_guard lock(mutex_);
    answers_[query] = value;
  }
  // The next calls of the query answer these, in order, then the seeded answer again.
  void queueAnswers(const std::string& query, const std::vector<std::int64_t>& values) {
    std::lock_guard lock(mutex_);
    auto& queue = queued_[query];
    queue.insert(queue.end(), values.begin(), values.end());
  }

  // The service thread, for callbacks the service makes by itself.
  void setServicePoster(std::function<void(std::function<void()>)> poster) {
    std::lock_guard lock(mutex_);
    poster_ = std::move(poster);
  }
  void postToService(std::function<void()> task) {
    std::function<void(std::function<void()>)> poster;
    {
      std::lock_guard lock(mutex_);
      poster = poster_;
    }
    if (poster) poster(std::move(task));
  }

  // Back to the first state: every interface available, no events, no seeded answers.
  void reset() {
    std::lock_guard lock(mutex_);
    unavailable_.clear();
    events_.clear();
    answers_.clear();
    queued_.clear();
    reuseSntImageAnswer_ = 1;
  }

  std::int32_t reuseSntImageAnswer() const {
    std::lock_guard lock(mutex_);
    return reuseSntImageAnswer_;
  }
  void setReuseSntImageAnswer(std::int32_t answer) {
    std::lock_guard lock(mutex_);
    reuseSntImageAnswer_ = answer;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, void*> interfaces_;
  std::set<std::string> unavailable_;
  VLRecord<std::string> events_;
  std::map<std::string, std::int64_t> answers_;
  mutable std::map<std::string, std::deque<std::int64_t>> queued_;
  std::function<void(std::function<void()>)> poster_;
  std::int32_t reuseSntImageAnswer_ = 1;
};

}  // namespace ps
