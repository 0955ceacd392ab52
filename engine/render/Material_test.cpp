/*
 * Exercises materials through the resource loader and through mesh renderers. Each test creates a
 * TestWorld first, writes its JSON into it, then loads by resource path. Together the tests pin
 * down the sharing rules: loading twice gives one object, GetMaterial() gives a renderer its own
 * copy, and a property block changes what is drawn without making a copy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

const char kRedMaterial[] = R"({"type": "Material", "shader": "lit",
  "colors": {"_Color": [1, 0, 0]}, "floats": {"_Radius": 2.5}, "keywords": ["_EMISSION"]})";

TEST(Material, LoadsAsASharedDataAssetWithItsProperties) {
  TestWorld world;
  world.WriteData("resources/Materials/Red.json", kRedMaterial);
  world.WriteData("resources/Materials/Glass.json", R"({"type": "Material", "shader": "transparent"})");
  // The resource path leaves out the "resources/" folder and the ".json" ending.
  auto red = Resources::Load<Material>("Materials/Red");
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Shader(), "lit");
  EXPECT_EQ(red->MainColor(), Color::Red());
  EXPECT_FLOAT_EQ(red->GetFloat("_Radius"), 2.5f);
  EXPECT_TRUE(red->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(red->GetRenderQueue(), RenderQueue::Geometry);
  // Compares pointers, not contents: a second load must return the same object.
  EXPECT_EQ(Resources::Load<Material>("Materials/Red"), red);
  auto glass = Resources::Load<Material>("Materials/Glass");
  ASSERT_NE(glass, nullptr);
  // The data sets no queue, so the shader's default of 3000 makes it transparent.
  EXPECT_TRUE(glass->IsTransparent());
}

TEST(Material, BadShaderAndMissingPropertiesAreReported) {
  TestWorld world;
  world.WriteData("resources/Materials/Odd.json", R"({"type": "Material", "shader": "toon"})");
  // The capture has to start before the load, since the unknown shader is reported while the data
  // is being read.
  LogCapture log;
  auto odd = Resources::Load<Material>("Materials/Odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->Shader(), "lit");
  EXPECT_TRUE(log.Contains("unknown shader 'toon'"));
  EXPECT_EQ(odd->GetColor("_Tint"), Color::Black());
  EXPECT_TRUE(log.Contains("has no property _Tint"));
  // A missing main colour reads as white, unlike the black that GetColor gives for a missing name.
  EXPECT_EQ(odd->MainColor(), Color::White());
}

TEST(Material, InstanceCopiesLeaveTheSharedMaterialAlone) {
  TestWorld world;
  world.WriteData("resources/Materials/Red.json", kRedMaterial);
  auto shared = Resources::Load<Material>("Materials/Red");
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  auto own = a->GetMaterial();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->GetMaterial(), own);  // made once
  EXPECT_EQ(own->Name(), "Red (Instance)");
  own->SetMainColor(Color::Blue());
  EXPECT_EQ(shared->MainColor(), Color::Red());
  EXPECT_EQ(b->SharedMaterial(), shared);
  EXPECT_TRUE(own->IsKeywordEnabled("_EMISSION"));  // copies carry keywords and values
  EXPECT_FLOAT_EQ(own->GetFloat("_Radius"), 2.5f);

  // Changing the shared material is seen by every renderer that has no copy.
  shared->SetMainColor(Color::Green());
  // Renderer b still points at the shared object itself, so it sees the change.
  EXPECT_EQ(b->SharedMaterial()->MainColor(), Color::Green());
  // Once GetMaterial() has made a copy, SharedMaterial() on that renderer returns the copy, which
  // stays blue.
  EXPECT_EQ(a->SharedMaterial()->MainColor(), Color::Blue());
  // A new shared material replaces the copy.
  a->SetSharedMaterial(shared);
  // After the reset, GetMaterial() makes a fresh copy, so it still differs from the shared
  // material.
  EXPECT_NE(a->GetMaterial(), shared);
}

TEST(Material, PropertyBlocksOverrideWithoutCopying) {
  TestWorld world;
  world.WriteData("resources/Materials/Red.json", kRedMaterial);
  auto shared = Resources::Load<Material>("Materials/Red");
  auto* renderer = GameObject::Create("A")->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(shared);

  MaterialPropertyBlock block;
  block.SetColor("_Color", Color::Yellow());
  block.SetFloat("_Rotation", 90);
  renderer->SetPropertyBlock(block);
  block.Clear();  // the renderer keeps its own copy of the block

  EXPECT_TRUE(renderer->HasPropertyBlock());
  EXPECT_FALSE(renderer->HasInstancedMaterials());
  // The effective values for slot 0 are the material's properties with the block's laid over them:
  // the block wins for "_Color" and adds "_Rotation".
  MaterialProperties drawn = renderer->EffectiveProperties(0);
  EXPECT_EQ(drawn.colors.at("_Color"), Color::Yellow());
  EXPECT_FLOAT_EQ(drawn.floats.at("_Rotation"), 90);
  EXPECT_FLOAT_EQ(drawn.floats.at("_Radius"), 2.5f);  // untouched values come from the material
  EXPECT_EQ(shared->MainColor(), Color::Red());

  MaterialPropertyBlock readBack;
  renderer->GetPropertyBlock(readBack);
  EXPECT_EQ(readBack.GetColor("_Color"), Color::Yellow());
  // The caller's fallback of -1 comes back, which shows that the name was not stored.
  EXPECT_EQ(readBack.GetFloat("_Missing", -1), -1);
  // Setting an empty block is how a renderer's overrides are removed.
  renderer->SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_FALSE(renderer->HasPropertyBlock());
}

}  // namespace
