#pragma once
// The bundle store's test world: the localization fixture's folders with the store switched
// on, a loopback HTTPS server for the storage root, and archives made in the test.
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "audio/bundles/BundlesManager.h"
#include "audio/bundles/LoadAssetBundle.h"
#include "engine/bundle/AssetBundleWriter.h"
#include "engine/bundle/TestWav.h"
#include "engine/io/HttpClient.h"
#include "engine/testing/LoopbackHttpsServer.h"
#include "framework/core/LocalizationFixture.h"
#include "framework/core/ORBEXSettings.h"

namespace ORBEX::AssetBundles::Testing {

class BundleStoreFixture : public ORBEX::Testing::LocalizationFixture {
 protected:
  using Response = Engine::Testing::LoopbackHttpsServer::Response;

  ~BundleStoreFixture() override { ReleaseStall(); }

  static std::string Archive(const std::vector<std::string>& clips) {
    Engine::AssetBundleWriter writer;
    for (const auto& clip : clips) writer.Add(clip, Engine::AssetKind::AudioClip, Engine::Testing::TestWav());
    return writer.Write();
  }
  // The storage root on the loopback server; its file layout is the project's.
  std::string Root() const { return server.Url("/store/"); }

  // Starts with the store on; `members` adds project settings, `bundleMembers` bundle
  // settings (whose log channel is on, so tests can read the store's log).
  void LaunchStore(const std::string& members = "", ORBEX::Testing::Device device = {},
                   const std::string& bundleMembers = "") {
    WriteData("resources/AssetBundlesSettings.json", R"({"type": "BundlesSettingsData", "debug_mode": true)" +
                                                         (bundleMembers.empty() ? "" : ", " + bundleMembers) + "}");
    if (!started) {
      server.Start();
      started = true;
    }
    WriteSettings(R"("asset_bundle_storage_enabled": true, "asset_bundle_request_timeout": 600, )"
                  R"("global_bundle_storage_path": ")" +
                  Root() + "\"" + (members.empty() ? "" : ", " + members));
    Launch(device);
    runtime->GetSystem<Engine::HttpClient>().SetTrustedCertificates(server.CertificatePem());
  }

  // A route that answers only once the test lets it, so its request makes no progress.
  void ServeStalled(const std::string& path) {
    server.Get(path, [this] {
      std::unique_lock lock(stallMutex);
      stallRelease.wait(lock, [this] { return stallReleased; });
      return Response{500, "late"};
    });
  }
  void ReleaseStall() {
    {
      std::lock_guard lock(stallMutex);
      stallReleased = true;
    }
    stallRelease.notify_all();
  }

  // Runs a loader to its result; the results heard, in order.
  std::vector<Engine::AssetBundlePtr> Run(const LoadAssetBundlePtr& loader) {
    std::vector<Engine::AssetBundlePtr> heard;
    loader->OnComplete([&heard](Engine::AssetBundlePtr bundle) { heard.push_back(std::move(bundle)); });
    loader->LoadAsync();
    StepUntil([&] { return loader->isDone(); });
    return heard;
  }

  Engine::Testing::LoopbackHttpsServer server;
  bool started = false;
  std::mutex stallMutex;
  std::condition_variable stallRelease;
  bool stallReleased = false;
};

}  // namespace ORBEX::AssetBundles::Testing
