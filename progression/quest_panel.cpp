// Building the quest panel and its button into the aquarium scene.
#include "progression/quest_panel.h"

#include <string>

#include "core/fish_scene.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "progression/feedback_anims.h"
#include "progression/quest_content.h"
#include "progression/quest_manager.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Builds the quest panel while the aquarium scene is set up, then opens it on request. The chain
// sits on the panel's root and the player's view is the root's child "Body", so hiding the body
// does not switch the chain off. Building goes from body to coin burst to pages to close button;
// the pages share the one burst, and the chain finds a page by its place in parentObj. Opening
// shows the body first and then switches the root off and on, which makes the chain run its
// checks.
constexpr int kQuestSortingOrder = 30;  // above the shop, below the hints and messages
constexpr float kRowTop = 390;          // the first task row's centre
constexpr float kRowStep = 185;         // between task rows
constexpr int kBurstCoins = 10;
constexpr eng::Vec3 kRewardCoinAt{350, 22, 0};  // in a task row: the reward's coin icon, right of the words

// Builds one quest's page, hidden until it is selected. The row loop pushes one entry per task
// into each of the filler's four lists, so index t must mean the same row in all of them; a row
// that skipped a push would shift the later tasks.
eng::GameObject* buildPage(eng::World& world, eng::GameObject* body, int p, const QuestText& text,
                           eng::GameObject* burst) {
  ui::ObjectDef pageDef;
  pageDef.name = "Quest" + std::to_string(p + 1);
  pageDef.size = {960, 1300};
  pageDef.shown = false;
  eng::GameObject* page = ui::object(world, body, pageDef);
  auto* filler = page->add<FillerValue>();
  // Must equal the page's index in the chain's parentObj; buildQuestPart uses the same p for both.
  // The number is also part of the key that marks a reward as paid, so renumbering pages would mix
  // up saved rewards.
  filler->page = p;
  filler->coinBurst = burst->ref();

  ui::TextDef title;
  title.name = "Title";
  title.pos = {0, 560, 0};
  title.size = {860, 90};
  title.text = text.title;
  title.fontSize = 58;
  title.bold = true;
  ui::text(world, page, title);

  for (int t = 0; t < kQuestTaskCount; ++t) {
    const QuestTaskText& task = text.tasks[static_cast<std::size_t>(t)];
    ui::ObjectDef rowDef;
    rowDef.name = "Task" + std::to_string(t + 1);
    // Rows go down from 390 in steps of 185: 390, 205, 20, -165, -350. At 170 high they leave gaps
    // of 15, and the last one ends at -435, above the close button's top edge at -500.
    rowDef.pos = {0, kRowTop - kRowStep * static_cast<float>(t), 0};
    rowDef.size = {880, 170};
    eng::GameObject* row = ui::object(world, page, rowDef);

    ui::ImageDef tile;
    tile.name = "Back";
    tile.size = {880, 170};
    tile.color = {0.05f, 0.18f, 0.36f, 0.55f};
    ui::image(world, row, tile);

    ui::TextDef words;
    words.name = "Text";
    words.pos = {-110, 32, 0};
    words.size = {620, 96};
    words.text = task.text;
    words.fontSize = 34;
    words.align = eng::TextAlign::Left;
    ui::text(world, row, words);

    ui::ImageDef barBack;
    barBack.name = "BarBack";
    barBack.pos = {-150, -48, 0};
    barBack.size = {540, 34};
    barBack.sprite = "UI/bar_back";
    ui::image(world, row, barBack);
    ui::ImageDef bar;
    bar.name = "Bar";
    bar.pos = {-150, -48, 0};
    bar.size = {530, 26};
    bar.sprite = "UI/bar_fill_feed";
    bar.fill = eng::FillMethod::Horizontal;
    bar.fillAmount = 0;
    eng::Image* barImage = ui::image(world, row, bar);
    // The animation goes on the same object as the fill image, so the single ref pushed below
    // reaches both.
    barImage->gameObject().add<UIFillerAnim>();
    filler->task1Filler.push_back(barImage->gameObject().ref());

    ui::TextDef count;
    count.name = "Progress";
    count.pos = {175, -48, 0};
    count.size = {120, 40};
    count.fontSize = 30;
    filler->progressText.push_back(ui::text(world, row, count)->gameObject().ref());

    ui::ImageDef mark;
    mark.name = "Mark";
    mark.pos = {270, 0, 0};
    mark.size = {86, 86};
    mark.sprite = "Icons/tick";
    mark.shown = false;
    filler->Status.push_back(ui::image(world, row, mark)->gameObject().ref());

    ui::ImageDef coin;
    coin.name = "Coin";
    coin.pos = kRewardCoinAt;
    coin.size = {56, 56};
    coin.sprite = "Icons/coin";
    filler->rewardCoin.push_back(ui::image(world, row, coin)->gameObject().ref());
    ui::TextDef reward;
    reward.name = "Reward";
    reward.pos = {370, -34, 0};
    reward.size = {120, 44};
    reward.text = "+" + std::to_string(task.reward);
    reward.fontSize = 32;
    reward.bold = true;
    reward.color = eng::Color::rgba8(255, 214, 90);
    ui::text(world, row, reward);
  }
  return page;
}

eng::GameObject* buildCoinBurst(eng::World& world, eng::GameObject* body) {
  // It moves onto the paid task's coin icon each time (FillerValue); until then, the first row's.
  ui::ObjectDef def;
  def.name = "CoinBurst";
  // The burst hangs from the body, not from a row, so the row's own offset is added to the coin's:
  // x 350, y 390 + 22 = 412.
  def.pos = {kRewardCoinAt.x, kRowTop + kRewardCoinAt.y, 0};
  def.size = {180, 80};
  def.shown = false;
  eng::GameObject* burst = ui::object(world, body, def);
  for (int i = 0; i < kBurstCoins; ++i) {
    ui::ImageDef coin;
    coin.name = "Coin" + std::to_string(i);
    // A heap over the reward's coin in two loose rows: right of the bar and the tick,
    // above the reward's figure, below the next row up, inside the panel's edge.
    const float x = -70.0f + 16.0f * static_cast<float>(i);
    // Even coins form the lower row and odd ones the upper. The remainder adds a fixed, uneven 0
    // to 12, the same in each build: coin 1 gets 44 + 11 = 55, coin 2 gets 8 + 9 = 17.
    const float y = (i % 2 == 0 ? 8.0f : 44.0f) + static_cast<float>((i * 37) % 13);
    coin.pos = {x, y, 0};
    coin.size = {64, 64};
    coin.sprite = "Icons/coin";
    ui::image(world, burst, coin);
  }
  burst->add<coinsEffect>();
  return burst;
}

}  // namespace

void buildQuestPart(eng::World& world, FishScene& scene) {
  eng::GameObject* hud = scene.hud.get();
  eng::GameObject* panels = scene.panels.get();
  if (!hud || !panels) {
    eng::logError("quests", "the aquarium scene has no HUD or panels root; no quest panel built");
    return;
  }
  // Titles, task words and reward figures are read once, here, so the quest content has to be in
  // place before this runs.
  const QuestContent& content = eng::context<QuestContent>(world);

  eng::GameObject* root = eng::create(world, "QuestPanel", panels);
  root->transform().size = {1080, 1920};
  auto* canvas = root->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kQuestSortingOrder;

  ui::PanelDef panelDef;
  panelDef.name = "Body";
  panelDef.size = {960, 1300};
  panelDef.shown = false;
  // Has to stay the root's first child: openQuestPanel shows child 0 without looking at its name.
  const ui::Panel body = ui::panel(world, root, panelDef);

  // Made before the pages because buildPage stores its ref in each of them.
  eng::GameObject* burst = buildCoinBurst(world, body.root);
  auto* chain = root->add<QuestManager>();
  for (int p = 0; p < kQuestCount; ++p)
    chain->parentObj.push_back(
        buildPage(world, body.root, p, content.quests[static_cast<std::size_t>(p)], burst)->ref());
  // Created first, the burst would otherwise lie under the pages. The close button is added after
  // this line and so comes later still in the order.
  burst->setSiblingIndex(body.root->childCount() - 1);  // drawn over the pages

  ui::ButtonDef close;
  close.name = "CloseBtn";
  close.pos = {0, -560, 0};
  close.size = {360, 120};
  close.sprite = "UI/button_blue";
  close.label = "Close";
  // The button calls the chain by operation name on the root, so "Close" must match the name the
  // chain registers.
  close.target = root->ref();
  close.op = "Close";
  ui::button(world, body.root, close);

  ui::ButtonDef open;
  open.name = "QuestButton";
  open.pos = {-455, 690, 0};
  open.size = {130, 130};
  open.sprite = "Icons/quest";
  open.onTap = [&world] { openQuestPanel(world); };
  eng::Button* button = ui::button(world, hud, open);
  ui::captionWell(world, button->gameObject(), "Quests", 150, 30);
}

void openQuestPanel(eng::World& world) {
  QuestManager* chain = questManager(world);
  // No chain has been enabled yet, so the tap does nothing.
  if (!chain) return;
  eng::GameObject& root = chain->gameObject();
  if (root.childCount() > 0) root.child(0)->setActive(true);
  // Enabling the chain again runs its checks, now with the bars in view.
  root.setActive(false);
  root.setActive(true);
}

}  // namespace gf
