/*
 * Keeps the screen saver off through the session bus's ScreenSaver service: Inhibit returns a
 * cookie, and UnInhibit hands it back. held_ records what the program asked for and cookie_ what
 * the desktop granted. Hold and Release each act only on a change of held_. Without D-Bus support,
 * they only switch held_.
 */
#include "platform/ScreenSaver.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef PLANKORA_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace plankora::platform {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";

#ifdef PLANKORA_HAVE_DBUS
// Only a session bus that is already there: never start one.
bool SessionBusKnown() {
  // A bus address in the environment is enough; otherwise the runtime directory's bus socket must
  // exist.
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

bool ServiceThere() {
  if (!SessionBusKnown()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  return bus.interface()->isServiceRegistered(QString::fromLatin1(kService)).value();
}
#endif

}  // namespace

bool ScreenSaverHold::Hold(const QString& reason) {
  // A second Hold sends no new request and only reports whether the first one was granted.
  if (held_) return cookie_ != 0;
  // Set before the service check, so a refused hold still counts as held until Release.
  held_ = true;
#ifdef PLANKORA_HAVE_DBUS
  if (!ServiceThere()) return false;
  QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService),
                       QDBusConnection::sessionBus());
  QDBusReply<unsigned> reply = saver.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), reason);
  // An invalid reply leaves cookie_ at 0, and Hold returns false.
  if (reply.isValid()) cookie_ = reply.value();
#else
  (void)reason;
#endif
  return cookie_ != 0;
}

void ScreenSaverHold::Release() {
  if (!held_) return;
  held_ = false;
#ifdef PLANKORA_HAVE_DBUS
  // The bus check is repeated so that releasing never starts a bus that has gone away.
  if (cookie_ != 0 && SessionBusKnown()) {
    QDBusInterface saver(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kService),
                         QDBusConnection::sessionBus());
    saver.call(QStringLiteral("UnInhibit"), cookie_);
  }
#endif
  // Cleared even when UnInhibit was not sent, so GrantedByDesktop reads false.
  cookie_ = 0;
}

}  // namespace plankora::platform
