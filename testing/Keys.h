#pragma once

// Virtual key codes and modifier flags by name, as a keyboard sends them,
// and the names a script writes ("shift-tab", "cmd-q", or a code).
// Header-only and standard library only: velt-host reads its key words
// with it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace velt_testing {

inline constexpr std::uint16_t kKeyQ = 12;
inline constexpr std::uint16_t kKeyW = 13;
inline constexpr std::uint16_t kKeyReturn = 36;
inline constexpr std::uint16_t kKeyTab = 48;
inline constexpr std::uint16_t kKeySpace = 49;
inline constexpr std::uint16_t kKeyEscape = 53;
inline constexpr std::uint16_t kKeyLeft = 123;
inline constexpr std::uint16_t kKeyRight = 124;
inline constexpr std::uint16_t kKeyDown = 125;
inline constexpr std::uint16_t kKeyUp = 126;

inline constexpr unsigned long long kModifierShift = 0x20000;
inline constexpr unsigned long long kModifierControl = 0x40000;
inline constexpr unsigned long long kModifierOption = 0x80000;
inline constexpr unsigned long long kModifierCommand = 0x100000;

struct KeyPress {
  std::uint16_t code = 0;
  unsigned long long modifierFlags = 0;
};

// A key by its name after any modifiers ("shift-tab", "cmd-q"); a whole
// number is taken as a code. nullopt for an unknown name or modifier.
inline std::optional<KeyPress> keyNamed(std::string name) {
  static const std::map<std::string, std::uint16_t> kKeys = {
      {"return", kKeyReturn}, {"space", kKeySpace}, {"escape", kKeyEscape}, {"tab", kKeyTab}, {"left", kKeyLeft},
      {"right", kKeyRight},   {"down", kKeyDown},   {"up", kKeyUp},         {"q", kKeyQ},     {"w", kKeyW}};
  static const std::map<std::string, unsigned long long> kModifiers = {
      {"shift", kModifierShift}, {"ctrl", kModifierControl}, {"alt", kModifierOption}, {"cmd", kModifierCommand}};
  KeyPress press;
  for (auto dash = name.find('-'); dash != std::string::npos && dash + 1 < name.size(); dash = name.find('-')) {
    auto it = kModifiers.find(name.substr(0, dash));
    if (it == kModifiers.end()) return std::nullopt;
    press.modifierFlags |= it->second;
    name = name.substr(dash + 1);
  }
  if (auto it = kKeys.find(name); it != kKeys.end()) {
    press.code = it->second;
    return press;
  }
  long code = 0;
  try {
    std::size_t used = 0;
    code = std::stol(name, &used);
    if (used != name.size()) return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
  if (code < 0 || code > 0xFFFF) return std::nullopt;
  press.code = static_cast<std::uint16_t>(code);
  return press;
}

}  // namespace velt_testing
