#pragma once

#include <cstddef>
#include <string_view>

// The function field of the module's log lines, "-[Class method]" ("+[...]"
// for a static member), made at compile time from __PRETTY_FUNCTION__ as
// clang and g++ write it: the return type, arguments, qualifiers and
// template arguments go; a lambda names the method it is in (whether that
// one is static, neither compiler says: "-"); a constructor is "init", a
// destructor "dealloc"; a function outside a class is its bare name.
//
// The class part is the one the signature names, unless the class in scope
// declares kVLLogClassName: a template the two processes' copies share
// declares it from its parameter (VLClassName<Self>), so each copy's lines
// carry the copy's name. Only the template itself declares it: a dependent
// base's member is not found by the macros' unqualified look-up.
inline constexpr std::string_view kVLLogClassName{};

namespace vl_log {

inline constexpr std::size_t kMaxFunctionField = 191;

// The field, NUL-terminated for "%s"; what passes the limit is dropped.
struct FunctionField {
  char text[kMaxFunctionField + 1]{};
  std::size_t size = 0;

  constexpr void append(std::string_view part) {
    for (char c : part)
      if (size < kMaxFunctionField) text[size++] = c;
  }
  constexpr std::string_view view() const { return {text, size}; }
  constexpr const char* c_str() const { return text; }
};

namespace detail {

constexpr bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The groups clang writes in parentheses where no parameter list is.
constexpr bool opensUnnamedGroup(std::string_view rest) {
  return rest.starts_with("(anonymous ") || rest.starts_with("(lambda at ") || rest.starts_with("(unnamed ");
}

constexpr std::size_t closingParen(std::string_view text, std::size_t open) {
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return text.size();
}

// The signature without g++'s "[with T = ...]" or clang's "[T = ...]".
constexpr std::string_view withoutTemplateNote(std::string_view text) {
  if (!text.ends_with(']')) return text;
  std::size_t depth = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == ']') ++depth;
    if (text[i] == '[' && --depth == 0) return i > 0 && text[i - 1] == ' ' ? text.substr(0, i - 1) : text;
  }
  return text;
}

// Where the operator's symbol ends: "()", "[]" or a run of symbol characters;
// a conversion ("operator bool") runs to its parameter list.
constexpr std::size_t operatorEnd(std::string_view text, std::size_t after) {
  std::string_view rest = text.substr(after);
  if (rest.starts_with("()") || rest.starts_with("[]")) return after + 2;
  std::size_t i = after;
  if (rest.starts_with(" ")) {  // the converted-to type may hold template arguments
    for (std::size_t angles = 0; i < text.size(); ++i) {
      if (text[i] == '<') ++angles;
      if (text[i] == '>' && angles > 0) --angles;
      if (text[i] == '(' && angles == 0) break;
    }
    return i;
  }
  while (i < text.size() && text[i] != '(' && text[i] != ' ' && !isIdentifierChar(text[i])) ++i;
  return i;
}

// Where the last component of a qualified name starts: after its last "::"
// outside template arguments; 0 for none.
constexpr std::size_t lastComponentAt(std::string_view name) {
  std::size_t depth = 0;
  for (std::size_t j = name.size(); j-- > 1;) {
    if (name[j] == '>') ++depth;
    if (name[j] == '<' && depth > 0) --depth;
    if (depth == 0 && name[j] == ':' && name[j - 1] == ':') return j + 1;
  }
  return 0;
}

struct Parts {
  std::string_view qualifier;  // what precedes the method, "" for none
  std::string_view method;
  bool isStatic = false;
  bool parsed = false;
};

// The enclosing function's qualified name: what precedes its parameter list,
// after the return type. A lambda's own name follows that list and is left.
constexpr Parts splitSignature(std::string_view text) {
  Parts parts;
  std::size_t nameStart = 0, angles = 0, operatorAt = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '(' && angles == 0 && opensUnnamedGroup(text.substr(i))) {
      i = closingParen(text, i);
      continue;
    }
    if (text.substr(i).starts_with("operator") && (i == 0 || !isIdentifierChar(text[i - 1])) &&
        (i + 8 >= text.size() || !isIdentifierChar(text[i + 8])) && angles == 0) {
      operatorAt = i;
      i = operatorEnd(text, i + 8);
      if (i >= text.size() || text[i] != '(') return parts;
      c = '(';
    }
    if (c == '<') ++angles;
    if (c == '>' && angles > 0) --angles;
    if (c == ' ' && angles == 0) nameStart = i + 1;
    if (c == '(' && angles == 0) {
      std::string_view name = text.substr(nameStart, i - nameStart);
      while (!name.empty() && (name.front() == '*' || name.front() == '&')) name.remove_prefix(1);
      parts.isStatic = text.substr(0, nameStart).starts_with("static ");
      std::size_t methodAt = operatorAt != std::string_view::npos && operatorAt >= nameStart
                                 ? name.size() - (i - operatorAt)
                                 : lastComponentAt(name);
      parts.method = name.substr(methodAt);
      parts.qualifier = methodAt >= 2 ? name.substr(0, methodAt - 2) : std::string_view();
      parts.parsed = true;
      return parts;
    }
  }
  return parts;
}

// The last component of a qualifier, without its template arguments; empty
// when that component is a namespace (lower case, or unnamed).
constexpr std::string_view classOf(std::string_view qualifier) {
  std::string_view last = qualifier.substr(lastComponentAt(qualifier));
  if (auto angle = last.find('<'); angle != std::string_view::npos) last = last.substr(0, angle);
  if (last.empty() || !(last.front() >= 'A' && last.front() <= 'Z')) return {};
  return last;
}

}  // namespace detail

// The field for a signature; `className` and `selector`, when given, stand
// for the class and the method the signature names.
constexpr FunctionField methodField(std::string_view prettyFunction, std::string_view className = {},
                                    std::string_view selector = {}) {
  FunctionField field;
  auto parts = detail::splitSignature(detail::withoutTemplateNote(prettyFunction));
  if (!parts.parsed) {
    field.append(prettyFunction);
    return field;
  }
  std::string_view cls = className.empty() ? detail::classOf(parts.qualifier) : className;
  std::string_view method = parts.method;
  if (!method.starts_with("operator"))
    if (auto angle = method.find('<'); angle != std::string_view::npos) method = method.substr(0, angle);
  std::string_view declared = detail::classOf(parts.qualifier);
  if (!declared.empty() && method == declared) method = "init";
  if (method.starts_with("~")) method = "dealloc";
  if (!selector.empty()) method = selector;
  if (cls.empty()) {
    field.append(method);
    return field;
  }
  field.append(parts.isStatic ? "+[" : "-[");
  field.append(cls);
  field.append(" ");
  field.append(method);
  field.append("]");
  return field;
}

// A field made at compile time, kept for the program's life.
template <FunctionField field>
inline constexpr FunctionField kAtCompileTime = field;

}  // namespace vl_log

// The calling method's field ("-[Class method]"), and the same with the
// method's selector as the design writes it ("checkImage:").
#define VL_LOG_FUNCTION (vl_log::kAtCompileTime<vl_log::methodField(__PRETTY_FUNCTION__, kVLLogClassName)>)
#define VL_LOG_SELECTOR(selector) \
  (vl_log::kAtCompileTime<vl_log::methodField(__PRETTY_FUNCTION__, kVLLogClassName, selector)>)
