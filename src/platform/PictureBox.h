// A picture box: a widget backed by a persistent image that keeps what is
// drawn on it (AutoRedraw), with a user scale whose vertical axis may grow
// upward, the classic drawing methods (Line, PSet, Circle, Print) and a
// GDI-like drawing context (map modes, window and viewport origin and extent,
// paths and polygons). Mapped drawing and user-scale drawing land on the same
// pixels when the mapping describes the same window.
//
// It needs no screen: drawing works on a widget that was never shown, and
// tests probe the pixels of Image().
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "views/colour.h"

namespace plankora {

// The GDI rectangle: left, top, right, bottom.
struct RectL {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// One point of a polygon in logical units.
struct PointL {
  int X = 0, Y = 0;
};

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };
  enum { FillSolid = 0, FillTransparent = 1 };
  enum { DrawSolid = 0, DrawDash = 1, DrawDot = 2 };

  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  // --- drawing state (persists from one drawing to the next) ---------------
  int ForeColor = RGB(0, 0, 0);
  int BackColor = RGB(255, 255, 255);
  int FillColor = RGB(0, 0, 0);
  int FillStyle = FillTransparent;
  int DrawWidth = 1;   // pixels
  int DrawStyle = DrawSolid;
  double CurrentX = 0, CurrentY = 0;
  double FontSize = 8.25;
  bool FontBold = false;
  QString FontName;    // empty: the widget's own font family
  bool AutoRedraw = true;
  // Dots per inch that point sizes of text are measured in; 0 takes the
  // screen's. An off-screen canvas fixes it so text has the same pixels on
  // every machine.
  int TextDpi = 0;
  // False draws text without antialiasing (only the colours drawn appear).
  bool TextAntialias = true;
  // A solid one-pixel line that is upright or level is written straight into
  // the image: the painter's own 1-pixel line covers the same pixels (every
  // pixel from one end to the other, both ends included) at many times the
  // cost. False sends every line through the painter (tests compare the two).
  bool DirectLines = true;

  // --- the user scale ------------------------------------------------------
  // Scale (x1, y1)-(x2, y2): the upper-left corner is (x1, y1), the lower-right
  // (x2, y2); a y2 below y1 makes the vertical axis grow upward.
  void Scale(double x1, double y1, double x2, double y2);
  // Back to pixels (scale mode 3): the upper-left pixel is (0, 0).
  void ScalePixels();
  bool IsUserScale() const { return userScale_; }
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  // Inner size in pixels.
  int PixelWidth() const;
  int PixelHeight() const;
  // Width of the screen the picture is on, in pixels.
  int ScreenWidthPixels() const;
  void SetScreenWidthPixels(int w) { screenWidthOverride_ = w; }  // for tests
  // The window holding the picture is minimised.
  bool IsMinimized() const;

  // User coordinates to device pixels (not rounded) and back.
  QPointF ToDevice(double x, double y) const;
  QPoint ToPixel(double x, double y) const;
  QPointF FromPixel(double px, double py) const;

  // --- drawing methods (user scale) ----------------------------------------
  // color -1 means ForeColor.
  void Line(double x1, double y1, double x2, double y2, int color = -1);
  // Many lines of one colour in one go, each drawn as Line draws it; the
  // current position ends at the last line's end. Pairs of points: x1, y1, x2, y2.
  void Lines(const std::vector<std::array<double, 4>>& lines, int color = -1);
  void LineBox(double x1, double y1, double x2, double y2, int color = -1);        // "B"
  void LineBoxFilled(double x1, double y1, double x2, double y2, int color = -1);  // "BF"
  void PSet(double x, double y, int color = -1);
  // A circle round in pixels, its radius in horizontal user units, outlined
  // in color and filled with FillColor when FillStyle is solid.
  void Circle(double x, double y, double radius, int color = -1);
  // An arc from start to end (radians, counter-clockwise on the screen from
  // the positive X direction); never filled.
  void Arc(double x, double y, double radius, int color, double start, double end);
  // Prints text with its top-left corner at (CurrentX, CurrentY) in ForeColor;
  // then the next line: CurrentX back to ScaleLeft, CurrentY one line lower.
  void Print(const QString& text);
  // Text extent in user units, both taken positive.
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // Clears to BackColor and puts the current position at the scale's origin.
  void Cls();

  // --- the drawing context -------------------------------------------------
  int SetMapMode(int mode);
  int GetMapMode() const { return mapMode_; }
  QPoint SetWindowOrgEx(int x, int y);
  QPoint SetWindowExtEx(int x, int y);
  QPoint SetViewportOrgEx(int x, int y);
  QPoint SetViewportExtEx(int x, int y);
  QPoint WindowOrg() const { return winOrg_; }
  QPoint WindowExt() const { return winExt_; }
  QPoint ViewportOrg() const { return vpOrg_; }
  QPoint ViewportExt() const { return vpExt_; }
  RectL GetClientRect() const;
  // Logical units to device pixels under the current mapping.
  QPointF LogicalToDevice(double lx, double ly) const;

  void MoveToEx(int x, int y);
  void LineTo(int x, int y);
  void BeginPath();
  void EndPath();
  bool InPath() const { return inPath_; }
  // Outline of the path; open figures stay open.
  void StrokePath();
  // Closes every figure, fills it (odd-even rule) with FillColor when
  // FillStyle is solid and outlines it with the pen.
  void StrokeAndFillPath();
  // A closed polygon, filled and outlined like StrokeAndFillPath.
  void Polygon(const std::vector<PointL>& points, int count);
  // Number of points collected in the path so far (for tests).
  int PathPointCount() const { return pathPoints_; }

  // --- keys ------------------------------------------------------------------
  // A held key repeats as KeyDown and gives one KeyUp when it is let go. The
  // window system may deliver a repeat as a release and a press that are not
  // marked as such, so a release is held back this long; a press of the same
  // key in that time makes it part of the repeat.
  static constexpr int kKeyUpSettleMs = 50;
  // Sends the release still held back, if any (also on losing the focus).
  void FlushKeyUp();

  // --- the image -----------------------------------------------------------
  const QImage& Image();
  int PixelColor(int px, int py);  // RGB() of a pixel, -1 outside the image

 signals:
  // Mouse events in user units; button 1 left, 2 right, 4 middle.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  void DblClick();
  void Click();
  void KeyDown(int keyCode, int shift);
  void KeyUp(int keyCode, int shift);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  void EnsureImage();
  // Asks for a repaint unless one is already queued.
  void Touched();
  // The painter on the image, begun on first use and kept across drawing
  // calls; ended before the image is read, handed out, resized or filled.
  QPainter& Painter();
  void EndPainter();
  // Sets MakePen(color) on the painter unless it already holds that pen.
  void UsePen(QPainter& p, int color);
  QColor ToQColor(int c) const;
  QPen MakePen(int color) const;
  QFont MakeFont() const;
  int DotsPerMeter() const;
  QPoint DevicePoint(int lx, int ly) const;
  void PaintPath(bool close);
  // Draws the line from a to b (device pixels) with the pen of the colour and
  // the current width and style.
  void PenLine(const QPoint& a, const QPoint& b, int color);
  // Whether the line from a to b can be written straight into the image.
  bool IsDirectLine(const QPoint& a, const QPoint& b) const;
  // Writes a solid 1-pixel upright or level line into the image, clipped to it.
  void WriteDirectLine(const QPoint& a, const QPoint& b, QRgb rgb);

  QImage image_;
  QPainter painter_;
  bool repaintQueued_ = false;
  bool penSet_ = false;  // painter_ holds the pen of the three below
  int penColor_ = 0, penWidth_ = 0, penStyle_ = 0;
  bool userScale_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
  int screenWidthOverride_ = 0;

  int mapMode_ = MM_TEXT;
  QPoint winOrg_{0, 0}, winExt_{1, 1}, vpOrg_{0, 0}, vpExt_{1, 1};
  QPoint currentLogical_{0, 0};
  bool inPath_ = false;
  QPainterPath path_;      // in device pixels
  int pathPoints_ = 0;
  QTimer* keyUpTimer_ = nullptr;
  int pendingKeyUp_ = 0, pendingKeyUpShift_ = 0;
};

}  // namespace plankora
