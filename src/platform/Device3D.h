// The 3D device: an OpenGL picture that draws the frames of the 3D window.
//
// It keeps what the window's frames rely on: a depth buffer, the depth test
// on (less or equal), no culling, no lighting (every vertex carries its own
// colour word, shown as red = its third component, green = its second, blue
// = its first), world, view and projection transforms in the left-handed
// row-vector layout of render3d/frame.h, and the clear colour 0x00AABBCC.
// A frame asks FrameSource for its strips and draws each as a triangle
// strip straight from memory.
//
// Create() tells whether a context and the drawing program could be made;
// under Script::SetDevice3DUnavailable it never can. A frame that fails
// (an OpenGL error, or Script::SetFrame3DFails) emits FrameFailed once the
// paint is over. Tests read frames back with ReadFrame() at the widget's size.
#pragma once

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "render3d/frame.h"

class QOpenGLShaderProgram;

namespace plankora::platform {

class Device3D : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT
 public:
  explicit Device3D(QWidget* parent = nullptr);
  ~Device3D() override;

  // Makes the context and the drawing program now if they do not exist yet
  // (the widget must be shown); true when the device is ready to draw.
  bool Create();
  bool IsReady() const { return ready_; }
  // Frees the OpenGL resources; the device is not ready afterwards.
  void Release();

  void SetWorld(const Matrix4& m) { world_ = m; }
  void SetView(const Matrix4& m) { view_ = m; }
  void SetProjection(const Matrix4& m) { projection_ = m; }

  // Fills the strips of the frame being drawn.
  std::function<void(FrameList&)> FrameSource;

  // The last frame drawn, read back from the picture (format RGB32).
  QImage ReadFrame();
  // Frames drawn so far.
  int FramesDrawn() const { return frames_; }

 signals:
  void FrameFailed();
  void MouseDown(double x, double y);
  void MouseMove(double x, double y);
  void MouseUp();

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::unique_ptr<QOpenGLShaderProgram> program_;
  bool functions_ = false;
  bool ready_ = false;
  bool failed_ = false;
  int frames_ = 0;
  Matrix4 world_ = IdentityMatrix(), view_ = IdentityMatrix(), projection_ = IdentityMatrix();
  FrameList frame_;
};

}  // namespace plankora::platform
