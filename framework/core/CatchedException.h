#pragma once
// CatchedException: how the framework reports a failure it caught. Its message is
// prefix + " " + the short type name of the caught failure + " - " + its message; its stack
// text is the caught one without the placeholder locations, followed by "\n^^^". A caught
// value that is no std::exception (`throw 42;`) is reported the same way by its type name.
#include <exception>
#include <string>

namespace ORBEX {

class CatchedException : public std::exception {
 public:
  CatchedException(const std::string& prefix, const std::exception& caught);
  // Only inside a catch block: wraps whatever is being handled.
  static CatchedException Current(const std::string& prefix);
  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& StackTrace() const { return _stackTrace; }
  const std::string& InnerTypeName() const { return _innerType; }

  // Writes the wrapper as one exception entry of the log.
  static void Log(const std::string& prefix, const std::exception& caught);
  // Inside a catch (...) block: logs whatever is being handled as one exception entry.
  static void LogCurrent(const std::string& prefix);

 private:
  CatchedException() = default;
  std::string _message;
  std::string _stackTrace;
  std::string _innerType;
};

}  // namespace ORBEX
