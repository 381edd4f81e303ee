// The notification slot.
#include "services/notifications.h"

#include "engine/object.h"

namespace gf {

// Keeps the world's notification service in its slot and puts a recording one there for null, so
// the accessor can dereference it without a test.
void installNotifications(eng::World& world, std::shared_ptr<NotificationService> service) {
  eng::context<NotificationSlot>(world).service = service ? std::move(service) : std::make_shared<RecordingNotifications>();
}

NotificationService& notifications(eng::World& world) { return *eng::context<NotificationSlot>(world).service; }

}  // namespace gf
