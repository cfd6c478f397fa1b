#pragma once

#include <string>

// A user name and password for a server or proxy, and how long to keep it.
enum class NSURLCredentialPersistence { None, ForSession, Permanent };

struct NSURLCredential {
  std::string user;
  std::string password;
  NSURLCredentialPersistence persistence = NSURLCredentialPersistence::ForSession;
};
