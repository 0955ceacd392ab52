#pragma once
// CatchedException: how the framework reports a failure it caught. Its message is
// prefix + " " + the short type name of the caught failure + " - " + its message; its stack
// text is the caught one without the placeholder locations, followed by "\n^^^".
#include <exception>
#include <string>

namespace ORBEX {

class CatchedException : public std::exception {
 public:
  CatchedException(const std::string& prefix, const std::exception& caught);
  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& StackTrace() const { return _stackTrace; }
  const std::string& InnerTypeName() const { return _innerType; }

  // Writes the wrapper as one exception entry of the log.
  static void Log(const std::string& prefix, const std::exception& caught);

 private:
  std::string _message;
  std::string _stackTrace;
  std::string _innerType;
};

}  // namespace ORBEX
