// The texts of the message panels, from content/texts/messages.json.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gf {

class Game;

inline constexpr const char* kMessageTextsFile = "texts/messages.json";
// Every message of the panels, by its field name; the file must have each exactly once.
inline constexpr std::array<const char*, 12> kMessageNames = {
    "noCoins", "noGems", "fishGot", "decorationGot", "supplyGot", "gotlife",
    "capictyFull", "nouse", "itemExits", "noAqurium", "deletemsg", "deletemsgcurepanel"};

struct MessageText {
  std::string name;
  std::string title;
  std::string text;
  bool shopButton = false;  // offers a button that opens the shop
};

// eng::context<MessageTexts>(world) once installed, in the order of kMessageNames.
struct MessageTexts {
  std::vector<MessageText> messages;
};

// Checks a parsed messages.json; throws ContentError naming `fileName`, the entry and
// what was expected (unknown, missing or repeated names, empty texts).
[[nodiscard]] MessageTexts parseMessageTexts(const nlohmann::json& doc, const std::string& fileName);
void installMessageTexts(Game& game);

}  // namespace gf
