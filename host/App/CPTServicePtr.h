#pragma once

#include <memory>

// One interface of a main-application service, handed out by number.
class IPTServiceInterface {
 public:
  virtual ~IPTServiceInterface() = default;
};

// A main-application service: answers its interfaces by number, or none.
class IPTService {
 public:
  virtual ~IPTService() = default;
  virtual IPTServiceInterface* QueryInterface(int interfaceNumber) = 0;
};

// Handle of a service of kind T. Empty when the service manager had none;
// an interface of the wrong type answers none.
template <class T>
class CPTServicePtr {
 public:
  CPTServicePtr() = default;
  explicit CPTServicePtr(std::shared_ptr<IPTService> service) : service_(std::move(service)) {}

  bool IsEmpty() const { return !service_; }
  template <class I>
  I* QueryInterface(int interfaceNumber) const {
    if (!service_) return nullptr;
    return dynamic_cast<I*>(service_->QueryInterface(interfaceNumber));
  }

 private:
  std::shared_ptr<IPTService> service_;
};
