#pragma once
// How field values are written in data files, by C++ type:
//   bool, numbers, text          JSON booleans, numbers, strings
//   enumerations                 the member name when the enum has an EnumNames table, else a number
//   Vector2/3/4, Vector2Int/3Int [x, y, ...] or {"x": .., "y": ..}
//   Quaternion                   [x, y, z] Euler degrees, or [x, y, z, w]
//   Color                        [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA"
//   Rect                         [x, y, width, height]
//   std::vector<T>               an array;  std::map<std::string, T>: an object
//   std::optional<T>             null for none, else the value's own form
//   Ref<GameObject / Transform / component / interface>
//                                the path of an object in the same file, "" or null for none;
//                                "Path#TypeName" picks a component by its registered type name
//   std::shared_ptr<Asset>       a resource path, loaded with Resources::Load
//   plain structs                fields registered with StructFields<T>::Register
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/LoadContext.h"

namespace Engine {

using Json = nlohmann::ordered_json;

template <typename T>
struct FieldCodec;  // specialised below; a missing one is a compile error naming the type

template <typename T>
void ReadField(const Json& value, T& out, LoadContext& ctx) {
  FieldCodec<T>::Read(value, out, ctx);
}

template <typename T>
concept FieldCodecWritable = requires(const T& v) {
  { FieldCodec<T>::Write(v) } -> std::convertible_to<Json>;
};

template <typename T>
Json WriteField(const T& value) {
  return FieldCodec<T>::Write(value);
}

// Resolves a reference path to an object of the file being loaded (see LoadContext).
Object* ResolveReference(const std::string& path, const std::type_info& wanted,
                         const std::function<Object*(GameObject*)>& pick, LoadContext& ctx);
// Loads an asset by resource path for an asset field (see Resources.h).
std::shared_ptr<Object> LoadAssetForField(const std::string& path, const std::type_info& type,
                                          const std::function<bool(const Object&)>& accepts, LoadContext& ctx);
std::string AssetPathOf(const Object* asset);
bool ParseColorText(const std::string& text, Color& out);

template <>
struct FieldCodec<bool> {
  static void Read(const Json& v, bool& out, LoadContext& ctx) {
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number()) out = v.get<double>() != 0;
    else ctx.Warn("expected a boolean");
  }
  static Json Write(bool v) { return v; }
};

// A JSON number as T; false when T cannot hold it (a float cast to an integer out of its range
// is undefined, and a wrapped integer would be a different value).
template <typename T>
bool NumberAs(const Json& v, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    out = v.get<T>();
    return true;
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // NaN fails both comparisons; max + 1 is exact in a double for every integer type.
    if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
          d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
      return false;
    out = static_cast<T>(d);
    return true;
  } else if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (!std::in_range<T>(u)) return false;
    out = static_cast<T>(u);
    return true;
  } else {
    const auto i = v.get<std::int64_t>();
    if (!std::in_range<T>(i)) return false;
    out = static_cast<T>(i);
    return true;
  }
}

template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static void Read(const Json& v, T& out, LoadContext& ctx) {
    if (v.is_number()) {
      if (!NumberAs(v, out)) ctx.Warn("number out of range: " + v.dump());
    } else if (v.is_boolean()) out = static_cast<T>(v.get<bool>() ? 1 : 0);
    else ctx.Warn("expected a number");
  }
  static Json Write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& v, std::string& out, LoadContext& ctx) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_null()) out.clear();
    else ctx.Warn("expected a text");
  }
  static Json Write(const std::string& v) { return v; }
};

template <typename E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(const Json& v, E& out, LoadContext& ctx) {
    if (v.is_number_integer()) {
      out = static_cast<E>(v.get<long long>());
    } else if (v.is_string()) {
      if (!EnumNames<E>::TryParse(v.get<std::string>(), out))
        ctx.Warn("unknown enum member '" + v.get<std::string>() + "'");
    } else {
      ctx.Warn("expected an enum member name or number");
    }
  }
  static Json Write(E v) {
    if (EnumNames<E>::IsRegistered()) return EnumNames<E>::Name(v);
    return static_cast<long long>(v);
  }
};

template <int N, typename S, glm::qualifier Q>
struct FieldCodec<glm::vec<N, S, Q>> {
  using V = glm::vec<N, S, Q>;
  static void Read(const Json& v, V& out, LoadContext& ctx) {
    static const char* names[] = {"x", "y", "z", "w"};
    if (v.is_array() && static_cast<int>(v.size()) >= N) {
      for (int i = 0; i < N; ++i) ReadField(v[static_cast<std::size_t>(i)], out[i], ctx);
    } else if (v.is_object()) {
      for (int i = 0; i < N; ++i)
        if (v.contains(names[i])) ReadField(v[names[i]], out[i], ctx);
    } else {
      ctx.Warn("expected an array of " + std::to_string(N) + " numbers");
    }
  }
  static Json Write(const V& value) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(value[i]);
    return a;
  }
};

template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& v, Quaternion& out, LoadContext& ctx);
  static Json Write(const Quaternion& q);
};

template <>
struct FieldCodec<Color> {
  static void Read(const Json& v, Color& out, LoadContext& ctx);
  static Json Write(const Color& c);
};

template <>
struct FieldCodec<Rect> {
  static void Read(const Json& v, Rect& out, LoadContext& ctx);
  static Json Write(const Rect& r);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.is_array()) {
      ctx.Warn("expected an array");
      return;
    }
    out.clear();
    out.resize(v.size());
    // Elements may be references resolved later: the vector must not reallocate meanwhile.
    for (std::size_t i = 0; i < v.size(); ++i) ReadField(v[i], out[i], ctx);
  }
  static Json Write(const std::vector<T>& value) requires FieldCodecWritable<T> {
    Json a = Json::array();
    for (const auto& e : value) a.push_back(WriteField(e));
    return a;
  }
};

template <typename T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const Json& v, std::map<std::string, T>& out, LoadContext& ctx) {
    if (!v.is_object()) {
      ctx.Warn("expected an object");
      return;
    }
    out.clear();
    for (auto it = v.begin(); it != v.end(); ++it) ReadField(it.value(), out[it.key()], ctx);
  }
  static Json Write(const std::map<std::string, T>& value) requires FieldCodecWritable<T> {
    Json o = Json::object();
    for (const auto& [k, e] : value) o[k] = WriteField(e);
    return o;
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  // A rejected value leaves the field as it was, set or not.
  static void Read(const Json& v, std::optional<T>& out, LoadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    T value = out.value_or(T{});
    const int warnings = ctx.WarningCount();
    ReadField(v, value, ctx);
    if (ctx.WarningCount() == warnings) out = std::move(value);
  }
  static Json Write(const std::optional<T>& value) requires FieldCodecWritable<T> {
    if (!value) return nullptr;
    return WriteField(*value);
  }
};

template <typename T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& v, Ref<T>& out, LoadContext& ctx) {
    out.Reset();
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
    if (!v.is_string()) {
      ctx.Warn("expected an object path");
      return;
    }
    std::string path = v.get<std::string>();
    Ref<T>* target = &out;
    std::string object = ctx.CurrentObject();
    ctx.Defer([target, path, object, &ctx] {
      ctx.SetCurrentObject(object);
      Object* found = ResolveReference(
          path, typeid(T),
          [](GameObject* go) -> Object* {
            if constexpr (std::is_same_v<T, GameObject>) return go;
            else if constexpr (std::is_same_v<T, Transform>) return go->GetTransform();
            else {
              T* c = go->GetComponent<T>();
              return c ? dynamic_cast<Object*>(c) : nullptr;
            }
          },
          ctx);
      // "Path#TypeName" may name a component of another type than the field's.
      T* typed = found ? dynamic_cast<T*>(found) : nullptr;
      if (found && !typed) ctx.Warn("'" + path + "' is not a " + ShortTypeName(typeid(T)));
      *target = Ref<T>(typed);
    });
  }
};

template <typename T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const Json& v, std::shared_ptr<T>& out, LoadContext& ctx) {
    out.reset();
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
    if (!v.is_string()) {
      ctx.Warn("expected a resource path");
      return;
    }
    out = std::dynamic_pointer_cast<T>(LoadAssetForField(
        v.get<std::string>(), typeid(T), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }, ctx));
  }
  static Json Write(const std::shared_ptr<T>& v) {
    if (!v) return nullptr;
    return AssetPathOf(v.get());
  }
};

// Plain structs stored inside fields (list entries of data assets and the like).
template <typename S>
class StructFields {
 public:
  template <typename F>
  static bool Add(std::string name, F S::*member) {
    Entry e;
    e.name = std::move(name);
    e.read = [member](S& s, const Json& v, LoadContext& ctx) { ReadField(v, s.*member, ctx); };
    if constexpr (FieldCodecWritable<F>) e.write = [member](const S& s) { return WriteField(s.*member); };
    Table().push_back(std::move(e));
    return true;
  }
  static bool IsRegistered() { return !Table().empty(); }
  static void Read(const Json& v, S& out, LoadContext& ctx) {
    if (!v.is_object()) {
      ctx.Warn("expected an object");
      return;
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
      bool known = false;
      for (const auto& e : Table())
        if (e.name == it.key()) {
          e.read(out, it.value(), ctx);
          known = true;
        }
      if (!known) ctx.Warn("unknown field '" + it.key() + "'");
    }
  }
  static Json Write(const S& s) {
    Json o = Json::object();
    for (const auto& e : Table())
      if (e.write) o[e.name] = e.write(s);
    return o;
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(S&, const Json&, LoadContext&)> read;
    std::function<Json(const S&)> write;
  };
  static std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
  }
};

template <typename S>
requires(std::is_class_v<S>&& requires { typename S::IsDataStruct; }) struct FieldCodec<S> {
  static void Read(const Json& v, S& out, LoadContext& ctx) { StructFields<S>::Read(v, out, ctx); }
  static Json Write(const S& s) { return StructFields<S>::Write(s); }
};

// Copying a field from one live object to its clone: values are copied; references are
// passed through `remap`, which maps objects of the copied hierarchy to their copies.
using ReferenceRemap = std::function<Object*(Object*)>;

template <typename T>
struct FieldCopy {
  static void Copy(T& dst, const T& src, const ReferenceRemap&) {
    if constexpr (std::is_copy_assignable_v<T>) dst = src;
  }
};

template <typename T>
struct FieldCopy<Ref<T>> {
  static void Copy(Ref<T>& dst, const Ref<T>& src, const ReferenceRemap& remap) {
    T* p = src.Get();
    if (!p) {
      dst.Reset();
      return;
    }
    Object* mapped = remap(dynamic_cast<Object*>(p));
    if constexpr (std::is_base_of_v<Object, T>) {
      dst = Ref<T>(static_cast<T*>(mapped));
    } else {
      dst = Ref<T>(dynamic_cast<T*>(mapped));
    }
  }
};

template <typename T>
struct FieldCopy<std::vector<T>> {
  static void Copy(std::vector<T>& dst, const std::vector<T>& src, const ReferenceRemap& remap) {
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) FieldCopy<T>::Copy(dst[i], src[i], remap);
  }
};

}  // namespace Engine
