/*
 * Loads Wavefront .obj text into a Mesh and registers itself as the resource loader for that
 * ending. Parse reads line by line, collecting positions, normals and uvs, and turns each distinct
 * face corner into one output vertex. Statements other than v, vn, vt and f are skipped. The first
 * malformed line ends the parse with a logged line number, and the output mesh is written only by
 * the final Set.
 */
#include "engine/render/ObjMesh.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

// A hard limit keeps a corrupt or hostile file from exhausting memory.
constexpr std::size_t kMaxVertices = 1u << 20;

// The whole word must be consumed, so "1.5x" fails. std::from_chars also takes no leading plus
// sign.
bool ParseFloat(std::string_view word, float& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// Turns a 1-based .obj index into a 0-based one; negative values count back from the latest entry.
// With count 4, "1" gives 0 and "-1" gives 3, while "0", "5" and "-5" are rejected. An empty word
// succeeds with -1, meaning the corner leaves that part out.
bool ParseIndex(std::string_view word, std::size_t count, int& out) {
  if (word.empty()) {
    out = -1;
    return true;
  }
  long value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value == 0) return false;
  long index = value > 0 ? value - 1 : static_cast<long>(count) + value;
  if (index < 0 || index >= static_cast<long>(count)) return false;
  out = static_cast<int>(index);
  return true;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::shared_ptr<Object> LoadObj(const std::string& file, const std::string& path) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Mesh " + path + ": cannot read " + file);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Names the mesh after the last path part: "Meshes/Rock" gives "Rock". Without a slash, npos + 1
  // wraps to 0 and the whole path is used.
  auto mesh = std::make_shared<Mesh>(path.substr(path.find_last_of('/') + 1));
  if (!ObjMesh::Parse(text.str(), path, *mesh)) return nullptr;
  return mesh;
}

// The constant exists so that the registration runs during static initialisation.
const bool objLoader = [] {
  Resources::RegisterLoader(typeid(Mesh), {".obj"}, LoadObj);
  return true;
}();

}  // namespace

bool ObjMesh::Parse(std::string_view text, const std::string& source, Mesh& out) {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<Vector3> vertices, vertexNormals;
  std::vector<Vector2> vertexUv;
  std::vector<std::uint32_t> triangles;
  // Maps a position, uv and normal triple to its output vertex. The mesh has a single index per
  // corner, so a position used with two different normals must become two vertices.
  std::map<std::tuple<int, int, int>, std::uint32_t> corners;
  bool anyNormal = false;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    Log::Error("Mesh " + source + " line " + std::to_string(lineNumber) + ": " + why);
    return false;
  };

  std::size_t pos = 0;
  // The <= lets the last line through when the text has no final newline; pos then moves past the
  // size and ends the loop.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = Words(line);
    if (words.empty()) continue;
    const std::string_view kind = words[0];
    if (kind == "v" || kind == "vn" || kind == "vt") {
      const std::size_t need = kind == "vt" ? 2 : 3;
      if (words.size() < need + 1) return fail("expected " + std::to_string(need) + " numbers");
      float f[3] = {0, 0, 0};
      for (std::size_t i = 0; i < need; ++i)
        if (!ParseFloat(words[i + 1], f[i])) return fail("bad number '" + std::string(words[i + 1]) + "'");
      if (kind == "v") positions.emplace_back(f[0], f[1], f[2]);
      else if (kind == "vn") normals.emplace_back(f[0], f[1], f[2]);
      else uvs.emplace_back(f[0], f[1]);
      if (positions.size() > kMaxVertices) return fail("more than " + std::to_string(kMaxVertices) + " vertices");
    } else if (kind == "f") {
      if (words.size() < 4) return fail("a face needs at least three corners");
      std::vector<std::uint32_t> face;
      for (std::size_t i = 1; i < words.size(); ++i) {
        std::string_view corner = words[i];
        std::string_view parts[3];
        int count = 0;
        std::size_t start = 0;
        // Splits at slashes: "7/2/5" gives all three parts, "7//5" leaves the uv empty, and "7"
        // leaves both uv and normal empty.
        for (std::size_t c = 0; c <= corner.size() && count < 3; ++c)
          if (c == corner.size() || corner[c] == '/') {
            parts[count++] = corner.substr(start, c - start);
            start = c + 1;
          }
        int v = -1, t = -1, n = -1;
        // The position is mandatory, so an empty first part is refused before ParseIndex could
        // accept it as -1. The counts are those read so far, so a face can only refer to earlier
        // lines.
        if (parts[0].empty() || !ParseIndex(parts[0], positions.size(), v) || !ParseIndex(parts[1], uvs.size(), t) ||
            !ParseIndex(parts[2], normals.size(), n))
          return fail("bad face corner '" + std::string(corner) + "'");
        auto key = std::make_tuple(v, t, n);
        auto found = corners.find(key);
        if (found == corners.end()) {
          // Needs its own limit, because distinct corners can outnumber the positions.
          if (vertices.size() >= kMaxVertices) return fail("too many vertices");
          found = corners.emplace(key, static_cast<std::uint32_t>(vertices.size())).first;
          vertices.push_back(positions[v]);
          vertexUv.push_back(t >= 0 ? uvs[t] : Vector2(0, 0));
          vertexNormals.push_back(n >= 0 ? normals[n] : Vector3(0, 0, 0));
          anyNormal = anyNormal || n >= 0;
        }
        face.push_back(found->second);
      }
      // Splits a polygon into a fan around its first corner: corners 0 1 2 3 give 0 1 2 and 0 2 3.
      // This suits convex faces and keeps their winding.
      for (std::size_t i = 1; i + 1 < face.size(); ++i)
        triangles.insert(triangles.end(), {face[0], face[i], face[i + 1]});
    }
  }
  if (triangles.empty()) {
    lineNumber = 0;
    return fail("no faces");
  }
  // With no normals in any face, the zero placeholders are dropped so that Set computes real ones.
  if (!anyNormal) vertexNormals.clear();
  return out.Set(std::move(vertices), std::move(vertexNormals), std::move(vertexUv), std::move(triangles));
}

}  // namespace Engine
