// The single-instance server. Connecting is the whole request: the first instance raises
// its window for every connection, so there is no message to lose or parse.
#include "shell/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "shell/main_window.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velk {

namespace {

// The server while this process is the instance, else null.
QLocalServer* instanceServer = nullptr;

QString UserId() {
#ifdef Q_OS_UNIX
  return QString::number(::getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

// True when an instance answers on the name (it then raises its window).
bool ReachRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(InstanceServerName());
  if (!socket.waitForConnected(1000)) return false;
  socket.disconnectFromServer();
  return true;
}

void RaiseForEachConnection() {
  while (QLocalSocket* socket = instanceServer->nextPendingConnection()) {
    socket->disconnectFromServer();
    socket->deleteLater();
    RaiseMainWindow();
  }
}

}  // namespace

QString InstanceServerName() {
  const QString name = QStringLiteral("Velk-") + UserId();
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeDir.isEmpty() && QDir(runtimeDir).exists()) return runtimeDir + '/' + name;
  return name;
}

bool ClaimSingleInstance() {
  if (ReachRunningInstance()) return false;
  instanceServer = new QLocalServer;
  instanceServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!instanceServer->listen(InstanceServerName())) {
    // Either an instance started since the first try, or a crashed one left its socket.
    if (ReachRunningInstance()) {
      ReleaseSingleInstance();
      return false;
    }
    QLocalServer::removeServer(InstanceServerName());
    instanceServer->listen(InstanceServerName());
  }
  QObject::connect(instanceServer, &QLocalServer::newConnection, RaiseForEachConnection);
  return true;
}

void ReleaseSingleInstance() {
  delete instanceServer;
  instanceServer = nullptr;
}

}  // namespace velk
