// Shared pieces of the network tests: a scratch folder, the helper servers, and polling
// the transfers until a condition holds (or a few seconds pass).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "services/curl_transfers.h"
#include "tests/support/local_server.h"

namespace nettest {

inline const std::string kServers = std::string(GF_TEST_DATA_DIR) + "/services/servers/";

class NetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogToStderr(false);
    dir_ = std::filesystem::temp_directory_path() /
           ("gf-net-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    eng::setLogToStderr(true);
  }
  // Polls until `done` holds or `seconds` pass; false on the time-out.
  bool pollUntil(const std::function<bool()>& done, double seconds = 8) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      transfers_.poll();
      tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  virtual void tick() {}

  // An answering HTTP server; `routes` as the server script takes them.
  std::unique_ptr<testsupport::LocalServer> httpServer(const nlohmann::json& routes = nlohmann::json::object()) {
    const auto routesFile = dir_ / "routes.json";
    std::ofstream(routesFile) << routes.dump();
    return std::make_unique<testsupport::LocalServer>(
        kServers + "http_server.py", std::vector<std::string>{"answer", requestLog().string(), routesFile.string()});
  }
  std::unique_ptr<testsupport::LocalServer> silentServer() {
    return std::make_unique<testsupport::LocalServer>(kServers + "http_server.py",
                                                      std::vector<std::string>{"silent", "-"});
  }
  [[nodiscard]] std::filesystem::path requestLog() const { return dir_ / "requests.jsonl"; }
  // The requests the answering server received, oldest first.
  std::vector<nlohmann::json> requests() const {
    std::vector<nlohmann::json> all;
    std::ifstream in(requestLog());
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) all.push_back(nlohmann::json::parse(line));
    return all;
  }
  void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }
  static std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
  gf::CurlTransfers transfers_;
};

}  // namespace nettest
