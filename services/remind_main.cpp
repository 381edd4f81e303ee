// glimmerfin-remind: shows the game's reminder as a desktop notification, at once or
// after a wait. The game's scheduler starts it (a user timer or a detached process).
//   glimmerfin-remind [--after SECONDS] [--bus ADDRESS] TITLE TEXT ICON IMAGE DATA
#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "services/desktop_notifications.h"

int main(int argc, char** argv) {
  double after = 0;
  std::string bus;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--after" && i + 1 < argc) {
      after = std::atof(argv[++i]);
    } else if (a == "--bus" && i + 1 < argc) {
      bus = argv[++i];
    } else {
      words.push_back(a);
    }
  }
  if (words.size() != 5) {
    std::cerr << "usage: glimmerfin-remind [--after SECONDS] [--bus ADDRESS] TITLE TEXT ICON IMAGE DATA\n";
    return 2;
  }
  timespec left{static_cast<time_t>(after), static_cast<long>((after - static_cast<double>(static_cast<time_t>(after))) * 1e9)};
  while (after > 0 && nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  gf::LocalNotification n{words[0], words[1], words[2], words[3], words[4], 0};
  std::string error;
  if (!gf::sendDesktopNotification(n, bus, &error)) {
    std::cerr << "glimmerfin-remind: " << error << "\n";
    return 1;
  }
  return 0;
}
