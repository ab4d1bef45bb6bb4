// The settings in every bad state a user's machine can leave them in: start-up goes on
// silently, shutdown too, and no dictionary file is ever written.
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

// What a file holds and when it was last written, to tell that nobody wrote it.
QString Fingerprint(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
  const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  return hash.toHex() + " " + QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
}

QString UserSettingsFolder() { return QFileInfo(UserSettingsFile()).absolutePath(); }

void RemoveUserSettings() {
  QDir(UserSettingsFolder()).removeRecursively();
  QFile::remove(UserSettingsFolder());
}

}  // namespace

class SettingsRobustnessTest : public ShellTest {
  Q_OBJECT

 private:
  QString zebraFile;             // the system-wide default dictionary
  QString ownFile;               // another dictionary
  QString zebraPrint, ownPrint;  // their contents and modification times

  // Start-up and shutdown without a message; the second start reads what the first left.
  // No dictionary file changes.
  void StartAndStopTwice() {
    for (int start = 0; start < 2; ++start) {
      bool started = false;
      const QString failure = RunWithModals([&] {
        app = StartShell();
        started = app != nullptr;
      });
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
      QVERIFY(started);
      const QString label = dictionaryLabel()->text();
      QVERIFY2(label == zebraFile || label == ownFile || label == "No loaded dictionary",
               qPrintable(label.left(200)));
      const QString stopFailure = RunWithModals([this] { app.reset(); });
      QVERIFY2(stopFailure.isEmpty(), qPrintable(stopFailure));
      QCOMPARE(Fingerprint(zebraFile), zebraPrint);
      QCOMPARE(Fingerprint(ownFile), ownPrint);
    }
  }

 private slots:
  void initTestCase() {
    zebraFile = WriteDictionary(FilesDir() + "/zebra.bin", {"zebra"});
    ownFile = WriteDictionary(FilesDir() + "/own.bin", {"own"});
    zebraPrint = Fingerprint(zebraFile);
    ownPrint = Fingerprint(ownFile);
  }

  void init() {
    ForgetSettings();
    RemoveUserSettings();
    SetSystemDefaultDictionary(zebraFile);
  }

  void cleanup() {
    QFile::setPermissions(UserSettingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    RemoveUserSettings();
  }

  // Saving settings writes the file a link points to. First of the tests: a save that
  // failed in an earlier test stays pending in QSettings' cache of this process and would be
  // written here.
  void settingsLinkedToADictionaryNeverOverwriteIt() {
    QVERIFY(QDir().mkpath(UserSettingsFolder()));
    QVERIFY(QFile::link(ownFile, UserSettingsFile()));
    StartAndStopTwice();
  }

  void badSettingsLeaveStartUpSilent_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("contents");  // of the user's settings file
    const QByteArray own = QFile::encodeName(ownFile);
    QTest::newRow("binary garbage") << "file" << QByteArray("\0\xff\x01[Gen\0eral]\n\xfe=\x80", 15);
    QTest::newRow("cut off in a section header") << "file" << QByteArray("[General\ndicname=x");
    QTest::newRow("unterminated quote") << "file"
                                        << "[General]\ndicname=\"" + own;
    QTest::newRow("a list") << "file"
                            << "[General]\ndicname=" + own + ", " + own;
    QTest::newRow("a rectangle") << "file" << QByteArray("[General]\ndicname=@Rect(1 2 3 4)\n");
    QTest::newRow("a byte array") << "file"
                                  << QByteArray("[General]\ndicname=@ByteArray(\\0\\xff)\n");
    QTest::newRow("a broken variant")
        << "file" << QByteArray("[General]\ndicname=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5junk)\n");
    QTest::newRow("an invalid value") << "file" << QByteArray("[General]\ndicname=@Invalid()\n");
    QTest::newRow("a path of a megabyte")
        << "file"
        << "[General]\ndicname=" + QByteArray(1 << 20, 'p') + "\n";
    QTest::newRow("a folder in its place (unreadable, unwritable)") << "folder" << QByteArray();
    QTest::newRow("a file in place of its folder (unwritable)")
        << "file in folder's place" << QByteArray();
    // QSettings would wait for a writer for ever; the program neither reads nor saves it.
    QTest::newRow("a FIFO in its place") << "fifo" << QByteArray();
    QTest::newRow("no permission to read or write") << "no permission"
                                                    << "[General]\ndicname=" + own + "\n";
  }

  void badSettingsLeaveStartUpSilent() {
    QFETCH(QString, state);
    QFETCH(QByteArray, contents);
    if (state == "no permission" && ::geteuid() == 0) QSKIP("root reads and writes any file");
    if (state == "folder") {
      QVERIFY(QDir().mkpath(UserSettingsFile()));
    } else if (state == "file in folder's place") {
      WriteFile(UserSettingsFolder(), "not a folder");
    } else if (state == "fifo") {
      QVERIFY(QDir().mkpath(UserSettingsFolder()));
      QCOMPARE(::mkfifo(QFile::encodeName(UserSettingsFile()).constData(), 0600), 0);
    } else {
      WriteFile(UserSettingsFile(), contents);
      if (state == "no permission") QFile::setPermissions(UserSettingsFile(), {});
    }
    StartAndStopTwice();
    if (state == "fifo") {
      struct stat st;
      QVERIFY(::lstat(QFile::encodeName(UserSettingsFile()).constData(), &st) == 0 &&
              S_ISFIFO(st.st_mode));
    }
  }
};

VELK_SHELL_TEST_MAIN(SettingsRobustnessTest)
#include "settings_robustness_test.moc"
