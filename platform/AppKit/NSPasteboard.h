#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class NSObject;

using NSPasteboardType = std::string;
inline const NSPasteboardType NSPasteboardTypeString = "public.utf8-plain-text";

// The general pasteboard, for plain strings only. It is shared with other
// applications, so it is locked.
class NSPasteboard {
 public:
  static NSPasteboard& generalPasteboard();

  // Empties the pasteboard; answers the new change count.
  std::int64_t clearContents();
  // Declares the types to come; answers the new change count.
  std::int64_t declareTypes(const std::vector<NSPasteboardType>& types, const NSObject* owner);
  // Stores the text for a declared type; NO for an undeclared one.
  bool setString(const std::string& text, const NSPasteboardType& type);
  std::optional<std::string> stringForType(const NSPasteboardType& type) const;
  std::vector<NSPasteboardType> types() const;
  std::int64_t changeCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<NSPasteboardType> types_;
  std::optional<std::string> string_;
  std::int64_t changeCount_ = 0;
};
