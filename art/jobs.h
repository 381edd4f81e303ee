// The list of drawing and synthesis jobs: each module adds its own, the driver runs them
// on several threads.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/asset_sink.h"

namespace art {

struct ArtJob {
  std::string name;
  std::function<void(AssetSink&)> run;
  // Rough cost, so the driver starts the big pictures first and the threads finish together.
  double cost = 1;
};

using JobList = std::vector<ArtJob>;

void addFishJobs(JobList& jobs);
void addEffectJobs(JobList& jobs);
void addEggJobs(JobList& jobs);
void addSupplyJobs(JobList& jobs);
void addVisualJobs(JobList& jobs);
void addDecorJobs(JobList& jobs);
void addTankJobs(JobList& jobs);
void addIconJobs(JobList& jobs);
void addUiJobs(JobList& jobs);
void addWheelJobs(JobList& jobs);
void addTurtleJobs(JobList& jobs);
void addShooterJobs(JobList& jobs);
void addSoundJobs(JobList& jobs);
void addMusicJobs(JobList& jobs);

}  // namespace art
