// The game's own advert cards.
#include "services/house_ads.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/content.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "ui/widgets.h"

namespace gf {
namespace {

// Shows the game's own adverts: full-screen cards for interstitials and rewarded videos, and a
// banner strip, all under one root object that outlives scene changes. A load call only marks a
// request, poll() makes it ready, and a show call uses it up, so each advert needs load, poll and
// show in that order. The show calls build a card and attach a HouseAdCountdown, which from then
// on runs the card by itself: it counts the time, ends the card and reports through the callback
// it was given. Interstitials and videos draw from the same rotation of cards.
constexpr int kAdvertsSortingOrder = 900;  // above every panel, below the toast
// A strip at the bottom centre, between the map's page buttons.
constexpr float kBannerWidth = 600;
constexpr float kBannerHeight = 110;
// Measured from the centre of the 1920-high canvas, whose bottom edge is at -960: -960 + 55 + 10 =
// -895, so the strip runs from -950 to -840.
constexpr float kBannerY = -960 + kBannerHeight / 2 + 10;

std::string countdownText(const char* what, float left) {
  // Rounds up, so 1.8 seconds left reads 2 and 0 appears only when the time is over; an overrun is
  // held at 0.
  return std::string(what) + " " + std::to_string(static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace

HouseAdsContent loadHouseAds(const std::filesystem::path& file) {
  const nlohmann::json doc = loadJsonFile(file);
  ContentReader r(doc, file.filename().string());
  HouseAdsContent c;
  c.interstitialCloseSeconds = r.at("interstitialCloseSeconds").number();
  c.videoSeconds = r.at("videoSeconds").number();
  if (c.interstitialCloseSeconds < 0 || c.interstitialCloseSeconds > 30)
    r.at("interstitialCloseSeconds").fail("seconds from 0 to 30");
  // Zero is refused here though an interstitial may have it: HouseAdCountdown takes a `seconds`
  // above 0 as the sign of a video.
  if (c.videoSeconds <= 0 || c.videoSeconds > 60) r.at("videoSeconds").fail("seconds above 0, at most 60");
  const ContentReader cards = r.at("cards");
  if (cards.size() == 0) cards.fail("at least one card");
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const ContentReader card = cards.at(i);
    c.cards.push_back({card.at("title").text(), card.at("text").text(), card.at("sprite").text()});
  }
  c.banner = r.at("banner").text();
  return c;
}

HouseAds::HouseAds(eng::World& world, HouseAdsContent content) : world_(world), content_(std::move(content)) {
  // nextCard() takes a remainder by the number of cards, so the list must never be empty, whatever
  // content was passed in.
  if (content_.cards.empty()) content_.cards.push_back({"Glimmerfin", "", ""});
}

void HouseAds::loadInterstitial() {
  // An advert that is ready stays ready; asking again does nothing until it has been shown.
  if (!interstitialLoaded_) interstitialLoading_ = true;
}

void HouseAds::loadRewardedVideo() {
  if (!videoLoaded_) videoLoading_ = true;
}

// Readiness changes here and not in the load calls, so a load followed at once by a show, with no
// poll between, returns false.
void HouseAds::poll() {
  if (interstitialLoading_) interstitialLoaded_ = true;
  if (videoLoading_) videoLoaded_ = true;
  interstitialLoading_ = videoLoading_ = false;
}

eng::GameObject& HouseAds::root() {
  // The root is found by name each time instead of being kept as a pointer. One about to be
  // destroyed is passed over, or the new advert would go with it.
  for (eng::GameObject* r : eng::roots(world_))
    if (r->name() == kAdvertsRoot && !r->destroyPending()) return *r;
  eng::GameObject* r = eng::create(world_, kAdvertsRoot);
  r->dontDestroyOnLoad();
  auto* canvas = r->add<eng::Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kAdvertsSortingOrder;
  r->transform().size = {1080, 1920};
  return *r;
}

// Only children with a countdown count, so the banner under the same root is not taken for a card.
bool HouseAds::cardShowing() const {
  for (eng::GameObject* r : eng::roots(world_))
    if (r->name() == kAdvertsRoot && !r->destroyPending())
      for (eng::GameObject* c : r->children())
        if (c->get<HouseAdCountdown>() && !c->destroyPending()) return true;
  return false;
}

const HouseAdCard& HouseAds::nextCard() {
  // With three cards the order is 0, 1, 2, 0 and so on.
  const HouseAdCard& card = content_.cards[next_ % content_.cards.size()];
  ++next_;
  return card;
}

namespace {

// The full-screen card: a blocker over the game, the picture, the words, a countdown
// line and the close button (hidden until its time).
eng::GameObject* buildCard(eng::World& world, eng::GameObject& parent, const char* name, const HouseAdCard& card,
                           const std::string& closeLabel) {
  // The names given to the parts are used later: "Countdown" and "CloseBtn" are looked up by the
  // show calls and by HouseAdCountdown, so they must change together.
  ui::BlockerDef blocker;
  blocker.name = name;
  blocker.color = {0.02f, 0.04f, 0.1f, 0.92f};
  eng::GameObject* root = &ui::tapBlocker(world, &parent, blocker)->gameObject();
  ui::ImageDef back;
  back.name = "Card";
  back.sprite = "UI/panel";
  back.size = {900, 1200};
  ui::image(world, root, back);
  ui::TextDef tag;
  tag.name = "AdTag";
  tag.text = "Advert";
  tag.fontSize = 34;
  tag.pos = {-330, 540, 0};
  tag.size = {200, 50};
  ui::text(world, root, tag);
  ui::TextDef title;
  title.name = "Title";
  title.text = card.title;
  title.fontSize = 64;
  title.bold = true;
  title.pos = {0, 420, 0};
  title.size = {800, 160};
  ui::text(world, root, title);
  ui::ImageDef pic;
  pic.name = "Picture";
  pic.sprite = card.sprite;
  pic.size = {420, 420};
  pic.pos = {0, 90, 0};
  ui::image(world, root, pic);
  ui::TextDef body;
  body.name = "Body";
  body.text = card.text;
  body.fontSize = 46;
  body.pos = {0, -250, 0};
  body.size = {780, 200};
  ui::text(world, root, body);
  ui::TextDef count;
  count.name = "Countdown";
  count.fontSize = 40;
  count.pos = {0, -400, 0};
  count.size = {780, 70};
  ui::text(world, root, count);
  ui::ButtonDef close;
  close.name = "CloseBtn";
  close.label = closeLabel;
  close.sprite = "UI/button_red";
  close.pos = {0, -510, 0};
  close.size = {360, 130};
  // The button calls "Close" on the card's root, so the caller must add the countdown to that same
  // object.
  close.target = root->ref();
  close.op = "Close";  // HouseAdCountdown's, added by the caller
  ui::button(world, root, close);
  return root;
}

}  // namespace

bool HouseAds::showInterstitial(std::function<void()> closed) {
  // On false, `closed` is not called and a loaded advert stays loaded, so the caller has to carry
  // on by itself.
  if (!interstitialLoaded_ || eng::activeSceneName(world_).empty()) return false;
  interstitialLoaded_ = false;
  eng::GameObject* card = buildCard(world_, root(), "Interstitial", nextCard(), "Close");
  auto* countdown = card->add<HouseAdCountdown>();
  countdown->closeAfter = content_.interstitialCloseSeconds;
  countdown->onClosed = std::move(closed);
  // Sets the first frame's state; Update() then shows the button once the time has passed. With 0
  // seconds it is there from the start.
  ui::show(card->find("CloseBtn"), content_.interstitialCloseSeconds <= 0);
  ui::setText(*card, "Countdown", countdownText("Close in", content_.interstitialCloseSeconds));
  eng::logInfo("ads", "house interstitial shown");
  return true;
}

bool HouseAds::showRewardedVideo(VideoDone done) {
  if (!videoLoaded_ || eng::activeSceneName(world_).empty()) return false;
  videoLoaded_ = false;
  // The button is left visible from the start, unlike an interstitial's: pressing it early ends
  // the video as Closed, not Watched.
  eng::GameObject* card = buildCard(world_, root(), "RewardedVideo", nextCard(), "Skip");
  auto* countdown = card->add<HouseAdCountdown>();
  countdown->seconds = content_.videoSeconds;
  countdown->onVideoEnd = std::move(done);
  ui::setText(*card, "Countdown", countdownText("Reward in", content_.videoSeconds));
  eng::logInfo("ads", "house rewarded video shown");
  return true;
}

void HouseAds::setBannerShown(bool shown) {
  if (eng::activeSceneName(world_).empty()) return;
  eng::GameObject& r = root();
  eng::GameObject* banner = r.find("Banner");
  // The strip is built the first time it is wanted, then found by name and only shown or hidden.
  if (!banner && shown) {
    ui::ImageDef strip;
    strip.name = "Banner";
    strip.pos = {0, kBannerY, 0};
    strip.size = {kBannerWidth, kBannerHeight};
    strip.color = {0.1f, 0.18f, 0.35f, 0.95f};
    banner = &ui::image(world_, &r, strip)->gameObject();
    ui::TextDef words;
    words.name = "Text";
    words.text = content_.banner;
    words.fontSize = 30;
    words.size = {kBannerWidth - 30, kBannerHeight};
    ui::text(world_, banner, words);
  }
  ui::show(banner, shown);
}

void HouseAdCountdown::Update() {
  if (ended_) return;
  // Unscaled time, so the countdown goes on when the game's own time is slowed or stopped.
  age_ += clock().unscaledDeltaTime;
  if (seconds > 0) {
    ui::setText(gameObject(), "Countdown", countdownText("Reward in", seconds - age_));
    if (age_ >= seconds) end(VideoOutcome::Watched);
    return;
  }
  // With closeAfter 5 and an age of 3.2, 1.8 seconds are left and the line reads "Close in 2". At
  // 0 the line empties and the button appears.
  const float left = closeAfter - age_;
  ui::setText(gameObject(), "Countdown", left > 0 ? countdownText("Close in", left) : std::string{});
  ui::show(gameObject(), "CloseBtn", left <= 0);
}

void HouseAdCountdown::Close() { end(VideoOutcome::Closed); }

void HouseAdCountdown::end(VideoOutcome outcome) {
  // The time running out and a press of the button can both lead here; only the first counts, so
  // the callbacks run once.
  if (ended_) return;
  ended_ = true;
  // Members are still used after this line, so it relies on the destruction being deferred.
  eng::destroy(world(), &gameObject());
  // Taken out first: the callbacks may show the next advert.
  auto closed = std::move(onClosed);
  auto videoEnd = std::move(onVideoEnd);
  if (closed) closed();
  // Watched is passed on only for a card with a video length; any other card reports Closed.
  if (videoEnd) videoEnd(seconds > 0 ? outcome : VideoOutcome::Closed);
}

}  // namespace gf
