#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// AppKit's modifier bits, as key events carry them.
enum VLHotkeyModifier : std::uint64_t {
  VLHotkeyModifierShift = 1ull << 17,
  VLHotkeyModifierControl = 1ull << 18,
  VLHotkeyModifierOption = 1ull << 19,
  VLHotkeyModifierCommand = 1ull << 20,
  VLHotkeyModifierFunction = 1ull << 23,
};

// The modifiers a recorder keeps; the rest of an event's bits are dropped.
inline constexpr std::uint64_t effectiveModifierFlags = VLHotkeyModifierShift | VLHotkeyModifierControl |
                                                        VLHotkeyModifierOption | VLHotkeyModifierCommand |
                                                        VLHotkeyModifierFunction;

// One key combination: modifier bits and a virtual key code (-1: none). A
// kept conflicting combination carries the conflict mark (isInvalid).
class VLHotkeyCombo {
 public:
  VLHotkeyCombo() = default;
  VLHotkeyCombo(std::uint64_t modifiers, int keyCode, bool invalid = false)
      : modifiers_(modifiers), keyCode_(keyCode), invalid_(invalid) {}

  static VLHotkeyCombo nullCombo() { return {}; }
  // The stored combination of an id, local (NO) or global (YES).
  static VLHotkeyCombo hotkeyCombo(const std::string& identifier, bool global);
  // "cmd+shift+a", "space", "fn+left": nullopt for text it cannot read.
  static std::optional<VLHotkeyCombo> comboWithString(const std::string& text);

  std::uint64_t nsEventModifiers() const { return modifiers_; }
  int hotkeyCode() const { return keyCode_; }
  bool isInvalid() const { return invalid_; }
  void setInvalid(bool invalid) { invalid_ = invalid; }
  bool isNull() const { return keyCode_ < 0 && modifiers_ == 0; }
  bool hasKey() const { return keyCode_ >= 0; }

  // "Cmd+Shift+A": the text form used in reports; empty for the null combination.
  std::string characterSymbol() const;
  // "⇧⌘A": the symbol form used in messages.
  std::string emojiSymbol() const;

  // Same keys; the conflict mark does not count.
  bool isEqual(const VLHotkeyCombo& other) const {
    return modifiers_ == other.modifiers_ && keyCode_ == other.keyCode_;
  }
  bool operator==(const VLHotkeyCombo& other) const { return isEqual(other); }

  nlohmann::json toJSON() const;
  static VLHotkeyCombo fromJSON(const nlohmann::json& value);

 private:
  std::uint64_t modifiers_ = 0;
  int keyCode_ = -1;
  bool invalid_ = false;
};
