// Reading, fetching and caching the remote configuration.
#include "services/remote_config.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/log.h"
#include "services/http_request.h"

namespace gf {
namespace {

// Fills the configuration from a cached copy first, so values are there at once, and then from the
// given address, which is read directly if it is a file path and fetched if it is a web address.
// Each text goes through setFromText, which replaces the whole set of values or leaves it
// untouched; text accepted from a file or the network becomes the new cache. The getters convert
// loosely typed values and fall back to false, 0 or empty text.
bool readFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

// Written beside and renamed over, so a crash mid-write leaves the old cache whole.
void writeCache(const std::filesystem::path& file, const std::string& text) {
  if (file.empty()) return;
  const auto temp = file.string() + ".new";
  {
    // The inner scope closes the stream before the file is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      eng::logWarn("config", "could not write the cache " + temp);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) eng::logWarn("config", "could not replace the cache " + file.string() + ": " + ec.message());
}

}  // namespace

bool RemoteConfig::setFromText(const std::string& text, Source source, const std::string& where) {
  // The last argument turns exceptions off: broken text comes back as a discarded value instead.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::logWarn("config", "remote configuration from " + where + " is not a JSON object; kept what was there");
    return false;
  }
  // Replaced, not merged: a key that only the earlier document had is gone afterwards.
  values_ = std::move(doc);
  source_ = source;
  return true;
}

void RemoteConfig::begin(const std::string& address, const std::filesystem::path& cacheFile, CurlTransfers& transfers) {
  cacheFile_ = cacheFile;
  std::string text;
  if (!cacheFile.empty() && readFile(cacheFile, text)) setFromText(text, Source::Cache, cacheFile.string());
  if (address.empty()) return;
  if (!isHttpAddress(address)) {
    if (readFile(address, text)) {
      if (setFromText(text, Source::File, address)) writeCache(cacheFile_, text);
    } else {
      eng::logWarn("config", "remote configuration file " + address + " cannot be read; " +
                                 (source_ == Source::Cache ? "using the cached copy" : "using the defaults"));
    }
    return;
  }
  fetching_ = true;
  HttpRequest request;
  request.url = address;
  // The callback holds this, so the object must outlive the transfer; the address is copied
  // because the caller's string may be gone by then.
  startHttp(transfers, request, [this, address](const TransferResult& r) {
    fetching_ = false;
    // A completed transfer is not enough: a 404 page has a body too, and must not replace the
    // values or the cache.
    if (!r.ok() || r.status != 200) {
      eng::logWarn("config", "remote configuration not fetched from " + address + " (" +
                                 (r.ok() ? "HTTP " + std::to_string(r.status) : r.error) + "); " +
                                 (source_ == Source::Cache ? "using the cached copy" : "using the defaults"));
      return;
    }
    if (setFromText(r.body, Source::Network, address)) writeCache(cacheFile_, r.body);
  });
}

bool RemoteConfig::getBool(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  if (it->is_string()) {
    const auto s = it->get<std::string>();
    // Only these spellings count as true; "TRUE" and "yes" give false.
    return s == "true" || s == "True" || s == "1";
  }
  return false;
}

int RemoteConfig::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  double v = 0;
  if (it->is_number()) {
    v = it->get<double>();
  } else if (it->is_string()) {
    try {
      // Reads a leading number, so "12.7" and "12abc" both end as 12. Text without one, or beyond
      // a double's range, throws and gives 0.
      v = std::stod(it->get<std::string>());
    } catch (...) {
      return 0;
    }
  } else {
    return 0;
  }
  // Text such as "nan" or "inf" parses without an error, but converting it to int would be
  // undefined.
  if (!std::isfinite(v)) return 0;
  // Saturates: a priority of 1e12 is "last", not a wrapped negative.
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(v);
}

std::string RemoteConfig::getText(const std::string& key) const {
  auto it = values_.find(key);
  // Numbers and booleans are not turned into text; they give an empty string, as a missing key
  // does.
  if (it == values_.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

}  // namespace gf
