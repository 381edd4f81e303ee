// Remote configuration: a flat JSON object of named values ("ReviewGame", "ping",
// "pingThreshold", the four advert priorities, "link", "url") read from a file or an
// http(s) address. Reading never blocks: the cached copy in the save folder (or the
// defaults) serve at once, a fetched copy replaces them when it arrives and is cached
// for the next run. A missing value reads as false, 0 or empty.
#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "services/curl_transfers.h"

namespace gf {

inline constexpr const char* kRemoteConfigCacheName = "remote_config.json";

// The remote keys the game reads.
namespace remote {
inline constexpr const char* kReviewGame = "ReviewGame";
inline constexpr const char* kPing = "ping";
inline constexpr const char* kPingThreshold = "pingThreshold";
inline constexpr const char* kPrimaryPriority = "PriorityPrimary";
inline constexpr const char* kVideoPriority = "PriorityVideo";
inline constexpr const char* kListedPriority = "PriorityListed";
inline constexpr const char* kMediationPriority = "PriorityMediation";
inline constexpr const char* kLink = "link";
inline constexpr const char* kUrl = "url";
}  // namespace remote

class RemoteConfig {
 public:
  enum class Source { Defaults, Cache, File, Network };

  // Starts reading `address` (a file path or an http(s) address; empty: defaults only).
  // `cacheFile` may be empty (no cache). A file is read at once; an address is fetched
  // on `transfers`, with the cache serving until it arrives.
  void begin(const std::string& address, const std::filesystem::path& cacheFile, CurlTransfers& transfers);

  [[nodiscard]] bool has(const std::string& key) const { return values_.contains(key); }
  [[nodiscard]] bool getBool(const std::string& key) const;
  [[nodiscard]] int getInt(const std::string& key) const;
  [[nodiscard]] std::string getText(const std::string& key) const;
  [[nodiscard]] Source source() const { return source_; }
  [[nodiscard]] bool fetching() const { return fetching_; }

  // Replaces the values from JSON text; false (values kept, one log line) when the text
  // is not a JSON object. For tests and the runner.
  bool setFromText(const std::string& text, Source source, const std::string& where);

 private:
  nlohmann::json values_ = nlohmann::json::object();
  Source source_ = Source::Defaults;
  bool fetching_ = false;
  std::filesystem::path cacheFile_;
};

}  // namespace gf
