// One running instance per user: a local socket server in a folder of the user's own. A
// second start connects to it, hands over the file it was given (if any), which asks the
// first to show its window (and open the file), and ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace velk {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // How long a start waits for another that is starting at the same moment.
  static constexpr int kLockWaitMilliseconds = 3000;

  explicit SingleInstance(QObject* parent = nullptr);
  ~SingleInstance() override;

  // The server's path, in the private runtime folder; empty, with the reasons, when there
  // is no private folder.
  static QString serverName(QString* problems);

  // Returns false when another instance runs: it has been handed file (empty: none) and
  // asked to raise its window. Otherwise this process is the instance from now on (a socket
  // left by a crashed instance is replaced), or runs without the check when there is no
  // folder for it or no lock could be taken in time, having reported so on standard error.
  bool claim(const QString& file);

 signals:
  // A later start asked for the window; file is the one it was given, or empty.
  void requested(const QString& file);

 private:
  void takeConnections();

  QLocalServer* server_ = nullptr;  // while this process is the instance
};

}  // namespace velk
