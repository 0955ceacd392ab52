#pragma once
// ObjMesh: reads the Wavefront OBJ subset the game's mesh assets use (v, vn, vt, and faces
// of three or more corners as v, v/t, v//n or v/t/n, with negative indices counted from the
// end). Other statements (o, g, s, usemtl, mtllib) are ignored. Files are in the game's
// left-handed space already. Mesh resources are .obj files ("Meshes/Rock").
#include <string>
#include <string_view>

#include "engine/render/Mesh.h"

namespace Engine {

class ObjMesh {
 public:
  // Fills the mesh; false, with a logged error naming the source and line, on bad input.
  static bool Parse(std::string_view text, const std::string& source, Mesh& out);
};

}  // namespace Engine
