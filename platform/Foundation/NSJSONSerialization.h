#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The one parser for text that comes from outside the process (bus payloads,
// web-page messages, record texts, seed files). One pass builds the value:
// a container nested deeper than kMaxDepth is refused as soon as it opens,
// and so is anything after the value. Failures come back as values: nothing
// throws.
class NSJSONSerialization {
 public:
  static constexpr int kMaxDepth = 64;

  // The parsed value, or nullopt with a short reason in `error` (when given).
  static std::optional<nlohmann::json> JSONObjectWithData(std::string_view data, std::string* error = nullptr);

  // The same checks for text that must hold an object, whose members are
  // handed over one by one, in order, instead of building it (a repeated key
  // comes again: the last one counts, as in a built object; the object is
  // the first level of nesting). The block reads the member's value, at most
  // once, through what it is handed; a value it leaves is checked and
  // skipped. The key is valid during the call only. NO with a reason when
  // the text is refused ("not an object" for another value); members handed
  // over by then are to be discarded.
  class MemberValue {
   public:
    // The value as text; NO for a value of another kind, which is skipped.
    virtual bool readString(std::string& into) = 0;
    // The value, of whatever kind.
    virtual void read(nlohmann::json& into) = 0;

   protected:
    ~MemberValue() = default;
  };
  using MemberBlock = std::function<void(std::string_view key, MemberValue& value)>;
  static bool readObjectMembers(std::string_view data, const MemberBlock& member, std::string* error = nullptr);
};
