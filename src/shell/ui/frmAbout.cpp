/*
 * Builds a frameless, fixed-size About box with a painted picture beside a terms text box, centres
 * it on the primary screen, and starts fetching the terms as soon as it is constructed. When the
 * fetch ends, FetchEnded fills the box with the fetched text, or with the shipped terms on
 * failure, sets the ready flag and emits termsReady. A mouse release or double click on the box,
 * or the box losing activation while shown, hides it. The window is only hidden, never destroyed
 * here, so later calls to ShowAbout show the same box.
 */
#include "shell/ui/frmAbout.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

#include "platform/TextFetch.h"
#include "platform/System.h"
#include "shell/ui/Program.h"

namespace plankora {
namespace {

// This is the fallback when the program folder has no readable, non-empty terms.txt.
constexpr const char* kBuiltInTerms =
    "Plankora is provided as is, without warranty of any kind. Check every "
    "dimension before you cut plywood: you build from its numbers at your own risk.";

// The About picture: a plywood hull over water, with the program's name.
QPixmap AboutPicture(int w, int h) {
  // The sky gradient below covers the whole pixmap, so its uninitialised contents never show.
  QPixmap pm(w, h);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(28, 64, 110));
  sky.setColorAt(1, QColor(120, 170, 205));
  g.fillRect(0, 0, w, h, sky);
  // The lower third is painted as water over the sky.
  g.fillRect(0, h * 2 / 3, w, h - h * 2 / 3, QColor(30, 90, 120));
  QPainterPath hull;
  // The hull spans 40% to 95% of the width near 62% of the height. Its curve offsets are fixed
  // pixels and do not scale with w and h.
  const double y0 = h * 0.62, x0 = w * 0.40, x1 = w * 0.95;
  hull.moveTo(x0, y0 - 18);
  hull.cubicTo(x0 + 60, y0 + 22, x1 - 90, y0 + 26, x1, y0 - 22);
  hull.cubicTo(x1 - 110, y0 - 6, x0 + 80, y0 - 8, x0, y0 - 18);
  g.setPen(QPen(QColor(90, 55, 20), 2));
  g.setBrush(QColor(214, 168, 104));
  g.drawPath(hull);
  g.setPen(QPen(QColor(150, 105, 50), 1));
  g.drawLine(QPointF(x0 + 20, y0 - 10), QPointF(x1 - 25, y0 - 14));
  g.setPen(Qt::white);
  QFont f(QStringLiteral("Serif"), 30, QFont::Bold);
  g.setFont(f);
  g.drawText(QRect(20, 18, w - 40, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Plankora"));
  QFont small(QStringLiteral("Sans"), 10);
  g.setFont(small);
  g.drawText(QRect(22, 78, w - 40, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Plywood boats from flat panels  -  version 1.4.1"));
  return pm;
}

}  // namespace

frmAbout::frmAbout(Program& program) : QWidget(nullptr), P(program) {
  setObjectName("frmAbout");
  setWindowTitle(QStringLiteral("About Plankora"));
  // No caption bar, not in the task bar.
  platform::SetWindowFrame(this, {.Caption = false, .InTaskBar = false});
  platform::KeepOnScreen(this);
  picture = new QLabel(this);
  picture->setObjectName("picture");
  picture->setGeometry(0, 0, kPictureWidth, kPictureHeight);
  picture->setPixmap(AboutPicture(kPictureWidth, kPictureHeight));
  // Clicks pass through the picture to the window itself, so mouseReleaseEvent can hide the box.
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);

  txtTerms = new QPlainTextEdit(this);
  txtTerms->setObjectName("txtTerms");
  txtTerms->setGeometry(kTermsLeft, 0, kTermsWidth, kPictureHeight);
  txtTerms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont serif(QStringLiteral("MS Serif"));
  serif.setStyleHint(QFont::Serif);
  serif.setPointSizeF(6.75);
  txtTerms->setFont(serif);

  // The fetcher is a child of the box, and its finished signal is the only path to FetchEnded.
  Inet1 = new platform::TextFetch(this);
  Inet1->setObjectName("Inet1");
  connect(Inet1, &platform::TextFetch::finished, this,
          [this](bool ok, const QString& text) { FetchEnded(ok, text); });

  // Loading: the window's size, centred on the screen.
  setFixedSize(kTermsLeft + kTermsWidth, kPictureHeight);
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect a = s->availableGeometry();
    move(a.left() + (a.width() - width()) / 2, a.top() + (a.height() - height()) / 2);
  }
  // The fetch is started once, here in the constructor. It is limited by P.TermsTimeoutMs and by
  // kMaxTermsBytes.
  Inet1->Start(P.TermsUrl, P.TermsTimeoutMs, kMaxTermsBytes);
}

// This reports the fetcher's own count of started transfers.
int frmAbout::TransfersStarted() const { return Inet1->Started(); }

void frmAbout::ShowAbout() {
  show();
  raise();
  activateWindow();
}

// At most kMaxTermsBytes are read and decoded as UTF-8. A missing, unreadable or empty file gives
// the built-in text.
QString frmAbout::ShippedTerms() const {
  QFile f(P.ProgramFolderText() + QStringLiteral("/terms.txt"));
  if (f.open(QIODevice::ReadOnly)) {
    QByteArray bytes = f.read(kMaxTermsBytes);
    if (!bytes.isEmpty()) return QString::fromUtf8(bytes);
  }
  return QString::fromLatin1(kBuiltInTerms);
}

void frmAbout::FetchEnded(bool ok, const QString& text) {
  // Shown as plain text, never interpreted.
  txtTerms->setPlainText(ok ? text : ShippedTerms());
  // The ready flag is set before the signal, so a receiver that calls TermsReady sees true.
  ready_ = true;
  emit termsReady(ok);
}

void frmAbout::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  hide();
}

void frmAbout::mouseDoubleClickEvent(QMouseEvent* e) {
  QWidget::mouseDoubleClickEvent(e);
  hide();
}

void frmAbout::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The box is hidden only when it is visible and has just stopped being the active window, as
  // when the user clicks elsewhere.
  if (e->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) hide();
}

}  // namespace plankora
