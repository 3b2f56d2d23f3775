/*
 * Checks the About box. It fetches its terms from TermsUrl, shows them as plain text and fetches
 * only once per program. When the fetch fails or takes too long it shows the terms.txt in the home
 * folder, and a click outside the terms hides it. A small local TermsServer answers with a chosen
 * status, body and pace.
 */
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "shell/ui/Form1.h"
#include "shell/ui/frmAbout.h"
#include "shell_fixture.h"

namespace plankora::testing {
namespace {

// How the test server answers: at once, never (it accepts and keeps
// silent), or one byte of the body every 50 ms.
enum class Answer { AtOnce, Silent, Trickle };

// A one-document web server on 127.0.0.1.
class TermsServer : public QObject {
 public:
  // Port 0 lets the system pick the port, which Url() reports. No reply goes out until the request
  // holds the blank line that ends its headers. Silent never answers, AtOnce sends the body and
  // closes, and Trickle sends the headers and then one body byte per timer tick.
  TermsServer(QByteArray status, QByteArray body, Answer answer = Answer::AtOnce)
      : status_(std::move(status)), body_(std::move(body)), answer_(answer) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++connections_;
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          request_ += s->readAll();
          if (!request_.contains("\r\n\r\n") || answer_ == Answer::Silent) return;
          s->write("HTTP/1.1 " + status_ + "\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                   "Content-Length: " + QByteArray::number(body_.size()) +
                   "\r\nConnection: close\r\n\r\n");
          if (answer_ == Answer::AtOnce) {
            s->write(body_);
            s->disconnectFromHost();
            return;
          }
          // The timer is a child of the socket and goes with it. sent lives in the lambda and
          // counts the bytes already written.
          auto* drip = new QTimer(s);
          connect(drip, &QTimer::timeout, s, [this, s, sent = 0]() mutable {
            if (sent < body_.size()) s->write(body_.mid(sent++, 1));
          });
          drip->start(50);
        });
      }
    });
  }
  QString Url() const { return QString("http://127.0.0.1:%1/terms.txt").arg(server_.serverPort()); }
  int Connections() const { return connections_; }

 private:
  QTcpServer server_;
  QByteArray status_, body_, request_;
  Answer answer_;
  int connections_ = 0;
};

using AboutBox = ShellTest;

// If the terms are already ready this returns at once; otherwise it waits up to 15 seconds for
// termsReady. The spy is made after the trigger, so terms finished during the trigger are caught
// only by the TermsReady check.
frmAbout& ShowAndWait(Program& p) {
  p.form1().About->trigger();
  frmAbout& a = p.about();
  if (!a.TermsReady()) {
    QSignalSpy spy(&a, &frmAbout::termsReady);
    EXPECT_TRUE(spy.wait(15000));
  }
  return a;
}

TEST_F(AboutBox, ShowsTheFetchedTermsOnceAsPlainText) {
  const QByteArray terms = "Terms of the day.\n<b>not bold</b> & no markup – ünïcode";
  TermsServer server("200 OK", terms);
  Program& p = Start();
  p.TermsUrl = server.Url();
  frmAbout& a = ShowAndWait(p);
  EXPECT_TRUE(a.isVisible());
  // The body holds markup, an ampersand and non-ASCII letters. They must appear as the same UTF-8
  // characters, not rendered as markup.
  EXPECT_EQ(a.txtTerms->toPlainText(), QString::fromUtf8(terms));
  EXPECT_EQ(server.Connections(), 1);
  a.hide();
  // Showing the box again starts no second transfer and opens no second connection.
  p.form1().About->trigger();
  EXPECT_TRUE(a.isVisible());
  EXPECT_EQ(a.TransfersStarted(), 1);
  EXPECT_EQ(server.Connections(), 1);
  EXPECT_EQ(a.txtTerms->toPlainText(), QString::fromUtf8(terms));
}

TEST_F(AboutBox, FailedFetchesShowTheShippedTerms) {
  struct Case {
    const char* what;
    QByteArray status, body;
    Answer answer;
  };
  // Every case must end with the home terms: two error statuses, a body 10 bytes over
  // kMaxTermsBytes, a server that never answers, and one that would need 200 seconds for 4000
  // bytes at one byte per 50 ms, against a 300 ms timeout.
  const Case cases[] = {
      {"not found", "404 Not Found", "no such page", Answer::AtOnce},
      {"server error", "500 Internal Server Error", "oops", Answer::AtOnce},
      {"too large", "200 OK", QByteArray(frmAbout::kMaxTermsBytes + 10, 'x'), Answer::AtOnce},
      {"no answer", "200 OK", "late", Answer::Silent},
      // Bytes keep coming, but the whole text would take minutes.
      {"trickles", "200 OK", QByteArray(4000, 'y'), Answer::Trickle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TermsServer server(c.status, c.body, c.answer);
    WriteHomeFile("terms.txt", "Our own terms.\n");
    Program& p = Start();
    p.TermsUrl = server.Url();
    p.TermsTimeoutMs = 300;
    frmAbout& a = ShowAndWait(p);
    EXPECT_EQ(a.txtTerms->toPlainText(), "Our own terms.\n");
    // Ends this program before the next case starts a new one against its own server.
    program_.reset();
  }
}

TEST_F(AboutBox, NoServerAndNoShippedFileStillShowsTerms) {
  Program& p = Start();
  QFile::remove(HomeFile("terms.txt"));
  // Nothing is expected to listen on port 1, and with terms.txt removed from home the box still
  // has to show terms text. The check looks for a phrase in it.
  p.TermsUrl = "http://127.0.0.1:1/terms.txt";
  frmAbout& a = ShowAndWait(p);
  EXPECT_TRUE(a.txtTerms->toPlainText().contains("without warranty"));
}

TEST_F(AboutBox, AClickOnThePictureHidesTheBoxAClickInTheTermsDoesNot) {
  TermsServer server("200 OK", "t");
  Program& p = Start();
  p.TermsUrl = server.Url();
  frmAbout& a = ShowAndWait(p);
  // Press and release go to the terms viewport, where a click must leave the box open. The click
  // that hides the box is a release sent to the box itself.
  QPoint inTerms(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inTerms, a.txtTerms->viewport()->mapToGlobal(inTerms),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inTerms, a.txtTerms->viewport()->mapToGlobal(inTerms),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(a.txtTerms->viewport(), &press);
  QCoreApplication::sendEvent(a.txtTerms->viewport(), &release);
  EXPECT_TRUE(a.isVisible());
  QPoint onPicture(100, 100);
  QMouseEvent click(QEvent::MouseButtonRelease, onPicture, a.mapToGlobal(onPicture), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&a, &click);
  EXPECT_FALSE(a.isVisible());
}

}  // namespace
}  // namespace plankora::testing
