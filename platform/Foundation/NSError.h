#pragma once

#include <memory>
#include <string>

// An error value: domain, code and a description for people. Passed as
// NSErrorPtr; nil (no error) is an empty pointer.
class NSError {
 public:
  NSError(std::string domain, long code, std::string localizedDescription = {})
      : domain_(std::move(domain)), code_(code), localizedDescription_(std::move(localizedDescription)) {}

  static std::shared_ptr<NSError> errorWithDomain(std::string domain, long code,
                                                  std::string localizedDescription = {}) {
    return std::make_shared<NSError>(std::move(domain), code, std::move(localizedDescription));
  }

  const std::string& domain() const { return domain_; }
  long code() const { return code_; }
  const std::string& localizedDescription() const { return localizedDescription_; }

 private:
  std::string domain_;
  long code_;
  std::string localizedDescription_;
};

using NSErrorPtr = std::shared_ptr<NSError>;

// Cocoa's file-system domain and the codes the module tells apart.
inline constexpr const char* NSCocoaErrorDomain = "NSCocoaErrorDomain";
inline constexpr long NSFileNoSuchFileError = 4;
inline constexpr long NSFileWriteNoPermissionError = 513;
inline constexpr long NSFileWriteUnknownError = 512;
inline constexpr long NSFileWriteOutOfSpaceError = 640;
