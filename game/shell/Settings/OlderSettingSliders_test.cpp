/*
 * Tests the sensitivity and volume slider components on game objects built in code. Where a test
 * checks what a slider shows at first, its row is built switched off, given its slider, and then
 * switched on. The sensitivity test reads the stored preference and the announced values; the
 * volume tests read the audio groups, and one also reads the stored preference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/core/AudioFixture.h"
#include "audio/core/AudioStreamContainer.h"
#include "audio/game/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/shell/GameBuffer.h"
#include "game/shell/Settings/CameraSensetivitySettings.h"
#include "game/shell/Settings/SoundVolumeSettings.h"

namespace Game::Scripts::Infrastructure::Settings {
namespace {

using Engine::GameObject;
using Engine::PlayerPrefs;
using Engine::UI::Slider;
using ORBEX::StreamGroup;

// The slider becomes a child of owner, so switching the row off or destroying it takes the slider
// along.
Slider* MakeSlider(GameObject* owner) {
  GameObject* object = GameObject::Create("Slider");
  object->GetTransform()->SetParent(owner->GetTransform());
  Engine::UI::RectTransform::Ensure(object);
  return object->AddComponent<Slider>();
}

class OlderSliders : public ORBEX::Audio::Testing::AudioFixture {};

TEST_F(OlderSliders, TheSensitivitySliderShowsTheStoredValueAndHandsItsValueBackWhenDisabled) {
  struct Case {
    const char* what;
    bool stored;
    float storedValue;
    bool moved;
    float movedTo;
    float expected;  // shown, then stored and announced
  };
  // clang-format off
  const Case cases[] = {
      {"nothing stored, not moved", false, 0,    false, 0,    1.0f},
      {"stored, not moved",         true,  0.3f, false, 0,    0.3f},
      {"stored, moved",             true,  0.3f, true,  0.8f, 0.8f},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Removes what the case before stored; otherwise the "nothing stored" case would depend on its
    // place in the list.
    PlayerPrefs::DeleteKey(GameBuffer::CameraSensitivityKey);
    if (c.stored) PlayerPrefs::SetFloat(GameBuffer::CameraSensitivityKey, c.storedValue);
    std::vector<float> announced;
    const auto heard = GameBuffer::OnChangeCameraSensitivity().Add([&announced](float v) { announced.push_back(v); });

    GameObject* row = GameObject::Create("Sensitivity");
    // The row is off while the component is added, so OnEnable waits until the slider has been set
    // and can show the stored value.
    row->SetActive(false);
    Slider* slider = MakeSlider(row);
    row->AddComponent<CameraSensetivitySettings>()->SetSlider(slider);
    row->SetActive(true);
    EXPECT_FLOAT_EQ(slider->Value(), c.stored ? c.storedValue : 1.0f) << c.what;
    EXPECT_TRUE(announced.empty()) << c.what << ": showing announces nothing";
    if (c.moved) slider->SetValue(c.movedTo);
    row->SetActive(false);

    // The fallback of -1 matches no expected value, so a key that was never written fails the
    // check.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(GameBuffer::CameraSensitivityKey, -1), c.expected) << c.what;
    EXPECT_EQ(announced, std::vector<float>{c.expected}) << c.what;
    // The listener holds a reference to announced, which ends with this round, so it must be
    // removed first.
    GameBuffer::OnChangeCameraSensitivity().Remove(heard);
    Engine::Object::Destroy(row);
    Frames(1);
  }
}

TEST_F(OlderSliders, EachVolumeSliderShowsAndSetsItsOwnGroupAndStoresIt) {
  const StreamGroup groups[] = {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC};
  for (const StreamGroup moved : groups) {
    // Puts every group back to 0.6, or the 0.25 from the round before would still be there.
    for (const StreamGroup g : groups) ORBEX::AudioController::GetGroup(g)->SetVolume(0.6f, false);
    std::vector<Slider*> sliders;
    std::vector<GameObject*> rows;
    for (const StreamGroup g : groups) {
      GameObject* row = GameObject::Create("Volume");
      row->SetActive(false);
      Slider* slider = MakeSlider(row);
      row->AddComponent<SoundVolumeSettings>()->SetUp(slider, g);
      row->SetActive(true);
      EXPECT_FLOAT_EQ(slider->Value(), 0.6f) << "shows the group's volume";
      sliders.push_back(slider);
      rows.push_back(row);
    }
    Frames(1);  // they listen from their first frame
    // Indexing by the enum value works only while FX, VOICE and MUSIC are numbered 0, 1 and 2, the
    // order in which the rows were made.
    sliders[static_cast<int>(moved)]->SetValue(0.25f);
    for (const StreamGroup g : groups) {
      auto* group = ORBEX::AudioController::GetGroup(g);
      // Only the moved group may change; the other two must stay at 0.6, which catches a slider
      // bound to the wrong group.
      const float expected = g == moved ? 0.25f : 0.6f;
      EXPECT_FLOAT_EQ(group->Volume(), expected) << group->Name() << " after moving " << static_cast<int>(moved);
      if (g == moved) {
        const std::string key = std::string(ORBEX::Audio::AudioStreamContainer::settings_volume_pref) + group->Name();
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(key, -1), 0.25f) << "stored";
      }
    }
    for (GameObject* row : rows) Engine::Object::Destroy(row);
    Frames(1);
  }
}

TEST_F(OlderSliders, AVolumeSliderThatIsGoneNoLongerMovesItsGroup) {
  GameObject* row = GameObject::Create("Volume");
  Slider* slider = MakeSlider(row);
  auto* settings = row->AddComponent<SoundVolumeSettings>();
  settings->SetUp(slider, StreamGroup::MUSIC);
  Frames(1);
  auto* music = ORBEX::AudioController::GetGroup(StreamGroup::MUSIC);
  // This first move proves that the link works, so the last check cannot pass merely because
  // nothing was ever connected.
  slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
  // Only the component is destroyed, and at once. The slider lives on and can still be moved to
  // 0.9, while the group has to stay at 0.4.
  Engine::Object::DestroyImmediate(settings);
  slider->SetValue(0.9f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
}

}  // namespace
}  // namespace Game::Scripts::Infrastructure::Settings
