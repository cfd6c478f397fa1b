#include "Foundation/NSPropertyListSerialization.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSString.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

std::string tooDeep() {
  return "nested deeper than " + std::to_string(NSPropertyListSerialization::kMaxDepth) + " levels";
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<nlohmann::json> document(std::string* error) {
    // Values must survive a later JSON dump, which throws on bytes that are not UTF-8.
    if (!NSStringIsValidUTF8(text_)) return failed(error, "not UTF-8 text");
    skipProlog();
    std::string name;
    bool selfClosing = false;
    if (!openTag(name, selfClosing) || name != "plist" || selfClosing) return failed(error, "no plist element");
    auto value = this->value(0);
    if (!value) return failed(error, error_);
    if (!closeTag("plist")) return failed(error, "plist element not closed");
    return value;
  }

 private:
  std::optional<nlohmann::json> failed(std::string* error, const std::string& why) {
    if (error) *error = why.empty() ? "malformed property list" : why;
    return std::nullopt;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  // <?xml ...?>, <!DOCTYPE ...> and comments before the root.
  void skipProlog() {
    for (;;) {
      skipSpace();
      if (text_.compare(pos_, 2, "<?") == 0) {
        skipPast("?>");
      } else if (text_.compare(pos_, 4, "<!--") == 0) {
        skipPast("-->");
      } else if (text_.compare(pos_, 2, "<!") == 0) {
        skipPast(">");
      } else {
        return;
      }
    }
  }

  void skipPast(std::string_view end) {
    auto at = text_.find(end, pos_);
    pos_ = at == std::string_view::npos ? text_.size() : at + end.size();
  }

  void skipComments() {
    for (;;) {
      skipSpace();
      if (text_.compare(pos_, 4, "<!--") != 0) return;
      skipPast("-->");
    }
  }

  bool openTag(std::string& name, bool& selfClosing) {
    skipComments();
    if (pos_ >= text_.size() || text_[pos_] != '<' || text_.compare(pos_, 2, "</") == 0) return false;
    auto end = text_.find('>', pos_);
    if (end == std::string_view::npos) return false;
    std::string_view inside = text_.substr(pos_ + 1, end - pos_ - 1);
    selfClosing = !inside.empty() && inside.back() == '/';
    if (selfClosing) inside.remove_suffix(1);
    auto space = inside.find_first_of(" \t\r\n");
    name = std::string(inside.substr(0, space));
    pos_ = end + 1;
    return !name.empty();
  }

  bool peekClose() {
    skipComments();
    return text_.compare(pos_, 2, "</") == 0;
  }

  bool closeTag(std::string_view name) {
    skipComments();
    std::string expected = "</" + std::string(name);
    if (text_.compare(pos_, expected.size(), expected) != 0) return false;
    pos_ += expected.size();
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '>') return false;
    ++pos_;
    return true;
  }

  // Character data up to the closing tag, entities decoded.
  std::optional<std::string> text(std::string_view name) {
    std::string expected = "</" + std::string(name);
    auto end = text_.find(expected, pos_);
    if (end == std::string_view::npos) return std::nullopt;
    auto raw = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (!closeTag(name)) return std::nullopt;
    auto decoded = decode(raw);
    if (!decoded) error_ = "bad entity or character reference";
    return decoded;
  }

  static std::optional<std::string> decode(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      auto semi = raw.find(';', i);
      if (semi == std::string_view::npos) return std::nullopt;
      auto entity = raw.substr(i + 1, semi - i - 1);
      if (entity == "lt")
        out += '<';
      else if (entity == "gt")
        out += '>';
      else if (entity == "amp")
        out += '&';
      else if (entity == "quot")
        out += '"';
      else if (entity == "apos")
        out += '\'';
      else if (entity.size() > 1 && entity[0] == '#') {
        bool hex = entity[1] == 'x' || entity[1] == 'X';
        std::string digits(entity.substr(hex ? 2 : 1));
        char* end = nullptr;
        unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        // Only a Unicode scalar value: no surrogate, nothing past U+10FFFF.
        if (digits.empty() || *end || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        appendUTF8(out, static_cast<char32_t>(cp));
      } else {
        return std::nullopt;
      }
      i = semi;
    }
    return out;
  }

  static void appendUTF8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::optional<nlohmann::json> value(int depth) {
    if (depth >= NSPropertyListSerialization::kMaxDepth) {
      error_ = tooDeep();
      return std::nullopt;
    }
    std::string name;
    bool selfClosing = false;
    if (!openTag(name, selfClosing)) return std::nullopt;
    if (name == "true" || name == "false") {
      if (!selfClosing && !closeTag(name)) return std::nullopt;
      return nlohmann::json(name == "true");
    }
    if (name == "dict") {
      auto object = nlohmann::json::object();
      if (selfClosing) return object;
      while (!peekClose()) {
        std::string keyTag;
        bool keyEmpty = false;
        if (!openTag(keyTag, keyEmpty) || keyTag != "key") return std::nullopt;
        std::optional<std::string> key = keyEmpty ? std::string() : text("key");
        if (!key) return std::nullopt;
        auto item = value(depth + 1);
        if (!item) return std::nullopt;
        object[*key] = std::move(*item);
      }
      if (!closeTag("dict")) return std::nullopt;
      return object;
    }
    if (name == "array") {
      auto array = nlohmann::json::array();
      if (selfClosing) return array;
      while (!peekClose()) {
        auto item = value(depth + 1);
        if (!item) return std::nullopt;
        array.push_back(std::move(*item));
      }
      if (!closeTag("array")) return std::nullopt;
      return array;
    }
    if (name == "string" || name == "date" || name == "data" || name == "integer" || name == "real") {
      std::optional<std::string> content = selfClosing ? std::string() : text(name);
      if (!content) return std::nullopt;
      if (name == "integer") return number(*content, false);
      if (name == "real") return number(*content, true);
      if (name == "data") {
        std::string compact;
        for (char c : *content)
          if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
        return nlohmann::json(compact);
      }
      return nlohmann::json(*content);
    }
    error_ = "unknown element <" + name + ">";
    return std::nullopt;
  }

  // Decimal only, as JSON has it: no nan, inf or hexadecimal reals, nothing
  // out of range (a real that overflows, an integer outside 64 bits signed).
  std::optional<nlohmann::json> number(const std::string& content, bool real) {
    std::string trimmed = content;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
    std::size_t start = 0;
    while (start < trimmed.size() && std::isspace(static_cast<unsigned char>(trimmed[start]))) ++start;
    trimmed = trimmed.substr(start);
    if (trimmed.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    if (real) {
      if (trimmed.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        error_ = "not a decimal real";
        return std::nullopt;
      }
      double v = std::strtod(trimmed.c_str(), &end);
      if (*end) return std::nullopt;
      if (std::isinf(v)) {
        error_ = "real out of range";
        return std::nullopt;
      }
      return nlohmann::json(v);
    }
    long long v = std::strtoll(trimmed.c_str(), &end, 10);
    if (*end) return std::nullopt;
    if (errno == ERANGE) {
      error_ = "integer out of range";
      return std::nullopt;
    }
    return nlohmann::json(v);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Whatever the reader would refuse is refused here, so a written list reads back.
bool write(std::ostringstream& out, const nlohmann::json& value, int depth, std::string& error) {
  if (depth >= NSPropertyListSerialization::kMaxDepth) {
    error = tooDeep();
    return false;
  }
  std::string pad(static_cast<std::size_t>(depth), '\t');
  if (value.is_object()) {
    out << pad << "<dict>\n";
    for (const auto& [key, item] : value.items()) {
      if (!NSStringIsValidUTF8(key)) {
        error = "key not UTF-8 text";
        return false;
      }
      out << pad << "\t<key>" << escape(key) << "</key>\n";
      if (!write(out, item, depth + 1, error)) return false;
    }
    out << pad << "</dict>\n";
  } else if (value.is_array()) {
    out << pad << "<array>\n";
    for (const auto& item : value)
      if (!write(out, item, depth + 1, error)) return false;
    out << pad << "</array>\n";
  } else if (value.is_boolean()) {
    out << pad << (value.get<bool>() ? "<true/>" : "<false/>") << "\n";
  } else if (value.is_number_unsigned() &&
             value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    error = "integer out of range";
    return false;
  } else if (value.is_number_integer()) {
    out << pad << "<integer>" << value.dump() << "</integer>\n";
  } else if (value.is_number()) {
    if (!std::isfinite(value.get<double>())) {
      error = "real not finite";
      return false;
    }
    out << pad << "<real>" << value.dump() << "</real>\n";
  } else if (value.is_string()) {
    if (!NSStringIsValidUTF8(value.get_ref<const std::string&>())) {
      error = "string not UTF-8 text";
      return false;
    }
    out << pad << "<string>" << escape(value.get<std::string>()) << "</string>\n";
  } else {
    out << pad << "<string></string>\n";
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> NSPropertyListSerialization::propertyListWithData(std::string_view data,
                                                                                std::string* error) {
  return Reader(data).document(error);
}

std::optional<std::string> NSPropertyListSerialization::dataWithPropertyList(const nlohmann::json& value,
                                                                             std::string* error) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
  std::string why;
  if (!write(out, value, 0, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  out << "</plist>\n";
  return out.str();
}

std::optional<nlohmann::json> NSPropertyListSerialization::propertyListWithContentsOfFile(
    const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(size, '\0');
  in.read(data.data(), static_cast<std::streamsize>(size));
  if (!in) return std::nullopt;
  return propertyListWithData(data);
}

bool NSPropertyListSerialization::writePropertyListToFile(const nlohmann::json& value,
                                                          const std::filesystem::path& path) {
  auto data = dataWithPropertyList(value);
  return data && NSFileManager::defaultManager().writeAtomically(path, *data);
}
