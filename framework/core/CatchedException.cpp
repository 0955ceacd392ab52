/*
 * Turns a caught failure into one message and one cleaned stack text, and writes them to the log.
 * Log wraps an exception it is given, while LogCurrent goes through Current, which rethrows the
 * active exception to learn its type.
 */
#include "framework/core/CatchedException.h"

#include "engine/core/Log.h"

namespace ORBEX {
namespace {

constexpr const char* kPlaceholderLocation = " (at <00000000000000000000000000000000>:0)";

std::string CleanStack(std::string stack) {
  const std::string placeholder = kPlaceholderLocation;
  // The search resumes where text was just erased, so adjacent placeholders are all removed.
  for (std::size_t at = stack.find(placeholder); at != std::string::npos; at = stack.find(placeholder, at))
    stack.erase(at, placeholder.size());
  return stack + "\n^^^";
}

}  // namespace

CatchedException::CatchedException(const std::string& prefix, const std::exception& caught)
    : _innerType(Engine::ShortTypeName(typeid(caught))) {
  _message = prefix + " " + _innerType + " - " + caught.what();
  std::string inner;
  // Only engine exceptions carry a stack here; for others the stack text is just "\n^^^".
  if (auto* engineException = dynamic_cast<const Engine::Exception*>(&caught)) inner = engineException->StackTrace();
  _stackTrace = CleanStack(inner);
}

CatchedException CatchedException::Current(const std::string& prefix) {
  try {
    // With no exception being handled, this rethrow would end the process.
    throw;
  } catch (const std::exception& e) {
    return CatchedException(prefix, e);
  } catch (...) {
    const Engine::CaughtValue caught = Engine::DescribeCaught();
    CatchedException wrapper;
    wrapper._innerType = caught.typeName;
    wrapper._message = prefix + " " + caught.typeName + " - " + caught.message;
    wrapper._stackTrace = CleanStack("");
    return wrapper;
  }
}

void CatchedException::LogCurrent(const std::string& prefix) {
  CatchedException wrapper = Current(prefix);
  Engine::Log::Write(Engine::LogType::Exception, wrapper.what(), wrapper.StackTrace());
}

void CatchedException::Log(const std::string& prefix, const std::exception& caught) {
  CatchedException wrapper(prefix, caught);
  Engine::Log::Write(Engine::LogType::Exception, wrapper.what(), wrapper.StackTrace());
}

}  // namespace ORBEX
