
/*
 * Parses script words into numbers, flags, names and keys, and prints recorded panel scrolls. Bad
 * numbers, flags and keys are told by a false return, so a command can refuse them. Nothing is
 * stored here: a caller notes the scroll count before acting and passes it to printScrollsSince
 * afterwards.
 */
#include <ostream>

#include <nlohmann/json.hpp>

#include "Dunlin/Controls.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "testing/Keys.h"

namespace velt_host {

bool toInt(const std::string& text, long& value) {
  try {
    std::size_t used = 0;
    value = std::stol(text, &used);
    // stol stops at the first non-digit, so "12x" uses 2 of 3 characters and fails, though value
    // is already 12.
    return used == text.size();
  } catch (...) {
    return false;
  }
}

bool toBool(const std::string& text, bool& value) {
  if (text == "yes" || text == "true" || text == "1") return value = true, true;
  if (text == "no" || text == "false" || text == "0") return value = false, true;
  return false;
}

std::string joinedName(const std::vector<std::string>& words, std::size_t from) {
  std::string name;
  for (auto i = from; i < words.size(); ++i) name += (i > from ? " " : "") + words[i];
  // The length check keeps a lone quote from counting as both ends.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

std::string leadingName(const std::vector<std::string>& words, std::size_t& rest) {
  rest = words.empty() ? 0 : 1;
  if (words.empty() || words[0].empty() || words[0][0] != '"') return words.empty() ? std::string() : words[0];
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto& w = words[i];
    // A first word that is only a quote opens the name and cannot close it. For "My Tile" x, the
    // second word closes and rest is 2.
    if (w.back() == '"' && (i > 0 || w.size() > 1)) {
      rest = i + 1;
      std::vector<std::string> quoted(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(i + 1));
      return joinedName(quoted);
    }
  }
  rest = words.size();
  return {};
}

bool keyCodeOf(const std::string& name, long& code, unsigned long long& flags) {
  auto key = velt_testing::keyNamed(name);
  if (!key) return false;
  code = key->code;
  flags = key->modifierFlags;
  return true;
}

std::size_t printScrollsSince(std::size_t from) {
  auto requests = dunlin_controls::scrollRequests();
  for (auto i = from; i < requests.size(); ++i)
    VeltHostProcess::out() << "  scroll " << requests[i].scrollView << " to " << requests[i].viewId
                           << (requests[i].highlighted ? ", highlighted" : "") << "\n";
  // Guards the unsigned subtraction when the list is shorter than from.
  return requests.size() > from ? requests.size() - from : 0;
}

}  // namespace velt_host
