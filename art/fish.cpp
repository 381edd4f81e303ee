// The fish sprites: shop previews, four swim frames, a baby and a dead look per type,
// and the generic baby and dead fish.
#include <string>

#include "art/fish_draw.h"
#include "art/jobs.h"

namespace art {

namespace {

constexpr int kFishW = 220, kFishH = 140;   // a full-size fish in the tank
constexpr int kBabyW = 110, kBabyH = 70;    // a baby fish
constexpr int kSwimFrames = 4;
constexpr double kSwimFps = 8;

std::vector<FishPose> swimPoses() {
  std::vector<FishPose> poses;
  // Four phases a quarter turn apart: 0, pi/2, pi and 3*pi/2. The full turn is left out because it
  // equals phase 0 and would show the same pose twice in the loop.
  for (int f = 0; f < kSwimFrames; ++f) poses.push_back({f * 2 * kPi / kSwimFrames, false});
  return poses;
}

void drawType(AssetSink& sink, int n) {
  // Type numbers start at 1, the list at 0.
  const FishType& type = fishTypes()[static_cast<size_t>(n - 1)];
  const std::string id = std::to_string(n);
  const std::vector<FishPose> poses = swimPoses();
  {
    Canvas c(kFishW, kFishH);
    renderFish(c, type, {.seed = n, .pose = {0.6, false}});
    sink.sprite("Fish/" + id, c);
  }
  std::vector<std::string> frames;
  for (int f = 0; f < kSwimFrames; ++f) {
    Canvas c(kFishW, kFishH);
    // Every frame is fitted to all four poses, giving them one scale and centre; fitted singly,
    // the fish would change size and jump as it swims.
    renderFish(c, type, {.seed = n, .pose = poses[static_cast<size_t>(f)], .fitPoses = poses,
                         .sparkleFrame = f});
    const std::string path = "FishAnim/" + id + "/" + std::to_string(f);
    sink.sprite(path, c);
    frames.push_back(path);
  }
  // Four frames at 8 per second make a half-second loop.
  sink.animation("FishAnim/" + id, frames, kSwimFps);
  {
    const FishType baby = babyOf(type);
    Canvas c(kBabyW, kBabyH);
    // Turns off only the sparkles: babyOf keeps the rare flag, so a rare baby still gets its halo.
    renderFish(c, baby, {.seed = n, .pose = {0.6, false}, .sparkles = false, .margin = 4});
    sink.sprite("FishAnim/" + id + "/baby", c);
  }
  {
    const FishType dead = deadOf(type);
    Canvas c(kFishW, kFishH);
    renderFish(c, dead, {.seed = n, .pose = {0, true}, .bellyUp = true});
    sink.sprite("FishAnim/" + id + "/dead", c);
  }
}

void drawGeneric(AssetSink& sink) {
  {
    Canvas c(kBabyW, kBabyH);
    renderFish(c, genericFry(), {.seed = 99, .pose = {0.6, false}, .margin = 4});
    sink.sprite("BabyFish", c);
  }
  {
    Canvas c(kFishW, kFishH);
    renderFish(c, deadOf(genericFish()), {.seed = 98, .pose = {0, true}, .bellyUp = true});
    sink.sprite("DeadFish", c);
  }
}

}  // namespace

void addFishJobs(JobList& jobs) {
  // One job writes a type's seven sprites and its animation, although it is named after the
  // preview alone.
  for (int n = 1; n <= kFishTypeCount; ++n)
    jobs.push_back({"Fish/" + std::to_string(n), [n](AssetSink& s) { drawType(s, n); }, 3});
  // This job also writes "DeadFish".
  jobs.push_back({"BabyFish", drawGeneric, 1});
}

}  // namespace art
