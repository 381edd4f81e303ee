// A world with a manual clock for engine tests, and a component that records its calls.
#pragma once
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/world.h"

namespace enginetest {

struct TestWorld {
  eng::ManualWallClock clock{0};
  eng::World world{eng::WorldConfig{1, &clock, nullptr}};
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
};

// Records lifecycle calls as "name:Event" into a shared journal.
class Recorder : public eng::ComponentT<Recorder> {
 public:
  static constexpr const char* kTypeName = "Recorder";
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string name = {})
      : journal_(journal), name_(std::move(name)) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void Ping() { note("Ping"); }
  void Add(int v) { sum += v; }
  static void registerOps(eng::OpBuilder<Recorder>& b) { b.op("Ping", &Recorder::Ping).op("Add", &Recorder::Add); }
  int sum = 0;

 private:
  void note(const char* e) {
    if (journal_) journal_->push_back(name_ + ":" + e);
  }
  std::vector<std::string>* journal_;
  std::string name_;
};

}  // namespace enginetest
