// HTTP requests on the process's transfers: GET, HEAD, POST with a body or a multipart
// form. Only http and https addresses are followed.
#pragma once
#include <string>
#include <vector>

#include "services/curl_transfers.h"

namespace gf {

struct FormField {
  std::string name;
  std::string data;
  std::string fileName;     // set: the field is a file upload
  std::string contentType;  // for a file ("image/png")
};

struct HttpRequest {
  std::string url;
  std::string method = "GET";  // GET, HEAD or POST
  std::vector<std::string> headers;  // "Name: value"
  std::string body;                  // POST without a form
  std::vector<FormField> form;       // POST as multipart/form-data when not empty
  long timeoutMs = 20000;            // the whole transfer
  long connectTimeoutMs = 8000;
};

// Starts the request; `done` reports at a later poll(). Returns the transfer's id.
int startHttp(CurlTransfers& transfers, const HttpRequest& request, TransferDone done);

// True for "http://..." and "https://..." addresses.
[[nodiscard]] bool isHttpAddress(const std::string& address);

}  // namespace gf
