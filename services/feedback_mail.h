// Feedback by mail: libcurl's SMTP on the process's transfers (never blocking), port
// 587 with STARTTLS required and the server's certificate verified, logged in with the
// feedback account. The password is never logged, stored in the save or shown.
#pragma once
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "services/curl_transfers.h"
#include "services/settings.h"

namespace gf {

inline constexpr const char* kFeedbackSubject = "Glimmerfin Game";

struct MailMessage {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
};

using MailDone = std::function<void(bool sent, const std::string& why)>;

// Starts sending; `done` reports at a later poll. Settings that lack the server, the
// account or the password fail at the next poll with the reason, and nothing is sent.
void sendMail(CurlTransfers& transfers, const MailSettings& settings, const MailMessage& message, MailDone done);

// The mail text as sent: headers and the body, lines ending in CRLF.
[[nodiscard]] std::string mailPayload(const MailMessage& message);

// `FeedbackMail`, on the feedback form: shows the player's name and sends what was
// typed to the feedback account, the answer arriving as a toast.
class FeedbackMail : public eng::ComponentT<FeedbackMail> {
 public:
  static constexpr const char* kTypeName = "FeedbackMail";
  std::string feedBack;         // the text typed (read from the input field when it has one)
  eng::ObjRef userName;         // a Text that shows "playerName"
  eng::ObjRef inputFieldRef;    // the InputField

  void OnEnable() override;
  // The send button: nothing for empty feedback; one mail at a time.
  void SendEmail();
  // Puts `text` in the input field, as typing does (the runner's way to type).
  void Type(const std::string& text);
  [[nodiscard]] bool sending() const { return sending_; }

  static void registerOps(eng::OpBuilder<FeedbackMail>& b) {
    b.op("SendEmail", &FeedbackMail::SendEmail).op("Type", &FeedbackMail::Type);
  }
  void visitRefs(const eng::RefVisitor& v) override {
    v(userName);
    v(inputFieldRef);
  }

 private:
  bool sending_ = false;
};

}  // namespace gf
