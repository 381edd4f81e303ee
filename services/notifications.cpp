// The notification slot.
#include "services/notifications.h"

#include "engine/world.h"

namespace gf {

void installNotifications(eng::World& world, std::shared_ptr<NotificationService> service) {
  world.context<NotificationSlot>().service = service ? std::move(service) : std::make_shared<RecordingNotifications>();
}

NotificationService& notifications(eng::World& world) { return *world.context<NotificationSlot>().service; }

}  // namespace gf
