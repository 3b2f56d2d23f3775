#include "platform/System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <algorithm>

#include "platform/Script.h"
#include "platform/twips.h"

namespace plankora::platform {
namespace {

QRect ScreenArea() {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return QRect(0, 0, 1024, 768);
  return s->availableGeometry();
}

// Frame sizes: the window system knows them only once a window has been
// shown; before that the frame counts as 0.
QMargins FrameMargins(const QWidget* w) {
  QRect frame = w->frameGeometry();
  QRect inner = w->geometry();
  return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                  frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

}  // namespace

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ShellOpen(const QString& url) {
  if (Script::Enabled()) {
    Script::RecordUrl(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(url));
}

int ScreenWidthTwips() { return PixelsToTwips(ScreenArea().width()); }
int ScreenHeightTwips() { return PixelsToTwips(ScreenArea().height()); }

TwipsRect WindowRectTwips(const QWidget* w) {
  QRect area = ScreenArea();
  QRect f = w->frameGeometry();
  return {PixelsToTwips(f.left() - area.left()), PixelsToTwips(f.top() - area.top()),
          PixelsToTwips(f.width()), PixelsToTwips(f.height())};
}

void SetWindowRectTwips(QWidget* w, const TwipsRect& r) {
  QRect area = ScreenArea();
  QMargins m = FrameMargins(w);
  int width = std::max(0, TwipsToPixels(r.Width) - m.left() - m.right());
  int height = std::max(0, TwipsToPixels(r.Height) - m.top() - m.bottom());
  w->move(area.left() + TwipsToPixels(r.Left), area.top() + TwipsToPixels(r.Top));
  w->resize(width, height);
}

void MoveWindowTwips(QWidget* w, int left, int top) {
  QRect area = ScreenArea();
  w->move(area.left() + TwipsToPixels(left), area.top() + TwipsToPixels(top));
}

namespace {

// Hands the tool-bar window type to the native window each time the window
// is shown: Qt creates that window on the first show and sets its type from
// the flags alone.
class ToolBarTypeKeeper : public QObject {
 public:
  explicit ToolBarTypeKeeper(QWidget* w) : QObject(w) {
    setObjectName(kName);
    w->installEventFilter(this);
  }
  static constexpr const char* kName = "ToolBarTypeKeeper";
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
