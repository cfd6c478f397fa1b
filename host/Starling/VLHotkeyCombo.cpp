#include "Starling/VLHotkeyCombo.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Starling/VLHotkeyConfiguration.h"

namespace {
struct KeyName {
  int code;
  const char* text;    // as typed and reported
  const char* symbol;  // as shown in messages
};

// Virtual key codes of the keys the client's shortcuts use.
const KeyName kKeys[] = {
    {0, "A", "A"},       {11, "B", "B"},      {8, "C", "C"},          {2, "D", "D"},       {14, "E", "E"},
    {3, "F", "F"},       {5, "G", "G"},       {4, "H", "H"},          {34, "I", "I"},      {38, "J", "J"},
    {40, "K", "K"},      {37, "L", "L"},      {46, "M", "M"},         {45, "N", "N"},      {31, "O", "O"},
    {35, "P", "P"},      {12, "Q", "Q"},      {15, "R", "R"},         {1, "S", "S"},       {17, "T", "T"},
    {32, "U", "U"},      {9, "V", "V"},       {13, "W", "W"},         {7, "X", "X"},       {16, "Y", "Y"},
    {6, "Z", "Z"},       {29, "0", "0"},      {18, "1", "1"},         {19, "2", "2"},      {20, "3", "3"},
    {21, "4", "4"},      {23, "5", "5"},      {22, "6", "6"},         {26, "7", "7"},      {28, "8", "8"},
    {25, "9", "9"},      {24, "=", "="},      {27, "-", "-"},         {33, "[", "["},      {30, "]", "]"},
    {42, "\\", "\\"},    {41, ";", ";"},      {39, "'", "'"},         {43, ",", ","},      {47, ".", "."},
    {44, "/", "/"},      {50, "`", "`"},      {49, "Space", "Space"}, {36, "Return", "↩"}, {48, "Tab", "⇥"},
    {51, "Delete", "⌫"}, {53, "Esc", "⎋"},    {123, "Left", "←"},     {124, "Right", "→"}, {125, "Down", "↓"},
    {126, "Up", "↑"},    {122, "F1", "F1"},   {120, "F2", "F2"},      {99, "F3", "F3"},    {118, "F4", "F4"},
    {96, "F5", "F5"},    {97, "F6", "F6"},    {98, "F7", "F7"},       {100, "F8", "F8"},   {101, "F9", "F9"},
    {109, "F10", "F10"}, {103, "F11", "F11"}, {111, "F12", "F12"},
};

struct ModifierName {
  std::uint64_t bit;
  const char* text;
  const char* symbol;
};
// In the platform's display order.
const ModifierName kModifiers[] = {
    {VLHotkeyModifierFunction, "Fn", "fn"}, {VLHotkeyModifierControl, "Ctrl", "⌃"},
    {VLHotkeyModifierOption, "Opt", "⌥"},   {VLHotkeyModifierShift, "Shift", "⇧"},
    {VLHotkeyModifierCommand, "Cmd", "⌘"},
};

const KeyName* keyByCode(int code) {
  for (const auto& key : kKeys)
    if (key.code == code) return &key;
  return nullptr;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string keyText(int code, bool symbol) {
  if (code < 0) return {};
  if (auto* key = keyByCode(code)) return symbol ? key->symbol : key->text;
  return "#" + std::to_string(code);
}
}  // namespace

VLHotkeyCombo VLHotkeyCombo::hotkeyCombo(const std::string& identifier, bool global) {
  return VLHotkeyConfiguration::comboForHotkey(identifier, global);
}

std::optional<VLHotkeyCombo> VLHotkeyCombo::comboWithString(const std::string& text) {
  static const std::map<std::string, std::uint64_t> modifiers = {
      {"cmd", VLHotkeyModifierCommand},   {"command", VLHotkeyModifierCommand}, {"shift", VLHotkeyModifierShift},
      {"ctrl", VLHotkeyModifierControl},  {"control", VLHotkeyModifierControl}, {"opt", VLHotkeyModifierOption},
      {"option", VLHotkeyModifierOption}, {"alt", VLHotkeyModifierOption},      {"fn", VLHotkeyModifierFunction}};
  if (text.empty()) return std::nullopt;
  std::uint64_t bits = 0;
  int code = -1;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t plus = text.find('+', start);
    // A trailing "+" after a separator is the key itself ("cmd++").
    if (plus == start && plus + 1 == text.size()) plus = std::string::npos;
    std::string part = lower(text.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
    if (part.empty()) return std::nullopt;
    if (auto it = modifiers.find(part); it != modifiers.end()) {
      bits |= it->second;
    } else {
      if (plus != std::string::npos || code >= 0) return std::nullopt;
      for (const auto& key : kKeys)
        if (lower(key.text) == part) code = key.code;
      if (code < 0) return std::nullopt;
    }
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  // Modifiers alone read as a combination without a key.
  // Arrow keys arrive with the function bit, as AppKit sends them.
  if (code >= 123 && code <= 126) bits |= VLHotkeyModifierFunction;
  return VLHotkeyCombo(bits, code);
}

std::string VLHotkeyCombo::characterSymbol() const {
  std::string out;
  for (const auto& m : kModifiers)
    if (modifiers_ & m.bit) {
      // The arrows' function bit is the platform's, not the user's.
      if (m.bit == VLHotkeyModifierFunction && keyCode_ >= 123 && keyCode_ <= 126) continue;
      out += std::string(m.text) + "+";
    }
  out += keyText(keyCode_, false);
  if (!out.empty() && out.back() == '+') out.pop_back();
  return out;
}

std::string VLHotkeyCombo::emojiSymbol() const {
  std::string out;
  for (const auto& m : kModifiers)
    if (modifiers_ & m.bit) {
      if (m.bit == VLHotkeyModifierFunction && keyCode_ >= 123 && keyCode_ <= 126) continue;
      out += m.symbol;
    }
  return out + keyText(keyCode_, true);
}

nlohmann::json VLHotkeyCombo::toJSON() const {
  return {{"modifiers", modifiers_}, {"keyCode", keyCode_}, {"invalid", invalid_}};
}

VLHotkeyCombo VLHotkeyCombo::fromJSON(const nlohmann::json& value) {
  if (!value.is_object()) return {};
  VLHotkeyCombo combo;
  if (auto it = value.find("modifiers"); it != value.end() && it->is_number_unsigned())
    combo.modifiers_ = it->get<std::uint64_t>() & effectiveModifierFlags;
  if (auto it = value.find("keyCode"); it != value.end() && it->is_number_integer()) {
    auto code = it->get<std::int64_t>();
    combo.keyCode_ = code >= 0 && code <= 0xFFFF ? static_cast<int>(code) : -1;
  }
  if (auto it = value.find("invalid"); it != value.end() && it->is_boolean()) combo.invalid_ = it->get<bool>();
  return combo;
}
