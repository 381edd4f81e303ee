// Opening a web or store address outside the game (the browser, the store app). The
// window installs one that asks the system; the runner and tests install a recorder.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace gf {

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // Hands the address to the system; false when the system refused it.
  [[nodiscard]] virtual bool open(const std::string& address) = 0;
};

// Remembers every address and answers `succeed`.
class RecordingOpener : public AddressOpener {
 public:
  std::vector<std::string> opened;
  bool succeed = true;
  [[nodiscard]] bool open(const std::string& address) override {
    opened.push_back(address);
    return succeed;
  }
};

struct AddressOpenerSlot {
  std::shared_ptr<AddressOpener> opener;  // null: no way out, the address is shown instead
};

void installAddressOpener(eng::World& world, std::shared_ptr<AddressOpener> opener);

// Opens `address` through the installed opener. With no opener, or when it refuses, the
// address is shown as a toast so the player can type it; an empty address (a page the
// settings leave unset) toasts that the page is not available. `what` names the page
// in the log ("privacy policy").
void openAddress(eng::World& world, const std::string& address, const std::string& what);

}  // namespace gf
