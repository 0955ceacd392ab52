// Feeds bytes as a scene file and as a template file to the scene reader: the input is
// scenes/Fuzz.json and resources/Fuzz/Input.json at once, so it may instance itself or the
// fixed template Prefabs/Box. Each run loads the scene, instantiates the input as a
// template, then unloads everything and runs a frame, so the one runtime of the process
// stays as it began. The probe components below have a field of every kind a file can set.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace Engine;

namespace {

enum class Shade { Light, Dark };
// Static initialisers in one file run from top to bottom, so these names and the Rung fields below
// are registered before the types that use them.
const bool shadeNames = EnumNames<Shade>::Register({{Shade::Light, "Light"}, {Shade::Dark, "Dark"}});

// Used in lists by both ProbeAsset and Probe, so the one field registration below serves an asset
// file and a scene file alike.
struct Rung {
  using IsDataStruct = void;
  int height = 0;
  std::string label;
};
const bool rungFields = StructFields<Rung>::Add("height", &Rung::height) &&
                        StructFields<Rung>::Add("label", &Rung::label);

// Stands for data loaded from a resource file of its own; the seeded Assets/Probe.json names this
// type and sets its count.
class ProbeAsset : public DataAsset {
 public:
  int count = 0;
  std::vector<Rung> rungs;
  static const bool registered;
};
const bool ProbeAsset::registered =
    TypeBuilder<ProbeAsset>("ProbeAsset").Field("count", &ProbeAsset::count).Field("rungs", &ProbeAsset::rungs).Done();

// A member is open to a file only if the builder below also lists it, so a new kind of field needs
// a line in both places. The initial values are what a component keeps when the file leaves a
// field out.
class Probe : public Behaviour {
 public:
  bool flag = false;
  int whole = 0;
  // Holds 0 to 255 only, so a whole number such as 300 that fits the field above does not fit
  // here.
  std::uint8_t small = 0;
  double wide = 0;
  float speed = 0;
  std::string text;
  Shade shade = Shade::Light;
  Vector2 v2{};
  Vector3 v3{};
  Vector4 v4{};
  Vector2Int cell{};
  Vector3Int block{};
  Quaternion turn = IdentityRotation();
  Color tint;
  Rect area;
  std::vector<int> codes;
  std::map<std::string, float> weights;
  // Tells a limit that was never set apart from one set to 0.
  std::optional<int> limit;
  std::vector<Rung> rungs;
  Ref<GameObject> target;
  Ref<Transform> anchor;
  // Pointing at its own type lets an input tie probes into a loop, or a probe to itself.
  Ref<Probe> partner;
  std::vector<Ref<Probe>> others;
  std::shared_ptr<TextAsset> note;
  std::shared_ptr<ProbeAsset> asset;
  static const bool registered;
};
// The quoted names are the ones a file uses: "Probe" as a component's type and the rest as its
// keys, as in the Box template below.
const bool Probe::registered = TypeBuilder<Probe>("Probe")
                                   .Base<Behaviour>()
                                   .Field("flag", &Probe::flag)
                                   .Field("whole", &Probe::whole)
                                   .Field("small", &Probe::small)
                                   .Field("wide", &Probe::wide)
                                   .Field("speed", &Probe::speed)
                                   .Field("text", &Probe::text)
                                   .Field("shade", &Probe::shade)
                                   .Field("v2", &Probe::v2)
                                   .Field("v3", &Probe::v3)
                                   .Field("v4", &Probe::v4)
                                   .Field("cell", &Probe::cell)
                                   .Field("block", &Probe::block)
                                   .Field("turn", &Probe::turn)
                                   .Field("tint", &Probe::tint)
                                   .Field("area", &Probe::area)
                                   .Field("codes", &Probe::codes)
                                   .Field("weights", &Probe::weights)
                                   .Field("limit", &Probe::limit)
                                   .Field("rungs", &Probe::rungs)
                                   .Field("target", &Probe::target)
                                   .Field("anchor", &Probe::anchor)
                                   .Field("partner", &Probe::partner)
                                   .Field("others", &Probe::others)
                                   .Field("note", &Probe::note)
                                   .Field("asset", &Probe::asset)
                                   .Done();

// Adds one field to a registered base, so a file can set inherited and own fields on the same
// component, and a reference to a Probe can meet a derived one.
class SubProbe : public Probe {
 public:
  int depth = 0;
  static const bool registered;
};
const bool SubProbe::registered =
    TypeBuilder<SubProbe>("SubProbe").Base<Probe>().Field("depth", &SubProbe::depth).Done();

// The static locals are set up once, in order: the log is silenced before the world exists, and
// the fixed files are written after it. Later calls return the same world with those files in
// place.
Testing::TestWorld& World() {
  static const bool quiet = (Log::SetEcho(false), true);  // every rejected input logs
  static Testing::TestWorld world;
  static const bool seeded = [] {
    // Lists the scene under the name that each run loads it by.
    world.WriteData("build-list.json", R"({"scenes": ["Fuzz"]})");
    // Box refers to its own child by the path "Box/Lid", so an input that instances it also
    // exercises references inside a template.
    world.WriteData("resources/Prefabs/Box.json", R"({"objects": [
      {"name": "Box", "components": [{"type": "Probe", "whole": 1, "target": "Box/Lid"}],
       "children": [{"name": "Lid", "position": [0, 1, 0]}]}]})");
    // This note and the asset below give an input something real to name in the "note" and "asset"
    // fields.
    world.WriteData("resources/Notes/Hello.txt", "hello");
    world.WriteData("resources/Assets/Probe.json", R"({"type": "ProbeAsset", "count": 2})");
    return true;
  }();
  (void)quiet;
  (void)seeded;
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Testing::TestWorld& world = World();
  // Built with an explicit length, so zero bytes inside the input do not end the text early.
  const std::string text(reinterpret_cast<const char*>(data), size);
  world.WriteData("scenes/Fuzz.json", text);
  world.WriteData("resources/Fuzz/Input.json", text);
  // Has to follow the writes and precede the load; a template cached from an earlier input would
  // otherwise be used in place of the new file.
  Resources::ClearCache();

  Runtime& runtime = world.runtime();
  // A refused scene gives null, and the template step is then skipped as well. The template is
  // instantiated while the scene is still loaded, so its objects have a scene to live in.
  if (Scene* scene = SceneManager::LoadSceneNow("Fuzz")) {
    if (auto tpl = Resources::Load<GameObjectTemplate>("Fuzz/Input")) Instantiate(*tpl);
    runtime.UnloadSceneNow(scene);
  }
  // Catches whatever is still loaded, including after a refused load, so that objects do not pile
  // up from one input to the next.
  for (Scene* left : runtime.LoadedScenes()) runtime.UnloadSceneNow(left);
  // Drops what this run loaded, so no template or asset made from the input outlives it.
  Resources::ClearCache();
  runtime.Step();
  return 0;
}
