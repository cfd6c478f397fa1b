/*
 * Orders version strings and replaces symbolic links to libraries. The comparison settles equal,
 * empty and "latest" strings first and only then splits both sides into numbers. The link routine
 * reports failure through its return value and an optional error text.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "Starling/VLUtil.h"

namespace {

constexpr const char* kLatestVersion = "latest";

// The leading number of each dotted part; a part without one counts as 0.
std::vector<unsigned long long> partsOf(const std::string& version) {
  std::vector<unsigned long long> parts;
  std::size_t start = 0;
  for (;;) {
    auto dot = version.find('.', start);
    auto part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    unsigned long long value = 0;
    // Reading stops at the first non-digit, so "5-beta" gives 5 and "beta" gives 0.
    for (char c : part) {
      if (!std::isdigit(static_cast<unsigned char>(c))) break;
      value = value * 10 + static_cast<unsigned long long>(c - '0');
      // The value is at most 10^12 before each multiplication, which keeps it far from
      // overflowing.
      if (value > 1'000'000'000'000ULL) break;
    }
    parts.push_back(value);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  while (!parts.empty() && parts.back() == 0) parts.pop_back();
  return parts;
}

}  // namespace

int VLUtil::compareVersionString(const std::string& a, const std::string& b) {
  if (a == b) return 0;
  if (a.empty()) return -1;
  if (b.empty()) return 1;
  if (a == kLatestVersion) return 1;
  if (b == kLatestVersion) return -1;
  auto pa = partsOf(a), pb = partsOf(b);
  // Parts compare as numbers, not text: "1.10" against "1.9" is 10 against 9 and gives 1.
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    auto x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

bool VLUtil::recreateSymbolicLinkForLib(const std::string& entry, const std::string& mainPath,
                                        const std::string& inPath, std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (entry.empty() || mainPath.empty() || inPath.empty()) return fail("empty entry or folder");
  auto link = fs::path(inPath) / entry;
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link is found and replaced too.
  // remove_all deletes a link without following it, but a real folder in its place goes with all
  // its contents.
  if (fs::exists(fs::symlink_status(link, ec))) {
    fs::remove_all(link, ec);
    if (ec) return fail(ec.message());
  }
  fs::create_symlink(fs::path(mainPath) / entry, link, ec);
  return ec ? fail(ec.message()) : true;
}
