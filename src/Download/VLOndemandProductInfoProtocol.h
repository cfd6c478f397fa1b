#pragma once

#include <string>

// One product of a type that has several (speech models, language packs).
class VLOndemandProductInfoProtocol {
 public:
  virtual ~VLOndemandProductInfoProtocol() = default;
  virtual std::string productName() const = 0;
  virtual std::string version() const { return {}; }
  virtual std::string downloadURL() const { return {}; }
  virtual std::string downloadPath() const { return {}; }
};
