#include "Foundation/NSJSONSerialization.h"

namespace {

// Walks the text without building anything and stops at the first container
// that would be nested too deep, so hostile input costs no memory.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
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
  int depth_ = 0;
};

}  // namespace

std::optional<nlohmann::json> NSJSONSerialization::JSONObjectWithData(std::string_view data, std::string* error) {
  DepthCheck check;
  bool wellFormed = nlohmann::json::sax_parse(data.begin(), data.end(), &check, nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
  if (!wellFormed) {
    if (error) *error = check.error.empty() ? "malformed JSON" : check.error;
    return std::nullopt;
  }
  nlohmann::json value = nlohmann::json::parse(data.begin(), data.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (error) *error = "malformed JSON";
    return std::nullopt;
  }
  return value;
}
