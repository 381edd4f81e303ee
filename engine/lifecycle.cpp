/*
 * Decides when each component gets its lifecycle calls and keeps the lists the frame passes walk.
 * Attaching a component lists it for its phases and, if its object is active and outside a batch,
 * wakes it and queues its Start; otherwise waking comes with activation, enabling or the batch's
 * end. Update passes skip components not yet started and set aside those that cannot run. Flags on
 * the component record which calls were made, so the different routes don't repeat them. A
 * component going away is retired first, then forgotten.
 */
#include "engine/lifecycle.h"

#include <algorithm>
#include <cassert>

#include "engine/object.h"

namespace eng {

// Sequence numbers only grow, so entries stay sorted by seq, which the binary searches in
// bringBack and runList rely on.
void Lifecycle::push(ListIndex list, Component& c) { lists_[list].entries.push_back({nextSeq_++, &c}); }

void Lifecycle::remove(ListIndex index, Component& c) {
  UpdateList& list = lists_[index];
  if (list.aside.erase(&c) != 0) return;
  for (auto& e : list.entries)
    if (e.component == &c) {
      // Emptied rather than erased, so the indices of a pass now walking this list still hold.
      e.component = nullptr;
      ++list.holes;
      return;
    }
}

void Lifecycle::putAside(UpdateList& list, std::size_t index) {
  auto& e = list.entries[index];
  list.aside.emplace(e.component, e.seq);
  e.component = nullptr;
  ++list.holes;
}

void Lifecycle::bringBack(Component& c) {
  if (!c.isActiveAndEnabled()) return;
  for (UpdateList& list : lists_) {
    if (list.aside.empty()) continue;
    auto it = list.aside.find(&c);
    if (it == list.aside.end()) continue;
    const std::uint64_t seq = it->second;
    list.aside.erase(it);
    // With entries 3, 7, 9 and a component set aside at 5, the search stops at 7. If the hole for
    // 5 is still there it is refilled, otherwise 5 is inserted before 7.
    auto at = std::lower_bound(list.entries.begin(), list.entries.end(), seq,
                               [](const UpdateList::Entry& e, std::uint64_t s) { return e.seq < s; });
    if (at != list.entries.end() && at->seq == seq) {  // its hole is still open
      at->component = &c;
      --list.holes;
    } else {
      list.entries.insert(at, {seq, &c});
      ++list.inserts;
    }
  }
}

void Lifecycle::endBatch() {
  assert(batchDepth_ > 0);
  if (--batchDepth_ > 0) return;
  auto objects = std::move(batchObjects_);
  batchObjects_.clear();
  // Clear the flag on the whole batch before waking anyone, so an Awake that touches another
  // object of the batch finds it out of the batch.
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
    push(kUpdate, c);
    c.inUpdateList_ = true;
  }
  if (c.hasFixedUpdate_) push(kFixed, c);
  if (c.hasLateUpdate_) push(kLate, c);
  GameObject& o = c.gameObject();
  if (o.inBatch_ || !o.activeInHierarchy()) return;
  // Set before the call, so that if Awake leads back here through activation or enabling it does
  // not run twice.
  c.awoken_ = true;
  c.Awake();
  // Awake may have disabled or destroyed the component, hidden its object, or already caused
  // OnEnable, so everything is checked again.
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
    push(kUpdate, c);
  else
    remove(kUpdate, c);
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
  // Places in the update lists are restored even inside a batch; only the waking waits.
  for (std::size_t i = 0; i < o.components_.size(); ++i) bringBack(*o.components_[i]);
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
  if (c.enabled_ && !c.destroyed_) bringBack(c);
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
      // The same component can be queued twice, and started_ drops the repeat. One that cannot run
      // now is dropped too, and is queued again when it is activated or enabled.
      if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled() || c->gameObject().inBatch_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void Lifecycle::runList(Phase phase, UpdateList& list) {
  // Components added during the pass wait for the next one (their Start comes first).
  const std::uint64_t limit = nextSeq_;
  for (std::size_t i = 0; i < list.entries.size() && list.entries[i].seq < limit;) {
    Component* c = list.entries[i].component;
    if (!c || c->destroyed_) {
      ++i;
      continue;
    }
    if (!c->isActiveAndEnabled()) {
      putAside(list, i++);
      continue;
    }
    if (!c->started_) {
      ++i;
      continue;
    }
    // Remembered before the call, because an update can bring a component back and shift the
    // entries, or reallocate them.
    const std::uint64_t seq = list.entries[i].seq, inserts = list.inserts;
    switch (phase) {
      case Phase::Update: c->Update(); break;
      case Phase::Fixed: c->FixedUpdate(); break;
      case Phase::Late: c->LateUpdate(); break;
    }
    if (list.inserts == inserts) {
      ++i;
    } else {  // a component came back to its place meanwhile: find this one's again
      // The first entry after our own seq: if 5 comes back while 7 runs at index 1 of 3, 7, 9, the
      // pass goes on at index 3 with 9, and 7 is not run twice.
      i = static_cast<std::size_t>(
          std::upper_bound(list.entries.begin(), list.entries.end(), seq,
                           [](std::uint64_t s, const UpdateList::Entry& e) { return s < e.seq; }) -
          list.entries.begin());
    }
  }
  if (list.holes > 0) {
    auto& e = list.entries;
    e.erase(std::remove_if(e.begin(), e.end(), [](const UpdateList::Entry& x) { return x.component == nullptr; }),
            e.end());
    list.holes = 0;
  }
}

bool Lifecycle::retire(Component& c) {
  if (c.destroyed_) return false;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  // A component that was never awoken gets no OnDestroy.
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  return true;
}

// The lists hold plain pointers, so this must run before the component is freed.
void Lifecycle::forget(Component& c) {
  if (c.inUpdateList_) remove(kUpdate, c);
  c.inUpdateList_ = false;
  if (c.hasFixedUpdate_) remove(kFixed, c);
  if (c.hasLateUpdate_) remove(kLate, c);
  std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr), pendingStart_.end());
}

}  // namespace eng
