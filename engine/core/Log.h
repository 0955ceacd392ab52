#pragma once
// The engine log: information, warnings, errors and exceptions. Every message goes to the
// log-message event (tests capture it there), to stderr unless echo is off, and to the log
// file when one is open. Safe to call from any thread; the event is raised on the calling
// thread, so handlers that touch scene state must post to the main thread.
#include <exception>
#include <mutex>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Event.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* LogTypeName(LogType type);

// An engine-side exception that remembers where it was thrown, as its stack text.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, std::source_location where = std::source_location::current());
  const std::string& StackTrace() const { return _stackTrace; }

 private:
  std::string _stackTrace;
};

// The demangled type name ("Game::Scripts::Foo"), and the same without namespaces ("Foo").
std::string DemangledTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// What a catch block caught, for code that runs handlers it does not own and so must also
// catch values that are not std::exceptions (`throw 42;`, a thrown std::string). Only inside
// a catch block: the type is the one being handled; the message is what() of an exception,
// the text of a thrown std::string or C string, else a note that it is no std::exception.
struct CaughtValue {
  std::string typeName;
  std::string message;
};
CaughtValue DescribeCaught();

// The log-message event: any thread may log, so adding, removing and raising handlers are
// serialised. Once Remove returns, the handler is not running and is never called again.
class LogEvent {
 public:
  using Handler = Delegate<void(const std::string&, const std::string&, LogType)>;
  Handler Add(Handler handler);
  void Remove(const Handler& handler);
  void Clear();
  void Invoke(const std::string& text, const std::string& stack, LogType type);

 private:
  std::recursive_mutex _mutex;
  Event<const std::string&, const std::string&, LogType> _event;
};

class Log {
 public:
  // text, stack text, type
  static LogEvent& MessageReceived();

  static void Info(std::string_view text, std::source_location where = std::source_location::current());
  static void Warning(std::string_view text, std::source_location where = std::source_location::current());
  static void Error(std::string_view text, std::source_location where = std::source_location::current());
  static void Assert(std::string_view text, std::source_location where = std::source_location::current());
  // Text "<Type>: <message>"; the stack is the exception's own when it has one.
  static void Exception(const std::exception& e);
  // Inside a catch (...) block: one exception entry "unknown exception in <where>: <type>:
  // <message>", where names what threw (the hook, event or action).
  static void UnknownException(std::string_view where);
  static void Write(LogType type, std::string_view text, std::string_view stack);

  static void SetEcho(bool toStderr);
  static bool OpenFile(const std::string& path);  // appends; false (and a stderr line) on failure
  static void CloseFile();
  // Clears the event's handlers: run when a runtime is torn down.
  static void ResetHandlers();
};

}  // namespace Engine
