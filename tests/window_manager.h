// A real window manager for the window tests that need one: openbox, started
// by the test on the display that xvfb-run gives its program, with the
// machine's own settings and none of the user's, and stopped again when the
// test ends. A second client of the display, as a pager or the user's own
// tools are, asks the manager what a click on a window's frame would and
// reads back what the manager did: the window manager's word, not Qt's.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <poll.h>
#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace plankora::testing {

class WindowManager {
 public:
  // How long the manager may take to start, or to answer, on a loaded machine.
  static constexpr int kPatienceMs = 120000;

  enum class Outcome { Managing, CannotStart, NotManaging };

  WindowManager() { outcome_ = Start(); }
  ~WindowManager() {
    if (openbox_.state() != QProcess::NotRunning) {
      openbox_.terminate();
      if (!openbox_.waitForFinished(kPatienceMs)) {
        openbox_.kill();
        openbox_.waitForFinished(-1);
      }
    }
    if (x_) xcb_disconnect(x_);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  Outcome Result() const { return outcome_; }
  // Why openbox does not manage the display, for the skip or the failure.
  const std::string& Reason() const { return reason_; }

  // Asks the manager to maximise the window, as a click on its frame's
  // maximise button does: a _NET_WM_STATE request from another client.
  void Maximise(xcb_window_t w) {
    Send(w, Atom("_NET_WM_STATE"), {1, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
  }

  // Returns once the manager has handled every request that the program had
  // made by now, and the program has heard the manager's answers: the
  // program's round trip puts its requests before the manager, then this
  // client asks what frame a window of its own (never shown) would get, and
  // the manager's answer comes after them. False when no answer came.
  bool Settle() {
    const xcb_atom_t extents = Atom("_NET_FRAME_EXTENTS");
    Drain();
    QGuiApplication::sync();
    Send(probe_, Atom("_NET_REQUEST_FRAME_EXTENTS"), {});
    bool answered = false;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!answered && !deadline.hasExpired() && !xcb_connection_has_error(x_)) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) {
        const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
        answered = answered || ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->window == probe_ &&
                                p->atom == extents);
        std::free(e);
      }
      if (answered) break;
      pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
      ::poll(&fd, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
    }
    QGuiApplication::sync();
    return answered;
  }

  // Whether the manager holds the window maximised both ways.
  bool HoldsMaximised(xcb_window_t w) {
    const std::vector<uint32_t> states = Property(w, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
    auto has = [&](xcb_atom_t a) { return std::find(states.begin(), states.end(), a) != states.end(); };
    return has(Atom("_NET_WM_STATE_MAXIMIZED_VERT")) && has(Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
  }

  // The window's outer frame on the screen: its client area and the frame
  // extents the manager gives it.
  QRect Frame(xcb_window_t w) {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(x_, xcb_get_geometry(x_, w), nullptr), &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(x_, xcb_translate_coordinates(x_, w, root_, 0, 0), nullptr), &std::free);
    const std::vector<uint32_t> e = Property(w, Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!g || !at || e.size() != 4) return QRect();
    return QRect(at->dst_x, at->dst_y, g->width, g->height)
        .adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
  }

  // The area the manager gives maximised windows (the first desktop's).
  QRect WorkArea() {
    const std::vector<uint32_t> a = Property(root_, Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    return a.size() >= 4 ? QRect(int(a[0]), int(a[1]), int(a[2]), int(a[3])) : QRect();
  }

 private:
  Outcome Start() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      reason_ = "no X display: the test runs under xvfb-run";
      return Outcome::CannotStart;
    }
    int screen = 0;
    x_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(x_)) {
      reason_ = "the display cannot be reached";
      return Outcome::CannotStart;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x_));
    for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
    root_ = it.data->root;
    selection_ = Atom(("WM_S" + std::to_string(screen)).c_str());
    probe_ = xcb_generate_id(x_);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, probe_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    if (Managed()) {
      reason_ = "another window manager runs on the display";
      return Outcome::CannotStart;
    }
    if (!home_.isValid()) {
      reason_ = "no temporary folder for openbox's settings";
      return Outcome::CannotStart;
    }
    // The machine's settings (XDG_CONFIG_DIRS), none of the user's; whatever
    // openbox keeps goes to the test's own folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
      env.insert(QLatin1String(v), home_.path());
    openbox_.setProcessEnvironment(env);
    // It goes when the test's program goes, however that ends.
    openbox_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!openbox_.waitForStarted(-1)) {
      reason_ = "openbox cannot be started: " + openbox_.errorString().toStdString();
      return Outcome::CannotStart;
    }
    const QDeadlineTimer deadline(kPatienceMs);
    while (!Managed()) {
      if (openbox_.waitForFinished(100)) {
        reason_ = "openbox stopped as it started: " + openbox_.readAllStandardError().toStdString();
        return Outcome::CannotStart;
      }
      if (deadline.hasExpired()) {
        reason_ = "openbox runs but has not taken the display within " + std::to_string(kPatienceMs / 1000) + " s";
        return Outcome::NotManaging;
      }
    }
    // The program learns of the manager through the root window's properties.
    QCoreApplication::processEvents();
    return Outcome::Managing;
  }

  // A manager owns the screen's selection and names its check window.
  bool Managed() {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(x_, xcb_get_selection_owner(x_, selection_), nullptr), &std::free);
    return owner && owner->owner != XCB_NONE &&
           !Property(root_, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
  }

  xcb_atom_t Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, std::strlen(name), name), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  }

  std::vector<uint32_t> Property(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(x_, xcb_get_property(x_, 0, w, property, type, 0, 1024), nullptr), &std::free);
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
  }

  // A client message about a window to the manager, sent to the root window
  // as window managers expect of their clients.
  void Send(xcb_window_t w, xcb_atom_t type, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = type;
    int i = 0;
    for (uint32_t d : data) e.data.data32[i++] = d;
    xcb_send_event(x_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(x_);
  }

  // Forgets the events that came before: a round trip brings them in.
  void Drain() {
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) std::free(e);
  }

  Outcome outcome_ = Outcome::CannotStart;
  std::string reason_;
  xcb_connection_t* x_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  xcb_window_t probe_ = XCB_NONE;
  QTemporaryDir home_;
  QProcess openbox_;
};

}  // namespace plankora::testing
