#pragma once

#include <cstdint>
#include <string>

// printf-style formatting, as stringWithFormat: with C format specifiers.
std::string NSStringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// integerValue: leading blanks, optional sign, decimal digits; 0 when none.
std::int64_t NSStringIntegerValue(const std::string& text);
