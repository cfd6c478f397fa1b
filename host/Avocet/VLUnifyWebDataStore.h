#pragma once

#include <string>
#include <utility>

#include "Foundation/NSObject.h"

// One website data store (cookies, caches, local storage) of the kit's
// web views, named by its identity.
class VLUnifyWebDataStore : public NSObject {
 public:
  explicit VLUnifyWebDataStore(std::string identity) : identity_(std::move(identity)) {}
  const std::string& identity() const { return identity_; }

 private:
  std::string identity_;
};
