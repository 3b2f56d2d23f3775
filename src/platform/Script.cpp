/*
 * Keeps all test-scripting state in one function-local static ScriptState, built on first use and
 * shared by every static Script method. Queued answers are consumed from the front in the order
 * they were queued. Recorded messages, dialogs and addresses accumulate until Reset. The failure
 * switches, screen area and framing hold are plain flags read back by the platform services.
 */
#include "platform/Script.h"

namespace plankora::platform {
namespace {

struct ScriptState {
  bool enabled = false;
  std::deque<MsgResult> messageAnswers;
  std::deque<DialogAnswer> dialogAnswers;
  std::vector<ShownMessage> messages;
  std::vector<ShownDialog> dialogs;
  std::vector<QString> urls;
  bool device3DUnavailable = false;
  bool frame3DFails = false;
  QRect screenArea;
  bool framingHeldBack = false;
};

ScriptState& State() {
  // A function-local static is constructed on the first call, so it does not depend on the order
  // in which translation units initialise.
  static ScriptState s;
  return s;
}

}  // namespace

void Script::Enable(bool on) { State().enabled = on; }
bool Script::Enabled() { return State().enabled; }

void Script::Reset() {
  // Reset keeps only the enabled flag: after enabling and queueing Yes, Reset leaves the queue
  // empty while Enabled stays true.
  bool on = State().enabled;
  State() = ScriptState{};
  State().enabled = on;
}

void Script::QueueMessageAnswer(MsgResult r) { State().messageAnswers.push_back(r); }
void Script::QueueDialogAnswer(DialogAnswer a) { State().dialogAnswers.push_back(std::move(a)); }

const std::vector<ShownMessage>& Script::Messages() { return State().messages; }
const std::vector<ShownDialog>& Script::Dialogs() { return State().dialogs; }
const std::vector<QString>& Script::OpenedUrls() { return State().urls; }

// Queue Yes, then No: the first call gives Yes, the second No, and the third nullopt, which leaves
// the caller to its default.
std::optional<MsgResult> Script::NextMessageAnswer() {
  auto& q = State().messageAnswers;
  if (q.empty()) return std::nullopt;
  MsgResult r = q.front();
  q.pop_front();
  return r;
}

std::optional<DialogAnswer> Script::NextDialogAnswer() {
  auto& q = State().dialogAnswers;
  if (q.empty()) return std::nullopt;
  // The front is copied out before pop_front destroys it.
  DialogAnswer a = q.front();
  q.pop_front();
  return a;
}

void Script::RecordMessage(ShownMessage m) { State().messages.push_back(std::move(m)); }
void Script::RecordDialog(ShownDialog d) { State().dialogs.push_back(std::move(d)); }
void Script::RecordUrl(QString url) { State().urls.push_back(std::move(url)); }

void Script::SetDevice3DUnavailable(bool on) { State().device3DUnavailable = on; }
bool Script::Device3DUnavailable() { return State().device3DUnavailable; }
void Script::SetFrame3DFails(bool on) { State().frame3DFails = on; }
bool Script::Frame3DFails() { return State().frame3DFails; }
void Script::SetScreenArea(QRect area) { State().screenArea = area; }
QRect Script::ScreenArea() { return State().screenArea; }
void Script::SetFramingHeldBack(bool on) { State().framingHeldBack = on; }
bool Script::FramingHeldBack() { return State().framingHeldBack; }

}  // namespace plankora::platform
