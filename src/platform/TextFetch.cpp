#include "platform/TextFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace plankora::platform {

TextFetch::TextFetch(QObject* parent) : QObject(parent), net_(new QNetworkAccessManager(this)) {}

void TextFetch::Start(const QString& url, int timeoutMs, qint64 maxBytes) {
  ++started_;
  QNetworkRequest req{QUrl(url)};
  req.setTransferTimeout(timeoutMs);
  // Redirects are followed, but never from https to http.
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = net_->get(req);
  // The transfer timeout above only fires when no byte arrives for that
  // long; a server that trickles its answer is stopped by this deadline.
  QTimer::singleShot(timeoutMs, reply, [reply] {
    if (reply->isRunning()) reply->abort();
  });
  auto tooLarge = std::make_shared<bool>(false);
  connect(reply, &QNetworkReply::downloadProgress, this,
          [reply, tooLarge, maxBytes](qint64 received, qint64 total) {
            if (received > maxBytes || total > maxBytes) {
              *tooLarge = true;
              reply->abort();
            }
          });
  connect(reply, &QNetworkReply::finished, this, [this, reply, tooLarge, maxBytes] {
    reply->deleteLater();
    bool ok = reply->error() == QNetworkReply::NoError && !*tooLarge;
    QByteArray body;
    if (ok) {
      body = reply->readAll();
      if (body.size() > maxBytes) ok = false;
    }
    emit finished(ok, ok ? QString::fromUtf8(body) : QString());
  });
}

}  // namespace plankora::platform
