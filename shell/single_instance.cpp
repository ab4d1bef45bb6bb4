// The single-instance server. Connecting is the request; what the second start writes
// before it disconnects is the file to open, one line of UTF-8, or nothing.
#include "shell/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "shell/private_folder.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velk {

namespace {

constexpr int kConnectMilliseconds = 1000;
// A path longer than this is no path of ours: the connection is only a request to raise.
constexpr qsizetype kMaxRequestBytes = 64 * 1024;

QString UserId() {
#ifdef Q_OS_UNIX
  return QString::number(::getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

void Warn(const QString& text) {
  std::fprintf(stderr, "velk: %s\n", text.toLocal8Bit().constData());
}

// What kept tryLock from taking the lock.
QString WhyNotLocked(const QLockFile& lock) {
  switch (lock.error()) {
    case QLockFile::LockFailedError: {
      qint64 pid = 0;
      QString host, program;
      if (!lock.getLockInfo(&pid, &host, &program)) {
        return SingleInstance::tr("still held by another start after %1 s")
            .arg(SingleInstance::kLockWaitMilliseconds / 1000);
      }
      return SingleInstance::tr("still held after %1 s by process %2 (%3) on %4")
          .arg(SingleInstance::kLockWaitMilliseconds / 1000)
          .arg(pid)
          .arg(program.isEmpty() ? SingleInstance::tr("unknown program") : program, host);
    }
    case QLockFile::PermissionError:
      return SingleInstance::tr("cannot be created: permission denied in its folder");
    default:
      return SingleInstance::tr("cannot be created or read");
  }
}

// True when an instance answers on name; it has then been handed file.
bool HandOver(const QString& name, const QString& file) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMilliseconds)) return false;
  if (!file.isEmpty()) {
    socket.write(file.toUtf8() + '\n');
    socket.waitForBytesWritten(kConnectMilliseconds);
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) {
    socket.waitForDisconnected(kConnectMilliseconds);
  }
  return true;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(QString* problems) {
  const QString folder = PrivateRuntimeFolder(problems);
  if (folder.isEmpty()) return {};
  return folder + QStringLiteral("/Velk-") + UserId();
}

bool SingleInstance::claim(const QString& file) {
  QString problems;
  const QString name = serverName(&problems);
  if (!problems.isEmpty()) Warn(problems);
  if (name.isEmpty()) {
    Warn(tr("no private folder for the single-instance check: running without it"));
    return true;
  }
  // Two programs starting at once take turns here, so only one of them becomes the instance.
  QLockFile claim(name + QStringLiteral(".lock"));
  if (!claim.tryLock(kLockWaitMilliseconds)) {
    Warn(tr("%1.lock: %2; going on without it").arg(name, WhyNotLocked(claim)));
  }
  if (HandOver(name, file)) return false;
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    // A crashed instance left its socket behind.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
      Warn(tr("%1: %2; running without the single-instance check")
               .arg(name, server_->errorString()));
    }
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::takeConnections);
  return true;
}

void SingleInstance::takeConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, socket, [socket, request] {
      request->append(socket->readAll());
      if (request->size() > kMaxRequestBytes) socket->abort();
    });
    const auto finish = [this, socket, request] {
      request->append(socket->readAll());
      socket->deleteLater();
      const QString file = request->size() <= kMaxRequestBytes && request->endsWith('\n')
                               ? QString::fromUtf8(request->chopped(1))
                               : QString();
      emit requested(file);
    };
    if (socket->state() == QLocalSocket::UnconnectedState) {
      finish();  // a quick second start is gone already
    } else {
      connect(socket, &QLocalSocket::disconnected, this, finish);
    }
  }
}

}  // namespace velk
