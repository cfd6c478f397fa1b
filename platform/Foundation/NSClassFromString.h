#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"

// A class looked up by name at run time: a new instance (alloc and init)
// and its shared instance, each empty when the class has none.
struct NSClass {
  std::function<std::shared_ptr<NSObject>()> make;
  std::function<std::shared_ptr<NSObject>()> shareInstance;
};

// The classes of the libraries loaded; nullopt for a name none registered.
std::optional<NSClass> NSClassFromString(const std::string& name);
// A kit registers its classes as it loads, and may take one out (a library
// that is not loaded); registering again replaces.
void NSRegisterClass(const std::string& name, NSClass cls);
void NSUnregisterClass(const std::string& name);
