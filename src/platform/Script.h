// Test scripting of the platform's modal and outward-facing services.
//
// When scripting is on, message boxes and the open and save dialogs show
// nothing: each records what it would have shown and returns the next queued
// answer (or a safe default when none is queued), and the shell's "open"
// only records the address. Window tests switch it on once for the whole
// test program, so that no test can block on a modal window.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace plankora::platform {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Yes, No };

struct ShownMessage {
  QString Text;
  QString Title;
  MsgButtons Buttons = MsgButtons::OK;
  MsgIcon Icon = MsgIcon::None;
};

enum class DialogKind { Open, Save };

// What a scripted dialog was asked to show.
struct ShownDialog {
  DialogKind Kind = DialogKind::Open;
  QStringList NameFilters;   // the filters as the Qt dialog would list them
  int FilterIndex = 0;       // 1-based pair shown first
  QString FileName;          // initial file name
  QString InitDir;
  QString DialogTitle;
  QString DefaultExt;
  long Flags = 0;            // the flags the dialog record would carry
};

// The answer of the next scripted dialog: OK with a path (and the filter
// pair in force, 1-based; 0 keeps the caller's), or Cancel.
struct DialogAnswer {
  bool Ok = false;
  QString Path;
  int FilterIndex = 0;
  bool ReadOnlyTicked = false;
};

class Script {
 public:
  static void Enable(bool on = true);
  static bool Enabled();
  // Forgets queued answers and everything recorded.
  static void Reset();

  static void QueueMessageAnswer(MsgResult r);
  static void QueueDialogAnswer(DialogAnswer a);

  static const std::vector<ShownMessage>& Messages();
  static const std::vector<ShownDialog>& Dialogs();
  static const std::vector<QString>& OpenedUrls();

  // Used by the platform's own services.
  static std::optional<MsgResult> NextMessageAnswer();
  static std::optional<DialogAnswer> NextDialogAnswer();
  static void RecordMessage(ShownMessage m);
  static void RecordDialog(ShownDialog d);
  static void RecordUrl(QString url);

  // The 3D device's failure roads: no device can be made, or every frame
  // fails. Both off after Reset.
  static void SetDevice3DUnavailable(bool on);
  static bool Device3DUnavailable();
  static void SetFrame3DFails(bool on);
  static bool Frame3DFails();

  // The screen area that windows are fitted into, in place of the screen's
  // own (a small laptop screen, say); an empty rectangle (the default after
  // Reset) gives the screen's own back.
  static void SetScreenArea(QRect area);
  static QRect ScreenArea();

  // Holds the window manager's framing back: while on, no top-level window
  // counts as framed (as on X11 between a window's showing and its framing),
  // so that a test chooses when the framing comes. Off after Reset.
  static void SetFramingHeldBack(bool on);
  static bool FramingHeldBack();
};

}  // namespace plankora::platform
