#include "Foundation/NSObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

std::string NSStringFromTypeName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::string NSObject::className() const { return NSStringFromTypeName(typeid(*this).name()); }
