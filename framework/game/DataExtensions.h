#pragma once
// DataExtensions: compact JSON of a value with the engine's field serializer. Registered
// components and data assets write their registered fields (Engine::TypeRegistry); data
// structs, numbers, texts, vectors and lists write through Engine::FieldCodec.
//
// Reading back is for values (not scene objects): malformed or mistyped JSON logs an error,
// returns false and leaves the target untouched.
#include <exception>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TypeRegistry.h"

namespace Game::Scripts::Additional::Extensions {

class DataExtensions {
 public:
  template <typename T>
  static std::string ToJson(const T& obj) {
    Engine::Json json;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
      const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(obj);
      if (!info) {
        Engine::Log::Error("ToJson: " + Engine::ShortTypeName(typeid(obj)) + " is not a registered type");
        return "{}";
      }
      json = info->Write(obj);
    } else {
      json = Engine::WriteField(obj);
    }
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  template <typename T>
  requires(!std::is_base_of_v<Engine::Object, T>) static bool ToDeserialized(const std::string& json, T& out) {
    const std::string typeName = Engine::ShortTypeName(typeid(T));
    Engine::Json parsed = Engine::Json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
      Engine::Log::Error("ToDeserialized: the text is not valid JSON for " + typeName);
      return false;
    }
    T value{};
    try {
      Engine::LoadContext context("JSON of " + typeName);
      Engine::ReadField(parsed, value, context);
    } catch (const std::exception& e) {
      Engine::Log::Error("ToDeserialized: JSON does not fit " + typeName + ": " + e.what());
      return false;
    }
    out = std::move(value);
    return true;
  }
};

}  // namespace Game::Scripts::Additional::Extensions
