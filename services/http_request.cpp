// Setting up an easy handle for one HTTP request.
#include "services/http_request.h"

namespace gf {

// Turns an HttpRequest into a configured curl easy handle and passes it to CurlTransfers, which
// reports through the callback. curl keeps pointers to the header list and the form instead of
// copying them, so both travel with the transfer in a cleanup function. The address check is a
// case-sensitive prefix test.
bool isHttpAddress(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

int startHttp(CurlTransfers& transfers, const HttpRequest& request, TransferDone done) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Glimmerfin");
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_mime* mime = nullptr;
  if (request.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method == "POST") {
    if (!request.form.empty()) {
      mime = curl_mime_init(easy);
      for (const auto& f : request.form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, f.name.c_str());
        curl_mime_data(part, f.data.data(), f.data.size());
        if (!f.fileName.empty()) curl_mime_filename(part, f.fileName.c_str());
        if (!f.contentType.empty()) curl_mime_type(part, f.contentType.c_str());
      }
      curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
    } else {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      // The size is set first because curl copies that many bytes here; without it the copy would
      // stop at the first zero byte of the body.
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
  }
  // Both frees accept null, so a request without headers or form needs no test.
  return transfers.start(easy, std::move(done), [headers, mime] {
    curl_slist_free_all(headers);
    curl_mime_free(mime);
  });
}

}  // namespace gf
