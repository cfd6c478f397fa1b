#pragma once

#include <memory>
#include <string>

// Root of reference-counted objects. Objects live in std::shared_ptr; weak
// references (delegates, back links, blocks holding their owner weakly) are
// std::weak_ptr obtained through weakSelf().
class NSObject : public std::enable_shared_from_this<NSObject> {
 public:
  NSObject();
  NSObject(const NSObject&) = delete;
  NSObject& operator=(const NSObject&) = delete;
  virtual ~NSObject();

  // Objects alive in the process, for leak checks over repeated cycles.
  static long liveObjectCountForTesting();

  // The dynamic class name, demangled ("VLSettingMgr").
  std::string className() const;

  template <class T>
  std::shared_ptr<T> strongSelf(T* self) {
    (void)self;
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  std::weak_ptr<T> weakSelf(T* self) {
    return strongSelf(self);
  }
};

// Demangled name of a type_info, as the runtime would print a class name.
std::string NSStringFromTypeName(const char* mangled);
