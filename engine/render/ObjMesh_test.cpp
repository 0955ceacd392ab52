/*
 * Checks the OBJ reader at two levels: ObjMesh::Parse on text held in memory, for good and bad
 * input, and Resources::Load on a file written into a test world. The bad inputs run as a table,
 * each row with its own mesh and log capture so that no row sees another's result.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/ObjMesh.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

TEST(ObjMesh, ReadsPolygonsCornerFormsAndNegativeIndices) {
  const char* text = "# a unit square made of a quad, then a triangle by relative indices\n"
                     "o Square\nv 0 0 0\nv 0 1 0\nv 1 1 0\nv 1 0 0\nvt 0 0\nvt 1 1\nvn 0 0 -1\n"
                     "f 1/1/1 2//1 3/2/1 4//1\n"
                     "f -4 -3 -2\n";
  Mesh mesh;
  ASSERT_TRUE(ObjMesh::Parse(text, "test", mesh));
  // Nine indices are three triangles: two from the quad and one from the second face.
  EXPECT_EQ(mesh.Triangles().size(), 9u);  // the quad splits in two
  // The quad gives four distinct corners. Indices -4 -3 -2 name positions 1, 2 and 3 again but
  // carry no normal, so they add three more.
  EXPECT_EQ(mesh.Vertices().size(), 7u);   // corners with different attributes stay apart
  EXPECT_EQ(mesh.LocalBounds().Size(), Vector3(1, 1, 0));
  EXPECT_EQ(mesh.Uv()[2], Vector2(1, 1));
}

TEST(ObjMesh, MalformedFilesAreRefusedWithTheLine) {
  struct Row {
    const char* name;
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"no faces", "v 0 0 0\n", "no faces"},
      {"index past the end", "v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3: bad face corner '3'"},
      {"zero index", "v 0 0 0\nf 0 1 1\n", "bad face corner '0'"},
      {"bad number", "v 0 zero 0\n", "line 1: bad number 'zero'"},
      {"short vertex", "v 0 0\n", "expected 3 numbers"},
      {"two corners", "v 0 0 0\nv 1 0 0\nf 1 2\n", "at least three corners"},
      {"normal index past the end", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n", "bad face corner"},
  };
  for (const Row& row : rows) {
    Mesh mesh;
    LogCapture log;
    EXPECT_FALSE(ObjMesh::Parse(row.text, "Meshes/Bad", mesh)) << row.name;
    EXPECT_TRUE(log.Contains(row.error)) << row.name;
    // Some rows hold valid v lines before the error, yet none of them may reach the mesh.
    EXPECT_TRUE(mesh.Vertices().empty()) << row.name;
  }
}

TEST(ObjMesh, LoadsAsAMeshResourceWithComputedNormals) {
  TestWorld world;
  // Without vn lines the normal must come from the winding: (0,1,0) x (1,0,0) = (0,0,-1).
  world.WriteData("resources/Meshes/Tri.obj", "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
  auto mesh = Resources::Load<Mesh>("Meshes/Tri");
  ASSERT_NE(mesh, nullptr);
  // Clockwise seen from -Z: the face looks towards -Z.
  EXPECT_EQ(mesh->Normals()[0], Vector3(0, 0, -1));
}

}  // namespace
