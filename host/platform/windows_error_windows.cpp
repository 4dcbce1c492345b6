/*
 * Formats a Windows error code with FormatMessageA into short, lower-case text followed by the
 * number.
 */
#include "host/platform/windows_error.h"

#include <windows.h>

#include <cctype>

namespace refhost {

std::string windowsErrorText(unsigned long code) {
  char* buffer = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<char*>(&buffer),
      0, nullptr);
  // If the system gives no text, the result is "error" followed by the code.
  std::string text = length != 0 && buffer != nullptr ? std::string(buffer, length) : "error";
  LocalFree(buffer);
  // Strips the trailing full stop and line break; for example "Access is denied." followed by CR
  // LF ends as "access is denied (5)".
  while (!text.empty() &&
         (std::isspace(static_cast<unsigned char>(text.back())) != 0 || text.back() == '.')) {
    text.pop_back();
  }
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text + " (" + std::to_string(code) + ")";
}

}  // namespace refhost
