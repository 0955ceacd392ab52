/*
 * Runs the validator over a small two-level class hierarchy and compares the logged errors line by
 * line. The types register their fields during static initialization, before any test runs; each
 * test then empties some fields and captures what Validate reports.
 */
#include "framework/game/SimpleValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

using Engine::LogType;
using Engine::Testing::LogCapture;
using Game::Scripts::Additional::SimpleValidator;

namespace {

class Panel {
 public:
  // The virtual destructor makes the type polymorphic, which is what lets Validate find the
  // runtime type behind a Panel pointer.
  virtual ~Panel() = default;
  std::string title = "Shop";
};

class ShopPanel final : public Panel {
 public:
  Engine::Ref<Engine::GameObject> target;
  std::shared_ptr<int> config = std::make_shared<int>(1);
  int count = 0;  // value fields never fail
  // Stays empty and unregistered, so the first validation passing shows that unlisted fields are
  // ignored.
  std::string notChecked;

  void SetHint(std::string hint) { _hint = std::move(hint); }
  static const bool registered;

 private:
  std::string _hint = "tap";
};

const bool panelFields = SimpleValidator::Register<Panel>().Field("title", &Panel::title).Done();
// As a static member, this initializer may name the private _hint; a registration outside the
// class could not.
const bool ShopPanel::registered = SimpleValidator::Register<ShopPanel>()
                                       .Base<Panel>()
                                       .Field("target", &ShopPanel::target)
                                       .Field("config", &ShopPanel::config)
                                       .Field("count", &ShopPanel::count)
                                       .Field("_hint", &ShopPanel::_hint)
                                       .Done();

}  // namespace

TEST(SimpleValidatorTest, ReportsEveryMissingOrBlankFieldOfTheRuntimeType) {
  Engine::Testing::TestWorld world;
  ShopPanel panel;
  Engine::GameObject* target = Engine::GameObject::Create("t");
  // With target set, every registered field holds a value, and a valid object must log nothing at
  // all.
  panel.target = target;
  {
    LogCapture log;
    EXPECT_TRUE(SimpleValidator::Validate(&panel));
    EXPECT_TRUE(log.Lines().empty());
  }

  panel.target = nullptr;
  panel.SetHint("  ");
  panel.title = "";
  const Panel* asBase = &panel;  // the runtime type decides which fields are checked
  LogCapture log;
  EXPECT_FALSE(SimpleValidator::Validate(asBase));
  // The lines follow registration order, the type's own fields before those of its base. The title
  // belongs to Panel but is reported as ShopPanel.title.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Count(LogType::Error), 3);
  EXPECT_EQ(log.Lines()[0].text, "ShopPanel.target не заполнено");
  EXPECT_EQ(log.Lines()[1].text, "ShopPanel._hint пустая строка");
  EXPECT_EQ(log.Lines()[2].text, "ShopPanel.title пустая строка");
}

TEST(SimpleValidatorTest, NullTargetAndPlainReferenceTest) {
  Engine::Testing::TestWorld world;
  {
    LogCapture log;
    // The cast gives the null a type, so the call goes through the template, which has to handle
    // null before it looks at the runtime type.
    EXPECT_FALSE(SimpleValidator::Validate(static_cast<const ShopPanel*>(nullptr)));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Объект не задан");
  }
  ShopPanel panel;
  Engine::GameObject* target = Engine::GameObject::Create("t");
  panel.target = target;
  // One field is emptied on purpose: the single error for config proves both that validation ran
  // and that the destroyed target raised none.
  panel.config.reset();
  Engine::Object::DestroyImmediate(target);
  LogCapture log;
  EXPECT_FALSE(SimpleValidator::Validate(&panel));
  ASSERT_EQ(log.Lines().size(), 1u) << "a destroyed but referenced object passes";
  EXPECT_EQ(log.Lines()[0].text, "ShopPanel.config не заполнено");
}
