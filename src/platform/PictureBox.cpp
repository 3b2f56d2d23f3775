/*
 * Keeps a retained drawing surface: every drawing call paints into an RGB32 image kept at the
 * widget's size, and paintEvent only copies that image to the screen. Drawing goes through one
 * long-lived QPainter, opened lazily on the image and ended before the image is read, replaced or
 * painted, with the last pen cached between calls. Two coordinate systems coexist: a user scale
 * set by Scale for Line, Circle, Print and mouse positions, and a mapping mode with window and
 * viewport origins and extents for MoveToEx, LineTo, paths and Polygon. Mouse and key events are
 * re-emitted as signals with numeric button, shift and key codes.
 */
#include "platform/PictureBox.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/System.h"

namespace plankora {

namespace {

// Bit values, so the one button of a press or release matches the mask mouseMoveEvent builds: left
// 1, right 2, middle 4; any other button gives 0.
int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// Modifiers combine as bits: Shift with Alt gives 5.
int ShiftCode(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

// Key codes as the window handlers know them.
int KeyCode(int key) {
  switch (key) {
    case Qt::Key_Control: return 17;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  // Letters and digits pass through as their Qt codes, which equal their upper-case characters;
  // every other key gives 0 and raises no key signal.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  return 0;
}

// Non-finite coordinates map to 0 and huge ones are clamped to ten million pixels before rounding,
// keeping the int conversion in range.
int RoundPixel(double v) {
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -1.0e7, 1.0e7);
  return static_cast<int>(std::lround(v));
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  // Each paint covers the widget with the image, so Qt need not clear it first; mouse tracking
  // lets MouseMove fire with no button held.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  keyUpTimer_ = new QTimer(this);
  keyUpTimer_->setSingleShot(true);
  // A release waits this long for a press of the same key that would mark it as auto-repeat.
  keyUpTimer_->setInterval(kKeyUpSettleMs);
  connect(keyUpTimer_, &QTimer::timeout, this, &PictureBox::FlushKeyUp);
}

PictureBox::~PictureBox() { EndPainter(); }

// --- the image ---------------------------------------------------------------

int PictureBox::DotsPerMeter() const {
  // A positive TextDpi overrides the screen's logical DPI; 96 dpi gives lround(96 / 0.0254) = 3780
  // dots per metre.
  return static_cast<int>(std::lround((TextDpi > 0 ? TextDpi : logicalDpiX()) / 0.0254));
}

void PictureBox::EnsureImage() {
  const QSize want(std::max(1, width()), std::max(1, height()));
  // Kept while the size matches and, with TextDpi set, the resolution too; a zero-sized widget
  // still gets a 1×1 image.
  if (image_.size() == want && (TextDpi <= 0 || image_.dotsPerMeterX() == DotsPerMeter())) return;
  // The painter must end before its target is replaced. The new image is filled with BackColor and
  // the old one copied to its top-left, so a grown picture keeps its drawing with BackColor in the
  // new area, and a shrunk one is cropped.
  EndPainter();
  QImage next(want, QImage::Format_RGB32);
  next.fill(ToQColor(BackColor));
  const int dpm = DotsPerMeter();
  next.setDotsPerMeterX(dpm);
  next.setDotsPerMeterY(dpm);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
}

QPainter& PictureBox::Painter() {
  EnsureImage();
  // Opened once and kept open across drawing calls; penSet_ is cleared because a fresh begin
  // resets the pen.
  if (!painter_.isActive()) {
    painter_.begin(&image_);
    penSet_ = false;
  }
  return painter_;
}

void PictureBox::UsePen(QPainter& p, int color) {
  // The pen depends on the colour, DrawWidth and DrawStyle only.
  if (penSet_ && penColor_ == color && penWidth_ == DrawWidth && penStyle_ == DrawStyle) return;
  p.setPen(MakePen(color));
  penSet_ = true;
  penColor_ = color;
  penWidth_ = DrawWidth;
  penStyle_ = DrawStyle;
}

void PictureBox::EndPainter() {
  if (painter_.isActive()) {
    painter_.end();
    platform::ClearWideVectorState();
  }
}

const QImage& PictureBox::Image() {
  EnsureImage();
  // The painter is ended before the image is handed out, as it is before any read.
  EndPainter();
  return image_;
}

int PictureBox::PixelColor(int px, int py) {
  EnsureImage();
  EndPainter();
  // -1 marks a point outside the image; inside, the pixel comes back as an RGB colour word.
  if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return -1;
  const QRgb c = image_.pixel(px, py);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

QColor PictureBox::ToQColor(int c) const { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPen PictureBox::MakePen(int color) const {
  // Style 5 gives no pen, so outlines vanish while fills still paint.
  if (DrawStyle == 5) return QPen(Qt::NoPen);
  QPen pen(ToQColor(color));
  pen.setWidth(std::max(1, DrawWidth));
  // A cosmetic pen keeps its width in pixels whatever the transform; wider than one pixel it gets
  // round caps, at one pixel square caps.
  pen.setCosmetic(true);
  pen.setCapStyle(DrawWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (DrawStyle == DrawDot) {
    // Dots are 1 on, 2 off and dashes 6 on, 3 off, in pen widths, with flat caps so the gaps stay
    // open.
    pen.setDashPattern({1.0, 2.0});
    pen.setCapStyle(Qt::FlatCap);
  } else if (DrawStyle == DrawDash) {
    pen.setDashPattern({6.0, 3.0});
    pen.setCapStyle(Qt::FlatCap);
  } else if (DrawStyle == 3 || DrawStyle == 4) {
    pen.setStyle(DrawStyle == 3 ? Qt::DashDotLine : Qt::DashDotDotLine);
  }
  return pen;
}

QFont PictureBox::MakeFont() const {
  QFont f = font();
  if (!FontName.isEmpty()) f.setFamily(FontName);
  // A zero or negative FontSize falls back to 8.25 points.
  f.setPointSizeF(FontSize > 0 ? FontSize : 8.25);
  f.setBold(FontBold);
  if (!TextAntialias) f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

void PictureBox::paintEvent(QPaintEvent*) {
  // Clearing the flag lets the next drawing call queue another repaint.
  repaintQueued_ = false;
  EnsureImage();
  EndPainter();
  {
    QPainter p(this);
    p.drawImage(0, 0, image_);
  }
  platform::ClearWideVectorState();
}

void PictureBox::Touched() {
  // One queued repaint covers every drawing call until it runs; a hidden box
  // is painted whole when it is shown again.
  if (repaintQueued_) return;
  repaintQueued_ = true;
  update();
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  // The image follows the new size when it is next drawn on or shown, not at
  // every step of a layout.
  QWidget::resizeEvent(e);
}

// --- the user scale ------------------------------------------------------------

int PictureBox::PixelWidth() const { return std::max(1, width()); }
int PictureBox::PixelHeight() const { return std::max(1, height()); }

// A set override wins; with no screen at all 1024 is assumed.
int PictureBox::ScreenWidthPixels() const {
  if (screenWidthOverride_ > 0) return screenWidthOverride_;
  const QScreen* s = screen();
  if (!s) s = QGuiApplication::primaryScreen();
  return s ? std::max(1, s->geometry().width()) : 1024;
}

bool PictureBox::IsMinimized() const { return window() && window()->isMinimized(); }

// After Scale(0, 0, 100, 50) on a 200×100 box, user point (50, 25) lands on pixel (100, 50); a
// reversed range such as y2 < y1 flips that axis.
void PictureBox::Scale(double x1, double y1, double x2, double y2) {
  userScale_ = true;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void PictureBox::ScalePixels() {
  userScale_ = false;
  scaleLeft_ = scaleTop_ = 0;
  scaleWidth_ = scaleHeight_ = 0;
}

QPointF PictureBox::ToDevice(double x, double y) const {
  // With no user scale, or a zero width or height, coordinates are taken as pixels.
  if (!userScale_ || scaleWidth_ == 0 || scaleHeight_ == 0) return QPointF(x, y);
  return QPointF((x - scaleLeft_) * PixelWidth() / scaleWidth_, (y - scaleTop_) * PixelHeight() / scaleHeight_);
}

QPoint PictureBox::ToPixel(double x, double y) const {
  const QPointF d = ToDevice(x, y);
  return QPoint(RoundPixel(d.x()), RoundPixel(d.y()));
}

QPointF PictureBox::FromPixel(double px, double py) const {
  if (!userScale_ || scaleWidth_ == 0 || scaleHeight_ == 0) return QPointF(px, py);
  // The inverse of ToDevice, used for mouse positions.
  return QPointF(scaleLeft_ + px * scaleWidth_ / PixelWidth(), scaleTop_ + py * scaleHeight_ / PixelHeight());
}

// --- drawing methods -----------------------------------------------------------

bool PictureBox::IsDirectLine(const QPoint& a, const QPoint& b) const {
  // Only solid one-pixel horizontal or vertical lines qualify, and only with DirectLines on; they
  // are written straight into the image memory instead of through QPainter.
  return DirectLines && DrawStyle == DrawSolid && DrawWidth <= 1 && (a.x() == b.x() || a.y() == b.y());
}

void PictureBox::WriteDirectLine(const QPoint& a, const QPoint& b, QRgb rgb) {
  // Both ends are inclusive and clipped to the image: a vertical line from y -5 to 10 on a
  // 100-high image sets rows 0 to 10, and a line wholly off the image sets nothing.
  const int w = image_.width(), h = image_.height();
  if (a.x() == b.x()) {
    const int x = a.x();
    if (x < 0 || x >= w) return;
    const int y0 = std::max(0, std::min(a.y(), b.y())), y1 = std::min(h - 1, std::max(a.y(), b.y()));
    if (y0 > y1) return;
    const qsizetype stride = image_.bytesPerLine();
    // RGB32 pixels are 4 bytes, so the column offset is x * 4 and each row step adds bytesPerLine.
    uchar* pixel = image_.scanLine(y0) + static_cast<qsizetype>(x) * 4;
    for (int y = y0; y <= y1; ++y, pixel += stride) *reinterpret_cast<QRgb*>(pixel) = rgb;
  } else {
    const int y = a.y();
    if (y < 0 || y >= h) return;
    const int x0 = std::max(0, std::min(a.x(), b.x())), x1 = std::min(w - 1, std::max(a.x(), b.x()));
    if (x0 > x1) return;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x0, row + x1 + 1, rgb);
  }
}

void PictureBox::PenLine(const QPoint& a, const QPoint& b, int color) {
  // Painter() runs even for a direct line so the image exists at the current size first.
  QPainter& p = Painter();
  if (IsDirectLine(a, b)) {
    WriteDirectLine(a, b, ToQColor(color).rgb());
    return;
  }
  UsePen(p, color);
  p.drawLine(a, b);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, int color) {
  // A negative colour means ForeColor; the end point becomes the current position.
  PenLine(ToPixel(x1, y1), ToPixel(x2, y2), color < 0 ? ForeColor : color);
  CurrentX = x2;
  CurrentY = y2;
  Touched();
}

void PictureBox::Lines(const std::vector<std::array<double, 4>>& lines, int color) {
  if (lines.empty()) return;
  // A dotted or dashed pattern starts afresh on every Line: drawn one by one.
  if (DrawStyle != DrawSolid) {
    for (const auto& l : lines) Line(l[0], l[1], l[2], l[3], color);
    return;
  }
  QPainter& p = Painter();
  const int c = color < 0 ? ForeColor : color;
  const QRgb rgb = ToQColor(c).rgb();
  // One colour: the pixels are the union of the lines' whatever their order.
  std::vector<QLine> device;
  for (const auto& l : lines) {
    const QPoint a = ToPixel(l[0], l[1]), b = ToPixel(l[2], l[3]);
    if (IsDirectLine(a, b))
      WriteDirectLine(a, b, rgb);
    else
      device.emplace_back(a, b);
  }
  // The remaining lines go to the painter in one drawLines call under a single pen.
  if (!device.empty()) {
    UsePen(p, c);
    p.drawLines(device.data(), static_cast<int>(device.size()));
  }
  // The current position ends at the last line's end point.
  CurrentX = lines.back()[2];
  CurrentY = lines.back()[3];
  Touched();
}

void PictureBox::LineBox(double x1, double y1, double x2, double y2, int color) {
  QPainter& p = Painter();
  UsePen(p, color < 0 ? ForeColor : color);
  p.setBrush(Qt::NoBrush);
  const QPoint a = ToPixel(x1, y1), b = ToPixel(x2, y2);
  // The corners are normalised and the rect shrunk by one, since a stroked QRect covers its size
  // plus the pen width; a one-pixel outline thus runs through both given corners.
  p.drawRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                   QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))).adjusted(0, 0, -1, -1));
  CurrentX = x2;
  CurrentY = y2;
  Touched();
}

void PictureBox::LineBoxFilled(double x1, double y1, double x2, double y2, int color) {
  QPainter& p = Painter();
  const QPoint a = ToPixel(x1, y1), b = ToPixel(x2, y2);
  // The fill keeps both corners inside: corners (0,0) and (10,10) fill an 11×11 block.
  p.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                   QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
             ToQColor(color < 0 ? ForeColor : color));
  CurrentX = x2;
  CurrentY = y2;
  Touched();
}

void PictureBox::PSet(double x, double y, int color) {
  EnsureImage();
  const QPoint d = ToPixel(x, y);
  // At one pixel wide a single pixel is set directly and points off the image are ignored; wider
  // points are discs of DrawWidth diameter with no outline, and clearing penSet_ makes the next
  // UsePen set the pen again.
  if (DrawWidth <= 1) {
    if (image_.rect().contains(d)) image_.setPixel(d, ToQColor(color < 0 ? ForeColor : color).rgb());
  } else {
    QPainter& p = Painter();
    p.setPen(Qt::NoPen);
    penSet_ = false;
    p.setBrush(ToQColor(color < 0 ? ForeColor : color));
    p.drawEllipse(QPointF(d), DrawWidth / 2.0, DrawWidth / 2.0);
  }
  CurrentX = x;
  CurrentY = y;
  Touched();
}

void PictureBox::Circle(double x, double y, double radius, int color) {
  EnsureImage();
  const QPoint c = ToPixel(x, y);
  // Only the horizontal scale sizes the radius, so a circle stays round under unequal axis scales.
  const double sx = (userScale_ && scaleWidth_ != 0) ? PixelWidth() / std::fabs(scaleWidth_) : 1.0;
  const double r = std::fabs(radius) * sx;
  QPainter& p = Painter();
  UsePen(p, color < 0 ? ForeColor : color);
  if (FillStyle == FillSolid)
    p.setBrush(ToQColor(FillColor));
  else
    p.setBrush(Qt::NoBrush);
  const int ri = RoundPixel(r);
  // A radius that rounds to zero pixels plots one pixel in the line colour instead of an empty
  // ellipse.
  if (ri <= 0) {
    if (image_.rect().contains(c)) image_.setPixel(c, ToQColor(color < 0 ? ForeColor : color).rgb());
  } else {
    p.drawEllipse(c, ri, ri);
  }
  CurrentX = x;
  CurrentY = y;
  Touched();
}

void PictureBox::Arc(double x, double y, double radius, int color, double start, double end) {
  EnsureImage();
  const QPoint c = ToPixel(x, y);
  const double sx = (userScale_ && scaleWidth_ != 0) ? PixelWidth() / std::fabs(scaleWidth_) : 1.0;
  const int r = RoundPixel(std::fabs(radius) * sx);
  // The span runs counter-clockwise from start, and a negative one is wrapped by a full turn:
  // start 3π/2 to end π/2 gives span π.
  double span = end - start;
  while (span < 0) span += 2 * M_PI;
  QPainter& p = Painter();
  UsePen(p, color < 0 ? ForeColor : color);
  p.setBrush(Qt::NoBrush);
  // Qt takes arc angles in sixteenths of a degree: π/2 becomes 1440.
  const int a16 = static_cast<int>(std::lround(start * 180.0 / M_PI * 16));
  const int s16 = static_cast<int>(std::lround(span * 180.0 / M_PI * 16));
  p.drawArc(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r), a16, s16);
  CurrentX = x;
  CurrentY = y;
  Touched();
}

void PictureBox::Print(const QString& text) {
  EnsureImage();
  const QFont f = MakeFont();
  QPainter& p = Painter();
  p.setFont(f);
  // Text sets its pen directly, so penSet_ is cleared for the next UsePen.
  p.setPen(ToQColor(ForeColor));
  penSet_ = false;
  // Metrics are taken against the image so they match its resolution.
  const QFontMetricsF fm(f, &image_);
  const QPointF d = ToDevice(CurrentX, CurrentY);
  // CurrentY is the top of the text; the baseline sits one ascent below it.
  p.drawText(QPointF(std::round(d.x()), std::round(d.y()) + fm.ascent()), text);
  // The next line.
  const QPointF next = FromPixel(d.x(), d.y() + fm.height());
  // The next Print starts at the left edge, one font height lower.
  CurrentX = userScale_ ? scaleLeft_ : 0;
  CurrentY = next.y();
  Touched();
}

double PictureBox::TextWidth(const QString& text) const {
  // A 1×1 probe with the picture's resolution gives the same metrics Print uses, without touching
  // the picture's image.
  QImage probe(1, 1, QImage::Format_RGB32);
  const int dpm = DotsPerMeter();
  probe.setDotsPerMeterX(dpm);
  probe.setDotsPerMeterY(dpm);
  const QFontMetricsF fm(MakeFont(), &probe);
  const double px = fm.horizontalAdvance(text);
  if (!userScale_ || scaleWidth_ == 0) return px;
  return px * std::fabs(scaleWidth_) / PixelWidth();
}

double PictureBox::TextHeight(const QString& text) const {
  QImage probe(1, 1, QImage::Format_RGB32);
  const int dpm = DotsPerMeter();
  probe.setDotsPerMeterX(dpm);
  probe.setDotsPerMeterY(dpm);
  const QFontMetricsF fm(MakeFont(), &probe);
  // Each newline adds a line: "a\nb" measures two font heights.
  const int lines = std::max<int>(1, text.count(QLatin1Char('\n')) + 1);
  const double px = fm.height() * lines;
  if (!userScale_ || scaleHeight_ == 0) return px;
  return px * std::fabs(scaleHeight_) / PixelHeight();
}

void PictureBox::Cls() {
  EnsureImage();
  EndPainter();
  // The whole image returns to BackColor and the current position to the scale's top-left.
  image_.fill(ToQColor(BackColor));
  CurrentX = userScale_ ? scaleLeft_ : 0;
  CurrentY = userScale_ ? scaleTop_ : 0;
  Touched();
}

// --- the drawing context -------------------------------------------------------

int PictureBox::SetMapMode(int mode) {
  const int previous = mapMode_;
  // An unknown mode is refused with 0 and changes nothing; otherwise the previous mode is
  // returned.
  if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
  mapMode_ = mode;
  // Text mode resets both extents to 1, one logical unit per pixel.
  if (mode == MM_TEXT) {
    winExt_ = QPoint(1, 1);
    vpExt_ = QPoint(1, 1);
  }
  return previous;
}

QPoint PictureBox::SetWindowOrgEx(int x, int y) {
  const QPoint previous = winOrg_;
  winOrg_ = QPoint(x, y);
  return previous;
}

QPoint PictureBox::SetWindowExtEx(int x, int y) {
  const QPoint previous = winExt_;
  // Extents apply only to the scalable modes, and a zero extent is refused.
  if (mapMode_ != MM_TEXT && x != 0 && y != 0) winExt_ = QPoint(x, y);
  return previous;
}

QPoint PictureBox::SetViewportOrgEx(int x, int y) {
  const QPoint previous = vpOrg_;
  vpOrg_ = QPoint(x, y);
  return previous;
}

QPoint PictureBox::SetViewportExtEx(int x, int y) {
  const QPoint previous = vpExt_;
  if (mapMode_ != MM_TEXT && x != 0 && y != 0) vpExt_ = QPoint(x, y);
  return previous;
}

RectL PictureBox::GetClientRect() const { return RectL{0, 0, PixelWidth(), PixelHeight()}; }

QPointF PictureBox::LogicalToDevice(double lx, double ly) const {
  // Text mode only shifts origins: logical (10, 5) with window origin (0, 0) and viewport origin
  // (20, 20) lands on (30, 25).
  if (mapMode_ == MM_TEXT) return QPointF(lx - winOrg_.x() + vpOrg_.x(), ly - winOrg_.y() + vpOrg_.y());
  // Other modes scale by viewport extent over window extent; the extent setters refuse zero.
  double sx = static_cast<double>(vpExt_.x()) / winExt_.x();
  double sy = static_cast<double>(vpExt_.y()) / winExt_.y();
  if (mapMode_ == MM_ISOTROPIC) {
    // Equal units on both axes: the smaller scale wins, each axis keeps its sign.
    const double s = std::min(std::fabs(sx), std::fabs(sy));
    // Window extent (100, 100) with viewport extent (200, -400) gives scales 2 and -4 anisotropic,
    // but 2 and -2 isotropic.
    sx = std::copysign(s, sx);
    sy = std::copysign(s, sy);
  }
  return QPointF((lx - winOrg_.x()) * sx + vpOrg_.x(), (ly - winOrg_.y()) * sy + vpOrg_.y());
}

QPoint PictureBox::DevicePoint(int lx, int ly) const {
  const QPointF d = LogicalToDevice(lx, ly);
  return QPoint(RoundPixel(d.x()), RoundPixel(d.y()));
}

void PictureBox::MoveToEx(int x, int y) {
  currentLogical_ = QPoint(x, y);
  // Inside a path a move starts a new figure; outside it only sets the current point.
  if (inPath_) {
    path_.moveTo(DevicePoint(x, y));
    ++pathPoints_;
  }
}

void PictureBox::LineTo(int x, int y) {
  const QPoint from = DevicePoint(currentLogical_.x(), currentLogical_.y());
  const QPoint to = DevicePoint(x, y);
  if (inPath_) {
    // A LineTo with no element yet starts the path at the current point.
    if (path_.elementCount() == 0) path_.moveTo(from);
    path_.lineTo(to);
    ++pathPoints_;
  } else {
    // Outside a path the line is drawn at once in ForeColor.
    PenLine(from, to, ForeColor);
    Touched();
  }
  currentLogical_ = QPoint(x, y);
}

void PictureBox::BeginPath() {
  path_ = QPainterPath();
  pathPoints_ = 0;
  inPath_ = true;
}

void PictureBox::EndPath() { inPath_ = false; }

void PictureBox::PaintPath(bool close) {
  QPainter& p = Painter();
  UsePen(p, ForeColor);
  if (close) {
    // Close every figure; the odd-even rule fills the whole path.
    QPainterPath closed;
    closed.setFillRule(Qt::OddEvenFill);
    QPolygonF figure;
    auto flush = [&]() {
      if (figure.size() > 0) {
        closed.addPolygon(figure);
        closed.closeSubpath();
      }
      figure.clear();
    };
    for (int i = 0; i < path_.elementCount(); ++i) {
      const QPainterPath::Element e = path_.elementAt(i);
      if (e.isMoveTo()) flush();
      // Each figure collects its move point and every later element up to the next move, which
      // closes it.
      figure << QPointF(e.x, e.y);
    }
    flush();
    // The fill follows FillStyle and FillColor, the outline ForeColor.
    p.setBrush(FillStyle == FillSolid ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush));
    p.drawPath(closed);
  } else {
    p.setBrush(Qt::NoBrush);
    p.drawPath(path_);
  }
  // Either way the path is consumed and path mode ends, so a second StrokePath draws nothing.
  path_ = QPainterPath();
  pathPoints_ = 0;
  inPath_ = false;
  Touched();
}

void PictureBox::StrokePath() { PaintPath(false); }
void PictureBox::StrokeAndFillPath() { PaintPath(true); }

void PictureBox::Polygon(const std::vector<PointL>& points, int count) {
  // count is capped at the number of points; fewer than two draws nothing.
  count = std::min<int>(count, static_cast<int>(points.size()));
  if (count < 2) return;
  EnsureImage();
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << DevicePoint(points[i].X, points[i].Y);
  QPainter& p = Painter();
  UsePen(p, ForeColor);
  p.setBrush(FillStyle == FillSolid ? QBrush(ToQColor(FillColor)) : QBrush(Qt::NoBrush));
  // Odd-even fill leaves the overlaps of a self-crossing polygon hollow, such as the centre of a
  // five-point star.
  p.drawPolygon(poly, Qt::OddEvenFill);
  Touched();
}

// --- events --------------------------------------------------------------------

void PictureBox::mousePressEvent(QMouseEvent* e) {
  // Positions are turned into user-scale coordinates before they reach the handlers.
  const QPointF u = FromPixel(e->position().x(), e->position().y());
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), u.x(), u.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  const QPointF u = FromPixel(e->position().x(), e->position().y());
  // A move reports every held button as a bit mask, where a press or release reports only its one
  // button.
  int b = 0;
  if (e->buttons() & Qt::LeftButton) b |= 1;
  if (e->buttons() & Qt::RightButton) b |= 2;
  if (e->buttons() & Qt::MiddleButton) b |= 4;
  emit MouseMove(b, ShiftCode(e->modifiers()), u.x(), u.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPointF u = FromPixel(e->position().x(), e->position().y());
  const int b = ButtonCode(e->button());
  emit MouseUp(b, ShiftCode(e->modifiers()), u.x(), u.y());
  // Click follows a left release only while the pointer is still over the box.
  if (b == 1 && rect().contains(e->position().toPoint())) emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click raises DblClick, not MouseDown.
  if (e->button() == Qt::LeftButton) emit DblClick();
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  const int code = KeyCode(e->key());
  if (code != 0 && code == pendingKeyUp_) {
    // The release just before belonged to an auto-repeat.
    keyUpTimer_->stop();
    pendingKeyUp_ = 0;
  } else {
    // Any other press first delivers the release still waiting.
    FlushKeyUp();
  }
  if (code != 0) emit KeyDown(code, ShiftCode(e->modifiers()));
  QWidget::keyPressEvent(e);
}

void PictureBox::keyReleaseEvent(QKeyEvent* e) {
  const int code = KeyCode(e->key());
  // Auto-repeat comes as press and release pairs: a held key gives KeyDown
  // for every repeat and one KeyUp when it is let go.
  if (code != 0 && !e->isAutoRepeat()) {
    // A new release flushes any earlier one and then waits kKeyUpSettleMs; a press of the same key
    // within that time cancels it, otherwise the timer makes FlushKeyUp emit KeyUp.
    FlushKeyUp();
    pendingKeyUp_ = code;
    pendingKeyUpShift_ = ShiftCode(e->modifiers());
    keyUpTimer_->start();
  }
  QWidget::keyReleaseEvent(e);
}

void PictureBox::FlushKeyUp() {
  keyUpTimer_->stop();
  const int code = pendingKeyUp_;
  pendingKeyUp_ = 0;
  // Only a waiting release emits; a second flush finds 0 and does nothing.
  if (code != 0) emit KeyUp(code, pendingKeyUpShift_);
}

void PictureBox::focusOutEvent(QFocusEvent* e) {
  // Losing focus delivers the waiting release at once, so no key is left seeming held.
  FlushKeyUp();
  QWidget::focusOutEvent(e);
}

}  // namespace plankora
