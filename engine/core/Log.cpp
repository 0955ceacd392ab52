/*
 * Formats log messages and sends them to stderr, an optional file and a message event. The
 * severity methods turn the caller's source location into one line of stack text, the exception
 * methods build their text from the thrown value, and both end in Write, which does the output.
 * Echo flag, file and event live in one static state. Its mutex guards the flag and the file,
 * while the event has a lock of its own, so handlers run with the output mutex free.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool echo = true;
  std::FILE* file = nullptr;
  LogEvent event;
};

// Built on first use, so logging works even from the constructors of other static objects,
// whatever their order.
LogState& State() {
  static LogState state;
  return state;
}

std::string Where(const std::source_location& where) {
  return fmt::format("  at {} ({}:{})", where.function_name(), where.file_name(), where.line());
}

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "Log";
}

Exception::Exception(const std::string& message, std::source_location where)
    : std::runtime_error(message), _stackTrace(Where(where)) {}

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the buffer must go to free and not delete. On failure
  // the mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = DemangledTypeName(type);
  // Strip template arguments' namespaces only at the top level: keep "Foo<Bar>" readable.
  std::size_t angle = full.find('<');
  std::string head = full.substr(0, angle);
  // Searching only before the first '<' leaves arguments untouched: "Engine::Foo<Game::Bar>" has
  // the head "Engine::Foo" and gives "Foo<Game::Bar>".
  std::size_t colon = head.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Rethrows the exception being handled to find its kind by catch clauses. Outside a catch block
// the bare throw would end the program through std::terminate.
CaughtValue DescribeCaught() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  CaughtValue caught{type ? DemangledTypeName(*type) : "unknown", ""};
  try {
    throw;
  } catch (const std::exception& e) {
    caught.message = e.what();
  } catch (const std::string& text) {
    // Replaces the type name too, as the demangled one spells out the whole basic_string template.
    caught = {"std::string", text};
  } catch (const char* text) {
    caught.message = text ? text : "";
  } catch (...) {
    caught.message = "a thrown value that is not a std::exception";
  }
  return caught;
}

// A null e stands for a thrown value that is no std::exception. It is then read from the exception
// in flight, so the call must come from within the catch block.
void LogHandlerException(const std::exception* e, const char* where) {
  if (e) {
    Log::Exception(*e);
  } else {
    Log::UnknownException(where);
  }
}

LogEvent::Handler LogEvent::Add(Handler handler) {
  std::lock_guard lock(_mutex);
  return _event.Add(std::move(handler));
}
void LogEvent::Remove(const Handler& handler) {
  std::lock_guard lock(_mutex);
  _event.Remove(handler);
}
void LogEvent::Clear() {
  std::lock_guard lock(_mutex);
  _event.Clear();
}
// The lock is held while the handlers run, which makes a Remove on another thread wait for them.
// Being recursive, it still lets a handler add, remove or log on its own thread.
void LogEvent::Invoke(const std::string& text, const std::string& stack, LogType type) {
  std::lock_guard lock(_mutex);
  _event.Invoke(text, stack, type);
}

LogEvent& Log::MessageReceived() { return State().event; }

void Log::Info(std::string_view text, std::source_location where) { Write(LogType::Log, text, Where(where)); }
void Log::Warning(std::string_view text, std::source_location where) { Write(LogType::Warning, text, Where(where)); }
void Log::Error(std::string_view text, std::source_location where) { Write(LogType::Error, text, Where(where)); }
void Log::Assert(std::string_view text, std::source_location where) { Write(LogType::Assert, text, Where(where)); }

void Log::Exception(const std::exception& e) {
  std::string stack;
  if (auto* engineException = dynamic_cast<const Engine::Exception*>(&e)) stack = engineException->StackTrace();
  // typeid on the reference yields the dynamic type, so a caught std::exception& is logged under
  // the class that was really thrown.
  Write(LogType::Exception, fmt::format("{}: {}", ShortTypeName(typeid(e)), e.what()), stack);
}

void Log::UnknownException(std::string_view where) {
  const CaughtValue caught = DescribeCaught();
  Write(LogType::Exception, fmt::format("unknown exception in {}: {}: {}", where, caught.typeName, caught.message), "");
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
  LogState& state = State();
  {
    // Released before the event is raised: this mutex is not recursive, and a handler that logs or
    // calls SetEcho would otherwise lock it twice.
    std::lock_guard lock(state.mutex);
    const char* prefix = type == LogType::Log ? "" : LogTypeName(type);
    // A string_view need not end in a null character, so its length is passed along. Plain
    // messages get no prefix here, while the file tags each line with its type.
    if (state.echo) std::fprintf(stderr, "%s%s%.*s\n", prefix, *prefix ? ": " : "", int(text.size()), text.data());
    if (state.file) {
      std::fprintf(state.file, "[%s] %.*s\n", LogTypeName(type), int(text.size()), text.data());
      // Flushed for each message, so the last lines are not lost in the buffer if the process
      // crashes.
      std::fflush(state.file);
    }
  }
  // A message logged by a handler (or by the event's own exception guard) is printed but
  // not raised again, so a throwing handler cannot recurse.
  thread_local bool raising = false;
  if (raising) return;
  raising = true;
  state.event.Invoke(std::string(text), std::string(stack), type);
  raising = false;
}

void Log::SetEcho(bool toStderr) {
  std::lock_guard lock(State().mutex);
  State().echo = toStderr;
}

// The old file is closed first, so a failed open leaves no log file at all, not the previous one.
bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  if (State().file) std::fclose(State().file);
  State().file = std::fopen(path.c_str(), "a");
  // Printed directly because Log::Error would try to lock the mutex already held here.
  if (!State().file) std::fprintf(stderr, "Error: cannot open log file %s\n", path.c_str());
  return State().file != nullptr;
}

void Log::CloseFile() {
  std::lock_guard lock(State().mutex);
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
}

void Log::ResetHandlers() { State().event.Clear(); }

}  // namespace Engine
