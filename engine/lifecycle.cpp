#include "engine/lifecycle.h"

#include <algorithm>
#include <cassert>

#include "engine/object.h"

namespace eng {
namespace {
void eraseValue(std::vector<Component*>& list, Component* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) *it = nullptr;
}
}  // namespace

void Lifecycle::endBatch() {
  assert(batchDepth_ > 0);
  if (--batchDepth_ > 0) return;
  auto objects = std::move(batchObjects_);
  batchObjects_.clear();
  for (ObjRef r : objects)
    if (GameObject* o = r.get()) o->inBatch_ = false;
  for (ObjRef r : objects) {
    GameObject* o = r.get();
    if (o && o->activeInHierarchy() && !o->destroyPending()) wake(*o);
  }
}

void Lifecycle::objectCreated(GameObject& o) {
  if (batchDepth_ > 0) {
    o.inBatch_ = true;
    batchObjects_.push_back(o.ref());
  }
}

void Lifecycle::componentAttached(Component& c) {
  c.id_ = nextComponentId_++;
  if (c.hasUpdate_) {
    updaters_.push_back(&c);
    c.inUpdateList_ = true;
  }
  if (c.hasFixedUpdate_) fixedUpdaters_.push_back(&c);
  if (c.hasLateUpdate_) lateUpdaters_.push_back(&c);
  GameObject& o = c.gameObject();
  if (o.inBatch_ || !o.activeInHierarchy()) return;
  c.awoken_ = true;
  c.Awake();
  if (c.enabled_ && o.activeInHierarchy() && !c.destroyed_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
  if (!c.started_) pendingStart_.push_back(&c);
}

void Lifecycle::setUpdating(Component& c, bool on) {
  if (!c.hasUpdate_ || c.destroyed_ || c.inUpdateList_ == on) return;
  c.inUpdateList_ = on;
  if (on)
    updaters_.push_back(&c);
  else
    eraseValue(updaters_, &c);
}

void Lifecycle::wake(GameObject& o) {
  // Index loop: Awake may add components.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (!o.activeInHierarchy()) return;  // Awake hid its own object
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Lifecycle::objectActivated(GameObject& o) {
  if (o.inBatch_) return;
  wake(o);
}

void Lifecycle::componentHidden(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Lifecycle::componentEnabledChanged(Component& c) {
  GameObject& o = c.gameObject();
  if (o.inBatch_ || !o.activeInHierarchy() || c.destroyed_) return;
  if (c.enabled_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (!c.enabledCalled_) {
      c.enabledCalled_ = true;
      c.OnEnable();
    }
    if (!c.started_) pendingStart_.push_back(&c);
  } else if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Lifecycle::runStarts() {
  // Start may make objects whose components start in this same pass.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled() || c->gameObject().inBatch_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Lifecycle::runPhase(Phase phase) {
  auto& list = phase == Phase::Update ? updaters_ : phase == Phase::Fixed ? fixedUpdaters_ : lateUpdaters_;
  // Components added during the pass wait for the next one (their Start comes first).
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Update: c->Update(); break;
      case Phase::Fixed: c->FixedUpdate(); break;
      case Phase::Late: c->LateUpdate(); break;
    }
  }
  if (list.size() > 64 && std::count(list.begin(), list.end(), nullptr) > static_cast<long>(list.size() / 2))
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

bool Lifecycle::retire(Component& c) {
  if (c.destroyed_) return false;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  return true;
}

void Lifecycle::forget(Component& c) {
  if (c.inUpdateList_) eraseValue(updaters_, &c);
  c.inUpdateList_ = false;
  eraseValue(fixedUpdaters_, &c);
  eraseValue(lateUpdaters_, &c);
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());
}

}  // namespace eng
