/*
 * Draws 3D frames in an OpenGL widget with one shader program that moves each vertex through
 * world, view and projection and paints it in its own colour. initializeGL builds and links the
 * program and marks the device ready. paintGL clears, asks FrameSource to fill a fresh frame and
 * draws each strip call from the frame's shared vertex array. Create brings the context into being
 * on demand. A failed frame sets a flag that stops later drawing and emits FrameFailed from the
 * event loop.
 */
#include "platform/Device3D.h"

#include <QMouseEvent>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QTimer>

#include "platform/Script.h"
#include "platform/System.h"

namespace plankora::platform {

namespace {

// Positions go through world, view and projection; the depth of the
// projection (0 near, 1 far) is moved to OpenGL's -1..1.
constexpr const char* kVertexShader = R"(
attribute highp vec3 position;
attribute lowp vec4 colour;
uniform highp mat4 transform;
varying lowp vec4 shade;
void main() {
  shade = vec4(colour.b, colour.g, colour.r, 1.0);
  vec4 p = transform * vec4(position, 1.0);
  p.z = 2.0 * p.z - p.w;
  gl_Position = p;
}
)";

constexpr const char* kFragmentShader = R"(
varying lowp vec4 shade;
void main() { gl_FragColor = shade; }
)";

}  // namespace

Device3D::Device3D(QWidget* parent) : QOpenGLWidget(parent) {
  QSurfaceFormat f = format();
  // The 16-bit depth buffer backs the depth test paintGL turns on; a swap interval of 1 ties
  // buffer swaps to the display refresh.
  f.setDepthBufferSize(16);
  f.setSwapInterval(1);
  setFormat(f);
  setMouseTracking(false);
}

Device3D::~Device3D() { Release(); }

bool Device3D::Create() {
  if (Script::Device3DUnavailable()) return false;
  if (!ready_ && isVisible()) {
    // Pending events run first so a just-shown widget is laid out; grabFramebuffer then renders
    // once, which creates the context and runs initializeGL.
    DoEvents();
    // The context is made when the picture is first laid out on screen.
    if (!isValid()) grabFramebuffer();
  }
  return ready_ && isValid();
}

void Device3D::Release() {
  if (!program_) return;
  // The program's GL objects are freed with its context current; without a valid context the
  // object is only dropped.
  if (context() && isValid()) {
    makeCurrent();
    program_.reset();
    doneCurrent();
  } else {
    program_.reset();
  }
  ready_ = false;
}

void Device3D::initializeGL() {
  initializeOpenGLFunctions();
  functions_ = true;
  // functions_ is set before this check so paintGL can still clear the picture when no program is
  // made.
  if (Script::Device3DUnavailable()) return;
  program_ = std::make_unique<QOpenGLShaderProgram>();
  if (!program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
      !program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader)) {
    program_.reset();
    return;
  }
  // Attribute slots 0 and 1 are fixed before linking to match the indices paintGL passes to
  // glVertexAttribPointer.
  program_->bindAttributeLocation("position", 0);
  program_->bindAttributeLocation("colour", 1);
  if (!program_->link()) {
    program_.reset();
    return;
  }
  ready_ = true;
}

void Device3D::paintGL() {
  if (!functions_) return;
  const QColor clear = QColor::fromRgb(kClearColour);
  glClearColor(clear.redF(), clear.greenF(), clear.blueF(), 0.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Before the program is ready, or after any failed frame, only the clear colour shows.
  if (!ready_ || failed_) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);

  frame_.Clear();
  if (FrameSource) FrameSource(frame_);
  program_->bind();
  // Row vectors: a point goes through world first, then view, then projection.
  const Matrix4 m = MultiplyMatrix(MultiplyMatrix(world_, view_), projection_);
  // Row-major rows are OpenGL's columns: the matrix arrives transposed, as
  // the column-vector convention of the shader wants it.
  glUniformMatrix4fv(program_->uniformLocation("transform"), 1, GL_FALSE, m.data());
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  const LitVertex* base = frame_.Vertices.data();
  for (const StripCall& call : frame_.Calls) {
    const LitVertex* first = base + call.First;
    // Each call points the attributes at its own first vertex, so glDrawArrays starts at 0; the
    // colour word's four bytes are normalised to 0..1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LitVertex), &first->X);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LitVertex), &first->Diffuse);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, call.Count);
  }
  glDisableVertexAttribArray(0);
  glDisableVertexAttribArray(1);
  program_->release();
  ++frames_;
  const bool error = glGetError() != GL_NO_ERROR || Script::Frame3DFails();
  if (error) {
    failed_ = true;
    // The signal is queued so its handlers run after paintGL returns rather than inside the paint.
    QTimer::singleShot(0, this, [this] { emit FrameFailed(); });
  }
}

QImage Device3D::ReadFrame() { return grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

void Device3D::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->position().x(), e->position().y()); }
void Device3D::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() != Qt::NoButton) emit MouseMove(e->position().x(), e->position().y());
}
void Device3D::mouseReleaseEvent(QMouseEvent*) { emit MouseUp(); }

}  // namespace plankora::platform
