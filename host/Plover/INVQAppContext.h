#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The host's application context: named values kept in sections.
class INVQAppContext {
 public:
  virtual ~INVQAppContext() = default;
  // 1 when the key holds a value.
  virtual int ExistsItem(const char* section, const char* key) = 0;
  virtual bool GetBoolItem(const char* section, const char* key, bool& value) = 0;
  virtual bool SetBoolItem(const char* section, const char* key, bool value) = 0;
  virtual bool GetInt32Item(const char* section, const char* key, std::int32_t& value) = 0;
  virtual bool GetStringItem(const char* section, const char* key, Bsk::CStringT<char>& value) = 0;
};
