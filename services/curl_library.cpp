// libcurl, loaded when the game first uses it rather than when the program starts:
// with its two dozen libraries (TLS, Kerberos, LDAP, SSH, ...) it was a quarter of the
// loader's work before `main`, and most starts make no transfer at all (no outside
// server is set up). The program does not link libcurl; these are the curl functions
// the game calls, each loading the library on its first call and calling libcurl's
// own. When the library cannot be loaded (logged once) they fail the way curl fails,
// so every transfer ends with an error and nothing else changes.
#define CURL_DISABLE_TYPECHECK  // the checking macros would rename the definitions below
#include <curl/curl.h>

#include <cstdarg>

#include "engine/shared_library.h"

namespace {

eng::SharedLibrary curl{{.file = "libcurl.so.4",
                         .logModule = "net",
                         .level = eng::LogLevel::Error,
                         .withoutIt = "every transfer fails; install the Debian package libcurl4"}};

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  GF_CALL_LOADED(curl, curl_global_init, CURLE_FAILED_INIT, flags);
}

const char* curl_easy_strerror(CURLcode code) {
  GF_CALL_LOADED(curl, curl_easy_strerror, "libcurl is not loaded", code);
}

CURL* curl_easy_init(void) {
  GF_CALL_LOADED(curl, curl_easy_init, nullptr);
}

void curl_easy_cleanup(CURL* easy) {
  GF_CALL_LOADED(curl, curl_easy_cleanup, void(), easy);
}

// An option's one argument is a long, a pointer, a function pointer or a curl_off_t,
// told by the range the option's number lies in (as libcurl itself reads it).
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
  GF_LOADED_FUNCTION(curl, curl_easy_setopt);
  if (!real_fn) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode result;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    result = real_fn(easy, option, va_arg(args, long));
  else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    result = real_fn(easy, option, va_arg(args, void*));
  else if (option < CURLOPTTYPE_OFF_T)
    result = real_fn(easy, option, va_arg(args, void (*)()));
  else if (option < CURLOPTTYPE_BLOB)
    result = real_fn(easy, option, va_arg(args, curl_off_t));
  else
    result = real_fn(easy, option, va_arg(args, void*));
  va_end(args);
  return result;
}

// Every query's one argument is a pointer to where the answer goes.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
  GF_LOADED_FUNCTION(curl, curl_easy_getinfo);
  if (!real_fn) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  void* answer = va_arg(args, void*);
  va_end(args);
  return real_fn(easy, info, answer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  GF_CALL_LOADED(curl, curl_slist_append, nullptr, list, text);
}

void curl_slist_free_all(curl_slist* list) {
  GF_CALL_LOADED(curl, curl_slist_free_all, void(), list);
}

CURLM* curl_multi_init(void) {
  GF_CALL_LOADED(curl, curl_multi_init, nullptr);
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  GF_CALL_LOADED(curl, curl_multi_cleanup, CURLM_BAD_HANDLE, multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
  GF_CALL_LOADED(curl, curl_multi_add_handle, CURLM_BAD_HANDLE, multi, easy);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
  GF_CALL_LOADED(curl, curl_multi_remove_handle, CURLM_BAD_HANDLE, multi, easy);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  GF_LOADED_FUNCTION(curl, curl_multi_perform);
  if (!real_fn) {
    if (running) *running = 0;
    return CURLM_BAD_HANDLE;
  }
  return real_fn(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  GF_LOADED_FUNCTION(curl, curl_multi_info_read);
  if (!real_fn) {
    if (left) *left = 0;
    return nullptr;
  }
  return real_fn(multi, left);
}

curl_mime* curl_mime_init(CURL* easy) {
  GF_CALL_LOADED(curl, curl_mime_init, nullptr, easy);
}

void curl_mime_free(curl_mime* mime) {
  GF_CALL_LOADED(curl, curl_mime_free, void(), mime);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime) {
  GF_CALL_LOADED(curl, curl_mime_addpart, nullptr, mime);
}

CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
  GF_CALL_LOADED(curl, curl_mime_name, CURLE_FAILED_INIT, part, name);
}

CURLcode curl_mime_filename(curl_mimepart* part, const char* filename) {
  GF_CALL_LOADED(curl, curl_mime_filename, CURLE_FAILED_INIT, part, filename);
}

CURLcode curl_mime_type(curl_mimepart* part, const char* type) {
  GF_CALL_LOADED(curl, curl_mime_type, CURLE_FAILED_INIT, part, type);
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
  GF_CALL_LOADED(curl, curl_mime_data, CURLE_FAILED_INIT, part, data, size);
}

}  // extern "C"
