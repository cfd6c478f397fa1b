/*
 * Checks the client's stored version against a range by splitting all three dotted strings into
 * numbers and comparing them part by part. ClientVersionStore holds the current version under its
 * mutex and hands out copies.
 */
#include "Plover/ClientVersion.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "Foundation/VLKitShared.h"

namespace {
// "6.6.10" -> {6, 6, 10}; none for anything but dot-separated digits.
std::optional<std::vector<std::uint64_t>> parts(const char* text) {
  if (!text || !*text) return std::nullopt;
  std::vector<std::uint64_t> out;
  std::uint64_t value = 0;
  bool digits = false;
  for (const char* c = text;; ++c) {
    if (*c >= '0' && *c <= '9') {
      // Stops before value * 10 + 9 could pass UINT64_MAX, so a huge part is refused and not
      // wrapped into a small number.
      if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(*c - '0');
      digits = true;
    } else if (*c == '.' || *c == '\0') {
      // An empty part, as in "6..7" or "6.", has no digits and makes the whole text unreadable.
      if (!digits) return std::nullopt;
      out.push_back(value);
      value = 0;
      digits = false;
      if (*c == '\0') break;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// Missing trailing parts count as 0, so "6.7" equals "6.7.0".
int compare(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    auto x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    // The first differing part decides, as a number: 6.6.10 against 6.6.5 gives 1, where text
    // order would put 6.6.10 first.
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
}  // namespace

int Bsk::IsCurrentVersionValid(const char* minVersion, const char* maxVersion) {
  auto current = parts(ClientVersionStore::shared().version().c_str());
  auto low = parts(minVersion), high = parts(maxVersion);
  if (!current || !low || !high) return 0;
  // With 6.6.5 current, the range 6.6.5 to 6.7 gives 1, but 6.6 to 6.6.5 gives 0.
  return compare(*low, *current) <= 0 && compare(*current, *high) < 0 ? 1 : 0;
}

ClientVersionStore& ClientVersionStore::shared() { return *VLKitShared<ClientVersionStore>(); }

std::string ClientVersionStore::version() const {
  std::lock_guard lock(mutex_);
  return version_;
}

void ClientVersionStore::setVersion(std::string version) {
  std::lock_guard lock(mutex_);
  version_ = std::move(version);
}
