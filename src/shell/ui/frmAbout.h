// The About box: the program's picture and the terms text, fetched once per
// run from the maker's site (the text that ships with the program when the
// fetch fails). A click on the box, or the box losing the focus, hides it.
#pragma once

#include <QByteArray>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace plankora {

class Program;
namespace platform {
class TextFetch;
}

class frmAbout : public QWidget {
  Q_OBJECT
 public:
  explicit frmAbout(Program& program);

  static constexpr int kPictureWidth = 679, kPictureHeight = 187;
  static constexpr int kTermsLeft = 680, kTermsWidth = 183;
  static constexpr qint64 kMaxTermsBytes = 64 * 1024;

  // The Help > About command: the first call starts the fetch; every call
  // shows the box.
  void ShowAbout();

  // The terms text shipped with the program (program folder, else built in).
  QString ShippedTerms() const;

  QLabel* picture = nullptr;
  QPlainTextEdit* txtTerms = nullptr;
  platform::TextFetch* Inet1 = nullptr;

  int TransfersStarted() const;
  bool TermsReady() const { return ready_; }

 signals:
  // The terms text is in place (fetched, or the shipped one after a failure).
  void termsReady(bool fetched);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void FetchEnded(bool ok, const QString& text);

  Program& P;
  bool ready_ = false;
};

}  // namespace plankora
