// The single-instance server. Connecting is the whole request: the first instance raises
// its window for every connection, so there is no message to lose or parse.
#include "shell/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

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
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  return folder + QStringLiteral("/Velk-") + UserId();
}

bool ClaimSingleInstance() {
  // Two programs starting at once take turns here, so only one of them becomes the instance.
  QLockFile claim(InstanceServerName() + QStringLiteral(".lock"));
  claim.lock();
  if (ReachRunningInstance()) return false;
  instanceServer = new QLocalServer;
  instanceServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!instanceServer->listen(InstanceServerName())) {
    // A crashed instance left its socket behind.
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
