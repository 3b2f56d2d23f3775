#include "platform/System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "platform/Script.h"
#include "platform/twips.h"

namespace plankora::platform {
namespace {


// Frame sizes: the window system knows them only once a window has been
// shown; before that the frame counts as 0.
QMargins FrameMargins(const QWidget* w) {
  QRect frame = w->frameGeometry();
  QRect inner = w->geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

bool HasCaption(const QWidget* w) {
  const Qt::WindowFlags f = w->windowFlags();
  if (f.testFlag(Qt::FramelessWindowHint)) return false;
  return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::WindowTitleHint);
}

// Whether the window manager has framed the window (a test may hold the
// framing back).
bool Framed(const QWidget* w) { return !Script::FramingHeldBack() && w->frameGeometry() != w->geometry(); }

// The frame margins the window has or will have: its own once framed, else
// those of another framed window with a caption like its own; a captioned
// window counts at least the style's caption bar.
QMargins ExpectedMargins(const QWidget* w) {
  QMargins m;
  if (Framed(w)) {
    m = FrameMargins(w);
  } else {
    for (const QWidget* o : QApplication::topLevelWidgets()) {
      if (o != w && o->isVisible() && Framed(o) && HasCaption(o) == HasCaption(w)) {
        m = FrameMargins(o);
        break;
      }
    }
  }
  if (HasCaption(w)) m.setTop(std::max(m.top(), w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w)));
  return m;
}

// Moves a top-level window so that its expected outer frame lies inside the
// area (at the area's top-left corner when it is larger); `centre` first
// centres it on the area.
void FitInto(QWidget* w, const QRect& area, bool centre) {
  if (area.isEmpty()) return;
  const QMargins m = ExpectedMargins(w);
  QRect frame = w->geometry().marginsAdded(m);
  if (centre) frame.moveCenter(area.center());
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  const QPoint client(x + m.left(), y + m.top());
  if (client == w->geometry().topLeft()) return;
  // A top-level window's place is its own frame's corner.
  w->move(client - (w->geometry().topLeft() - w->pos()));
}

// An event filter owned by the window it watches, found again by its name.
class WindowFilter : public QObject {
 public:
  WindowFilter(QWidget* w, const char* name) : QObject(w) {
    setObjectName(QLatin1String(name));
    w->installEventFilter(this);
  }
};

class ScreenKeeper : public WindowFilter {
 public:
  static constexpr const char* kName = "ScreenKeeper";
  explicit ScreenKeeper(QWidget* w) : WindowFilter(w, kName) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QWidget*>(parent());
    if (o != w) return false;
    if (e->type() == QEvent::Show) {
      const bool centre = !placed_ && !w->testAttribute(Qt::WA_Moved);
      placed_ = true;
      FitInto(w, AvailableArea(), centre);
      at_ = w->geometry().topLeft();
      framed_ = Framed(w);
    } else if (!framed_ && w->isVisible() &&
               (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Paint ||
                e->type() == QEvent::WindowStateChange)) {
      // The window manager frames a window before it first shows it on
      // screen, and some managers also place it a place of their own: it goes
      // back where it was put, fitted again with its own frame. A manager
      // that frames it without moving it is seen at its first painting. A
      // move or size once the window is on screen, and a maximised,
      // minimised or full-screen window, are the user's wish and stay.
      const bool moved = e->type() == QEvent::Move || e->type() == QEvent::Resize;
      if (w->windowState() != Qt::WindowNoState || (moved && w->testAttribute(Qt::WA_Mapped))) {
        framed_ = true;
      } else if (e->type() != QEvent::WindowStateChange && Framed(w)) {
        framed_ = true;
        if (w->geometry().topLeft() != at_) w->move(at_ - (w->geometry().topLeft() - w->pos()));
        FitInto(w, AvailableArea(), false);
      }
    }
    return false;
  }

 private:
  bool placed_ = false;
  bool framed_ = false;
  QPoint at_;  // where the window was put, its client area's corner
};

}  // namespace

QRect AvailableArea() {
  const QRect set = Script::ScreenArea();
  if (!set.isEmpty()) return set;
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return QRect(0, 0, 1024, 768);
  return s->availableGeometry();
}

void KeepOnScreen(QWidget* w) {
  if (!w->findChild<QObject*>(QLatin1String(ScreenKeeper::kName), Qt::FindDirectChildrenOnly)) new ScreenKeeper(w);
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ShellOpen(const QString& url) {
  if (Script::Enabled()) {
    Script::RecordUrl(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(url));
}

int LineEditWidthFor(const QLineEdit* e, const QString& longest) {
  const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
  const QMargins m = e->textMargins();
  return e->fontMetrics().horizontalAdvance(longest) + 2 * frame + m.left() + m.right() + 5;
}

int ScreenWidthTwips() { return PixelsToTwips(AvailableArea().width()); }
int ScreenHeightTwips() { return PixelsToTwips(AvailableArea().height()); }

TwipsRect WindowRectTwips(const QWidget* w) {
  QRect area = AvailableArea();
  QRect f = w->frameGeometry();
  return {PixelsToTwips(f.left() - area.left()), PixelsToTwips(f.top() - area.top()),
          PixelsToTwips(f.width()), PixelsToTwips(f.height())};
}

void SetWindowRectTwips(QWidget* w, const TwipsRect& r) {
  QRect area = AvailableArea();
  QMargins m = FrameMargins(w);
  int width = std::max(0, TwipsToPixels(r.Width) - m.left() - m.right());
  int height = std::max(0, TwipsToPixels(r.Height) - m.top() - m.bottom());
  w->move(area.left() + TwipsToPixels(r.Left), area.top() + TwipsToPixels(r.Top));
  // A window whose size the user cannot change keeps it fixed, at the new size.
  if (w->minimumSize() == w->maximumSize()) {
    w->setFixedSize(QSize(width, height).expandedTo(w->minimumSizeHint()));
  } else {
    w->resize(width, height);
  }
}

void MoveWindowTwips(QWidget* w, int left, int top) {
  QRect area = AvailableArea();
  w->move(area.left() + TwipsToPixels(left), area.top() + TwipsToPixels(top));
}

namespace {

// Hands the tool-bar window type to the native window each time the window
// is shown: Qt creates that window on the first show and sets its type from
// the flags alone.
class ToolBarTypeKeeper : public WindowFilter {
 public:
  static constexpr const char* kName = "ToolBarTypeKeeper";
  explicit ToolBarTypeKeeper(QWidget* w) : WindowFilter(w, kName) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o == parent()) {
      auto* w = static_cast<QWidget*>(o);
      // Setting an attribute to the value it has is a no-op; off and on again
      // writes the type to the native window.
      w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
      w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
    }
    return false;
  }
};

}  // namespace

Qt::WindowFlags FrameFlags(const WindowFrame& frame) {
  Qt::WindowFlags f = frame.InTaskBar ? Qt::Window : Qt::Tool;
  f |= Qt::CustomizeWindowHint;
  if (frame.Caption) f |= Qt::WindowTitleHint;
  if (frame.CloseBox) f |= Qt::WindowCloseButtonHint;
  if (frame.MinButton) f |= Qt::WindowMinimizeButtonHint;
  if (frame.MaxButton) f |= Qt::WindowMaximizeButtonHint;
  return f;
}

void SetWindowFrame(QWidget* w, const WindowFrame& frame) {
  w->setWindowFlags(FrameFlags(frame));
  const bool toolBar = frame.Caption && !frame.MinButton && !frame.MaxButton && !frame.InTaskBar;
  w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, toolBar);
  QObject* keeper = w->findChild<QObject*>(QLatin1String(ToolBarTypeKeeper::kName), Qt::FindDirectChildrenOnly);
  if (toolBar && !keeper) new ToolBarTypeKeeper(w);
  if (!toolBar) delete keeper;
}

void ClearWideVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

void UseInterfaceFont() {
  QFont f = QApplication::font();
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                 QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(8);
  QApplication::setFont(f);
}

}  // namespace plankora::platform
