// Fetches a small plain-text document over the network, asynchronously,
// with a time limit and a size cap. Used for the About box's terms text.
#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace plankora::platform {

class TextFetch : public QObject {
  Q_OBJECT
 public:
  explicit TextFetch(QObject* parent = nullptr);

  // Starts one GET of the address. `finished` follows exactly once: with the
  // body decoded as UTF-8, or with ok false on any failure (no connection,
  // an error status, a transfer not done within timeoutMs, a body larger
  // than maxBytes).
  void Start(const QString& url, int timeoutMs, qint64 maxBytes);

  int Started() const { return started_; }

 signals:
  void finished(bool ok, const QString& text);

 private:
  QNetworkAccessManager* net_;
  int started_ = 0;
};

}  // namespace plankora::platform
