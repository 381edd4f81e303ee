// Sending feedback over SMTP with STARTTLS.
#include "services/feedback_mail.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/ui.h"
#include "engine/world_calls.h"
#include "services/services_process.h"
#include "ui/toast.h"

namespace gf {
namespace {

// Builds a plain-text mail and sends it through the shared CurlTransfers, with a form component on
// top. SendEmail takes the text from the input field, sendMail sets up the curl handle, and
// libcurl pulls the payload piece by piece from an Upload, which counts what has been handed over.
// The outcome comes back from a later poll, where the form is looked up again because it may be
// gone by then. The form's sending_ flag holds from the start until that report, so one form has
// one mail under way at a time.
struct Upload {
  std::string data;
  std::size_t sent = 0;
};

// libcurl calls this until it returns 0, which ends the mail. Ten bytes through a four-byte buffer
// go as 4, 4, 2 and then 0.
std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* up = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, up->data.size() - up->sent);
  std::memcpy(buffer, up->data.data() + up->sent, n);
  up->sent += n;
  return n;
}

// Lines end in CRLF, as mail wants; a lone LF in the typed text becomes one too.
std::string crlf(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "a\nb" becomes "a\r\nb", while an existing "\r\n" stays as it is. The test for i == 0 keeps
    // the look back inside the text.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// Header values keep to one line: a typed CR or LF cannot add a header.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string mailPayload(const MailMessage& m) {
  char date[64] = {};
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // The time is taken in UTC because the format below writes the zone as a fixed +0000.
  gmtime_r(&now, &tm);
  std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  std::string p;
  p += "Date: " + std::string(date) + "\r\n";
  p += "From: <" + oneLine(m.from) + ">\r\n";
  p += "To: <" + oneLine(m.to) + ">\r\n";
  p += "Subject: " + oneLine(m.subject) + "\r\n";
  // The second line end makes the empty line that separates headers from body, so any new header
  // must go before it.
  p += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n";
  p += crlf(m.body) + "\r\n";
  return p;
}

void sendMail(CurlTransfers& transfers, const MailSettings& s, const MailMessage& message, MailDone done) {
  std::string missing;
  // Only the first missing setting is named: with server and password both empty, the message
  // speaks of the server.
  if (s.server.empty()) missing = "the mail server";
  else if (s.account.empty()) missing = "the mail account";
  else if (s.password.empty()) missing = "the mail password";
  if (!missing.empty()) {
    // Reported at the next poll like any failure, so the caller sees one path.
    transfers.later([done, missing] { done(false, missing + " is not set (settings file)"); });
    return;
  }
  CURL* easy = curl_easy_init();
  const std::string url = "smtp://" + s.server + ":" + std::to_string(s.port);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
  curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));  // STARTTLS or nothing
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, s.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_USERNAME, s.account.c_str());
  curl_easy_setopt(easy, CURLOPT_PASSWORD, s.password.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
  // Limits the whole transfer to 30 seconds, of which connecting may take 10.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 30000L);
  curl_easy_setopt(easy, CURLOPT_MAIL_FROM, ("<" + message.from + ">").c_str());
  // libcurl copies string options, so temporaries will do for those, but it does not copy this
  // list, which must live until the transfer ends.
  curl_slist* to = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
  curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, to);
  // The handle holds only a bare pointer to the upload. The cleanup function's copy of the shared
  // pointer keeps it alive for as long as libcurl may read.
  auto upload = std::make_shared<Upload>();
  upload->data = mailPayload(message);
  curl_easy_setopt(easy, CURLOPT_READFUNCTION, readUpload);
  curl_easy_setopt(easy, CURLOPT_READDATA, upload.get());
  curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
  transfers.start(
      easy,
      [done](const TransferResult& r) {
        if (r.ok()) done(true, {});
        else done(false, r.error + (r.status ? " (reply " + std::to_string(r.status) + ")" : ""));
      },
      [to, upload] { curl_slist_free_all(to); });
}

void FeedbackMail::OnEnable() {
  if (hasStore() && store().hasKey("playerName"))
    if (eng::GameObject* o = eng::resolve(world(), userName))
      if (auto* t = o->get<eng::Text>()) t->text = store().getString("playerName");
}

void FeedbackMail::Type(const std::string& text) {
  // Kept even when no input field is found, so SendEmail still has a text to send.
  feedBack = text;
  if (eng::GameObject* o = eng::resolve(world(), inputFieldRef))
    if (auto* input = o->get<eng::InputField>()) {
      input->text = text;
      input->refresh();
    }
}

void FeedbackMail::SendEmail() {
  eng::InputField* field = nullptr;
  if (eng::GameObject* o = eng::resolve(world(), inputFieldRef)) field = o->get<eng::InputField>();
  // The field wins over feedBack whenever there is one, even when it is empty.
  if (field) feedBack = field->text;
  if (feedBack.empty()) return;
  if (sending_) {
    eng::logInfo("mail", "a feedback mail is on its way already");
    return;
  }
  ServicesProcess& s = services(world());
  const MailSettings& mail = s.settings.mail;
  // The account writes to itself: it is both sender and recipient.
  MailMessage message{mail.account, mail.account, kFeedbackSubject, feedBack};
  sending_ = true;
  // The callback holds a reference to look up, not `this`, since the form can be destroyed while
  // the mail is under way. The world is captured by reference and must outlive the transfer.
  const eng::ObjRef self = object();
  eng::World& w = world();
  sendMail(*s.transfers, mail, message, [&w, self](bool sent, const std::string& why) {
    eng::GameObject* o = eng::resolve(w, self);
    FeedbackMail* form = o ? o->get<FeedbackMail>() : nullptr;
    if (form) form->sending_ = false;
    if (!sent) {
      eng::logWarn("mail", "feedback not sent: " + why);
      // The typed text stays in the form after a failure, so it can be sent again.
      showToast(w, "Service Not Available, Try Late");
      return;
    }
    eng::logInfo("mail", "feedback sent");
    showToast(w, "Thanks for your feedback..");
    // With the form gone the toast has still been shown; only the clearing is left out.
    if (!form) return;
    form->feedBack.clear();
    if (eng::GameObject* f = eng::resolve(w, form->inputFieldRef))
      if (auto* input = f->get<eng::InputField>()) {
        input->text.clear();
        input->refresh();
      }
  });
}

}  // namespace gf
