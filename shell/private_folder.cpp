#include "shell/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace velk {

namespace {

void AddProblem(QString* problems, const QString& problem) {
  if (!problems->isEmpty()) problems->append(u'\n');
  problems->append(problem);
}

}  // namespace

#ifdef Q_OS_UNIX

bool IsPrivateFolder(const QString& path, QString* problem) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
    *problem = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (!S_ISDIR(status.st_mode)) {
    *problem = QCoreApplication::translate("velk::PrivateFolder", "%1: not a folder").arg(path);
  } else if (status.st_uid != ::getuid()) {
    *problem = QCoreApplication::translate("velk::PrivateFolder",
                                           "%1: owned by user %2, not by this user (%3)")
                   .arg(path)
                   .arg(status.st_uid)
                   .arg(::getuid());
  } else if ((status.st_mode & 077) != 0) {
    *problem =
        QCoreApplication::translate("velk::PrivateFolder", "%1: other users have access (mode %2)")
            .arg(path)
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
  } else {
    return true;
  }
  return false;
}

QString PrivateRuntimeFolder(QString* problems) {
  problems->clear();
  QString problem;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    if (IsPrivateFolder(runtime, &problem)) return runtime;
    AddProblem(problems,
               QCoreApplication::translate("velk::PrivateFolder", "XDG_RUNTIME_DIR refused: %1")
                   .arg(problem));
  }
  // Qt gives an empty path when TMPDIR names a folder that is not there, and a folder made
  // from that would land in the root folder.
  const QString temporary = QDir::tempPath();
  if (temporary.isEmpty() || !QFileInfo(temporary).isDir()) {
    AddProblem(problems,
               QCoreApplication::translate("velk::PrivateFolder", "TMPDIR (%1) names no folder")
                   .arg(qEnvironmentVariable("TMPDIR")));
    return {};
  }
  const QString ours = temporary + QStringLiteral("/velk-") + QString::number(::getuid());
  // mkdir does not follow a link at the name, and fails when anything is there already; what
  // is there is then checked as a folder that we might have made before.
  if (::mkdir(QFile::encodeName(ours).constData(), 0700) != 0 && errno != EEXIST) {
    AddProblem(problems,
               QStringLiteral("%1: %2").arg(ours, QString::fromLocal8Bit(std::strerror(errno))));
    return {};
  }
  if (IsPrivateFolder(ours, &problem)) return ours;
  AddProblem(problems, problem);
  return {};
}

#else

bool IsPrivateFolder(const QString& path, QString*) { return QDir(path).exists(); }

QString PrivateRuntimeFolder(QString* problems) {
  problems->clear();
  return QDir::tempPath();
}

#endif

}  // namespace velk
