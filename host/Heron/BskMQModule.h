/*
 * A registry of interface pointers by id, read through IBskMQModule and filled through the
 * setters.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "Heron/IBskMQModule.h"

class BskMQModule : public IBskMQModule {
 public:
  void* GetInterface(const std::string& interfaceID) override;

  void setInterface(const std::string& interfaceID, void* interface);
  void removeInterface(const std::string& interfaceID);
  void clear();

 private:
  std::mutex mutex_;
  /* Not owned: removing an entry doesn't delete its object. */
  std::map<std::string, void*> interfaces_;
};
