// A notification server for the reminder test: it owns org.freedesktop.Notifications on
// the bus at ADDRESS and appends one line per Notify call to FILE
// ("app|icon|summary|body|image-path|data"), answering with a fresh id. It runs until
// the bus goes away or it is stopped.
//   notification-recorder ADDRESS FILE
#include <dbus/dbus.h>

#include <cstdio>
#include <chrono>
#include <fstream>
#include <thread>
#include <iostream>
#include <string>

namespace {

std::string hint(DBusMessageIter* hints, const std::string& wanted) {
  std::string found;
  DBusMessageIter dict;
  dbus_message_iter_recurse(hints, &dict);
  while (dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY) {
    DBusMessageIter entry, variant;
    dbus_message_iter_recurse(&dict, &entry);
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &variant);
    if (key && wanted == key && dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
      const char* v = nullptr;
      dbus_message_iter_get_basic(&variant, &v);
      found = v ? v : "";
    }
    dbus_message_iter_next(&dict);
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: notification-recorder ADDRESS FILE\n";
    return 2;
  }
  DBusError err;
  dbus_error_init(&err);
  // The bus's socket file appears a moment before the daemon listens on it: try again
  // for a few seconds rather than fail on a busy machine.
  DBusConnection* c = nullptr;
  for (int attempt = 0; attempt < 50 && !c; ++attempt) {
    if (dbus_error_is_set(&err)) dbus_error_free(&err);
    c = dbus_connection_open_private(argv[1], &err);
    if (!c) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!c || !dbus_bus_register(c, &err)) {
    std::cerr << "recorder: " << (err.message ? err.message : "no bus") << "\n";
    return 1;
  }
  if (dbus_bus_request_name(c, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &err) !=
      DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::cerr << "recorder: cannot own the name\n";
    return 1;
  }
  std::ofstream(std::string(argv[2]) + ".ready") << "ready\n";
  dbus_uint32_t next = 1;
  while (dbus_connection_read_write(c, 200)) {
    while (DBusMessage* m = dbus_connection_pop_message(c)) {
      if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify")) {
        DBusMessageIter it;
        dbus_message_iter_init(m, &it);
        auto str = [&it]() {
          const char* s = nullptr;
          if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &s);
          dbus_message_iter_next(&it);
          return std::string(s ? s : "");
        };
        const std::string app = str();
        dbus_message_iter_next(&it);  // replaces_id
        const std::string icon = str(), summary = str(), body = str();
        dbus_message_iter_next(&it);  // actions
        const std::string image = hint(&it, "image-path"), data = hint(&it, "x-glimmerfin-data");
        {
          std::ofstream out(argv[2], std::ios::app);
          out << app << '|' << icon << '|' << summary << '|' << body << '|' << image << '|' << data << '\n';
        }
        DBusMessage* reply = dbus_message_new_method_return(m);
        const dbus_uint32_t id = next++;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(c, reply, nullptr);
        dbus_message_unref(reply);
      }
      dbus_message_unref(m);
    }
  }
  return 0;
}
