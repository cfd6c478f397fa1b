#include "Foundation/NSJSONSerialization.h"

#include <cstring>

namespace {

using json = nlohmann::json;

// Builds the value as the library's own parser does, but refuses a container
// nested too deep as soon as it opens, so hostile input is parsed once and
// costs no more than the limit allows.
class DepthLimitedBuilder {
 public:
  explicit DepthLimitedBuilder(json& root) : dom_(root, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) { return dom_.number_float(value, text); }
  bool string(json::string_t& value) { return dom_.string(value); }
  bool binary(json::binary_t& value) { return dom_.binary(value); }
  bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
  bool key(json::string_t& value) { return dom_.key(value); }
  bool end_object() { return leave() && dom_.end_object(); }
  bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
  bool end_array() { return leave() && dom_.end_array(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    error = "malformed JSON at byte " + std::to_string(position);
    return false;
  }

  std::string error;

 private:
  bool enter() {
    if (++depth_ > NSJSONSerialization::kMaxDepth) {
      error = "nested deeper than " + std::to_string(NSJSONSerialization::kMaxDepth) + " levels";
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int depth_ = 0;
};

}  // namespace

std::optional<nlohmann::json> NSJSONSerialization::JSONObjectWithData(std::string_view data, std::string* error) {
  // The library's reader takes a NUL byte for the end of the input, so text
  // after one would go unseen; JSON text never holds a raw NUL.
  if (const void* nul = data.empty() ? nullptr : std::memchr(data.data(), '\0', data.size())) {
    if (error)
      *error = "malformed JSON: NUL byte at " + std::to_string(static_cast<const char*>(nul) - data.data());
    return std::nullopt;
  }
  json value;
  DepthLimitedBuilder builder(value);
  bool parsed = json::sax_parse(data.begin(), data.end(), &builder, json::input_format_t::json, /*strict=*/true,
                                /*ignore_comments=*/false);
  if (!parsed) {
    if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
    return std::nullopt;
  }
  return value;
}
