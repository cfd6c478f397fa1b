#pragma once

#include <string>

// The host's language as its web pages are told it ("en-US" unless set).
std::string VQLanguageForCookie();
void VQSetLanguageForCookieForTesting(std::string language);
