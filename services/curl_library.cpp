// libcurl, loaded when the game first uses it rather than when the program starts:
// with its two dozen libraries (TLS, Kerberos, LDAP, SSH, ...) it was a quarter of the
// loader's work before `main`, and most starts make no transfer at all (no outside
// server is set up). The program does not link libcurl; these are the curl functions
// the game calls, each loading the library on its first call and calling libcurl's
// own. When the library cannot be loaded (logged once) they fail the way curl fails,
// so every transfer ends with an error and nothing else changes.
#define CURL_DISABLE_TYPECHECK  // the checking macros would rename the definitions below
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <string>

#include "engine/log.h"

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

void* library() {
  static void* const handle = [] {
    void* h = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* why = ::dlerror();
      eng::logError("net", std::string("cannot load ") + kLibrary + " (" + (why ? why : "unknown") +
                               "): every transfer fails; install the Debian package libcurl4");
    }
    return h;
  }();
  return handle;
}

template <class Fn>
Fn real(const char* name) {
  void* h = library();
  return h ? reinterpret_cast<Fn>(::dlsym(h, name)) : nullptr;
}

}  // namespace

// Each function looks its libcurl twin up once.
#define GF_CURL_REAL(name) static const auto real_fn = real<decltype(&::name)>(#name)

extern "C" {

CURLcode curl_global_init(long flags) {
  GF_CURL_REAL(curl_global_init);
  return real_fn ? real_fn(flags) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code) {
  GF_CURL_REAL(curl_easy_strerror);
  return real_fn ? real_fn(code) : "libcurl is not loaded";
}

CURL* curl_easy_init(void) {
  GF_CURL_REAL(curl_easy_init);
  return real_fn ? real_fn() : nullptr;
}

void curl_easy_cleanup(CURL* easy) {
  GF_CURL_REAL(curl_easy_cleanup);
  if (real_fn) real_fn(easy);
}

// An option's one argument is a long, a pointer, a function pointer or a curl_off_t,
// told by the range the option's number lies in (as libcurl itself reads it).
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
  GF_CURL_REAL(curl_easy_setopt);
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
  GF_CURL_REAL(curl_easy_getinfo);
  if (!real_fn) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  void* answer = va_arg(args, void*);
  va_end(args);
  return real_fn(easy, info, answer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  GF_CURL_REAL(curl_slist_append);
  return real_fn ? real_fn(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  GF_CURL_REAL(curl_slist_free_all);
  if (real_fn) real_fn(list);
}

CURLM* curl_multi_init(void) {
  GF_CURL_REAL(curl_multi_init);
  return real_fn ? real_fn() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  GF_CURL_REAL(curl_multi_cleanup);
  return real_fn ? real_fn(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
  GF_CURL_REAL(curl_multi_add_handle);
  return real_fn ? real_fn(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
  GF_CURL_REAL(curl_multi_remove_handle);
  return real_fn ? real_fn(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  GF_CURL_REAL(curl_multi_perform);
  if (!real_fn) {
    if (running) *running = 0;
    return CURLM_BAD_HANDLE;
  }
  return real_fn(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  GF_CURL_REAL(curl_multi_info_read);
  if (!real_fn) {
    if (left) *left = 0;
    return nullptr;
  }
  return real_fn(multi, left);
}

curl_mime* curl_mime_init(CURL* easy) {
  GF_CURL_REAL(curl_mime_init);
  return real_fn ? real_fn(easy) : nullptr;
}

void curl_mime_free(curl_mime* mime) {
  GF_CURL_REAL(curl_mime_free);
  if (real_fn) real_fn(mime);
}

curl_mimepart* curl_mime_addpart(curl_mime* mime) {
  GF_CURL_REAL(curl_mime_addpart);
  return real_fn ? real_fn(mime) : nullptr;
}

CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
  GF_CURL_REAL(curl_mime_name);
  return real_fn ? real_fn(part, name) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_filename(curl_mimepart* part, const char* filename) {
  GF_CURL_REAL(curl_mime_filename);
  return real_fn ? real_fn(part, filename) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_type(curl_mimepart* part, const char* type) {
  GF_CURL_REAL(curl_mime_type);
  return real_fn ? real_fn(part, type) : CURLE_FAILED_INIT;
}

CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
  GF_CURL_REAL(curl_mime_data);
  return real_fn ? real_fn(part, data, size) : CURLE_FAILED_INIT;
}

}  // extern "C"
