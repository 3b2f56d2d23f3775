// Small services of the window system: letting pending events run, the
// shell's "open" of a web address, and window places in twips.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QLineEdit;

class QWidget;

namespace plankora::platform {

// Makes the interface font the program's own: a plain sans serif of 8
// points, the size the windows' layouts were drawn for (the desktop's default
// is larger and would cut captions and figures short).
void UseInterfaceFont();

// Qt's drawing code leaves the upper halves of the wide vector registers in
// use, which slows the scalar arithmetic that follows on some processors.
// Called after painting and before the heavy computing; changes no result.
void ClearWideVectorState();

// What a top-level window's frame offers: its caption bar, its buttons, and
// whether the window has a task-bar button.
struct WindowFrame {
  bool Caption = true;
  bool CloseBox = false;
  bool MinButton = false;
  bool MaxButton = false;
  bool InTaskBar = true;
};

// The window flags that ask a window manager for exactly that frame.
Qt::WindowFlags FrameFlags(const WindowFrame& frame);

// Gives a top-level window its frame. A captioned window without minimise
// and maximise buttons and without a task-bar button is also marked as a
// tool bar for X11: some window managers draw every button whatever the
// flags say, and leave out minimise and maximise only for that window type.
void SetWindowFrame(QWidget* w, const WindowFrame& frame);

// Lets the events already waiting in the queue run once, then returns.
void DoEvents();

// Asks the desktop to open the address with its default handler; the result
// is ignored. Under scripting the address is only recorded.
void ShellOpen(const QString& url);

// A window's outer frame (caption and border included), in twips.
struct TwipsRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The part of the screen that windows may take (the primary screen's area
// without panels and docks), in pixels; a test may set another (Script).
QRect AvailableArea();

// Keeps a top-level window wholly inside the available area whenever it
// opens: a window that nothing has placed is centred on the area at its first
// showing, and every showing moves it the least distance that brings its
// outer frame inside (to the area's top-left corner when it is larger). Until
// the window manager has framed the window, the frame of another framed
// window stands for its own, and a captioned window counts at least a
// caption bar as high as the style draws one; once framed, it is fitted again
// with its own frame. Only a place that the window manager gives the window
// as it frames it is undone: a move or size once the window is on screen,
// and a maximised, minimised or full-screen window, are left as they are.
void KeepOnScreen(QWidget* w);

// The width a line edit needs to show `longest` whole in its own font: its
// frame and text margins, the 2 pixels it keeps either side of the text and
// 1 for the cursor.
int LineEditWidthFor(const QLineEdit* e, const QString& longest);

// The screen (its available area) in twips; left and top are 0 at the area's
// top-left corner.
int ScreenWidthTwips();
int ScreenHeightTwips();

// The outer frame of a top-level window in twips, relative to the screen area.
TwipsRect WindowRectTwips(const QWidget* w);
// Places a top-level window so that its outer frame has this place and size.
// A size below the frame's own needs leaves a client area of at least 0.
// A window of fixed size is given the new size as its fixed size.
void SetWindowRectTwips(QWidget* w, const TwipsRect& r);
void MoveWindowTwips(QWidget* w, int left, int top);

}  // namespace plankora::platform
