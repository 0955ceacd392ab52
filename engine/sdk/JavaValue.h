#pragma once
// Values that cross the Java bridge: the argument and result types the plug-ins use.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Sdk {

class JavaObject;
class JavaProxy;

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                               std::vector<std::int64_t>, std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;

// "null", "true", "42", "42L", "\"text\"", "[100, 50]", "<object>", "<proxy Interface>".
std::string DescribeJavaValue(const JavaValue& value);

// An object that a stand-in class returns (the default locale, say).
class JavaObject {
 public:
  virtual ~JavaObject() = default;
  // False when the object has no such method or the arguments do not fit.
  virtual bool Call(const std::string& method, const std::vector<JavaValue>& args, JavaValue& result) = 0;
};

// A C++ object standing for a Java interface implementation: the plug-ins call its methods
// by name, from their own thread.
class JavaProxy {
 public:
  explicit JavaProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  const std::string& InterfaceName() const { return _interfaceName; }
  virtual void Invoke(const std::string& method, const std::vector<JavaValue>& args) = 0;

 private:
  std::string _interfaceName;
};

}  // namespace Engine::Sdk
