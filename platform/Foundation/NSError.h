#pragma once

#include <string>

// An error record: a domain, a code and a text for the user. Passed as
// std::shared_ptr<NSError>, nil for no error.
class NSError {
 public:
  NSError(std::string domain, long code, std::string localizedDescription = {})
      : domain_(std::move(domain)), code_(code), localizedDescription_(std::move(localizedDescription)) {}
  const std::string& domain() const { return domain_; }
  long code() const { return code_; }
  const std::string& localizedDescription() const { return localizedDescription_; }

 private:
  std::string domain_;
  long code_;
  std::string localizedDescription_;
};
