/*
 * Simulates the web agent with a small table of named texts that a test fills, guarded by a mutex.
 * The URL, domain and token getters look their text up there and give an empty string for a name
 * that was not set, while the other requests are recorded or give a seeded answer.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "ps/IPSWebAgentAPI.h"
#include "ps/SimInterface.h"

namespace ps {

class SimWebAgentAPI : public SimInterface<IPSWebAgentAPI, IPSWebAgentSink> {
 public:
  explicit SimWebAgentAPI(SimState& state) : SimInterface("IPSWebAgentAPI", state) {}
  void SetLanguageID(const Bsk::CStringT<char>& languageID) override { state_.call("SetLanguageID", languageID); }
  Bsk::CStringT<char> GetShareURL(const Bsk::CStringT<char>& recordingID) override {
    state_.call("GetShareURL", recordingID);
    // The link is the prefix followed directly by the id, so any separator must be part of the
    // prefix: "p/" and "42" give "p/42". Without a prefix the result is empty, not the bare id.
    return text("shareURLPrefix").empty() ? Bsk::CStringT<char>()
                                          : Bsk::CStringT<char>(text("shareURLPrefix") + recordingID.str());
  }
  Bsk::CStringT<char> GetLibraryUrl() override { return text("libraryUrl"); }
  Bsk::CStringT<char> GetDomain() override { return text("domain"); }
  // Not recorded with its answer: the token is a secret.
  Bsk::CStringT<char> GetVak(std::uint64_t* issuedAt) override {
    state_.call("GetVak");
    // A fixed value, so tests can compare it without a clock. A null pointer is allowed and
    // skipped.
    if (issuedAt) *issuedAt = 1;
    return text("vak");
  }
  int CanUpgrade() override { return static_cast<int>(state_.answer("CanUpgrade", 0)); }
  // Recorded; the host delivers the answer (fireSinks) when it has one.
  void RequestUserCloudStorage() override { state_.call("RequestUserCloudStorage"); }
  // Recorded as "OpenWebPage <kind>".
  void OpenWebPage(std::int32_t kind) override { state_.call("OpenWebPage", kind); }

  // Test and velt-host side: "shareURLPrefix", "libraryUrl", "domain", "vak".
  void setText(const std::string& name, std::string value) {
    std::lock_guard lock(mutex_);
    texts_[name] = std::move(value);
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    texts_.clear();
  }

 private:
  // Takes mutex_ itself, so it must not be called with the lock held, as std::mutex cannot be
  // locked twice by one thread. The text is returned as a copy, which a later setText or reset
  // does not change.
  std::string text(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second;
  }
  std::mutex mutex_;
  std::map<std::string, std::string> texts_;
};

}  // namespace ps
