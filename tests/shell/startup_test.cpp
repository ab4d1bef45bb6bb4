// Start-up and shutdown: the remembered dictionary and its setting, the system-wide and the
// build tree's default, the end of the event loop, and the single instance.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include "shell/bundled_files.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"
#include "velk/search.h"

using namespace velk;
using namespace velk::test;

namespace {

bool UserHasSetting() {
  return QSettings(UserSettingsFile(), QSettings::IniFormat).contains("dicname");
}

QString InstanceServerName() {
  QString problems;
  return SingleInstance::ServerName(&problems);
}

MainWindow* RunningWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
  }
  return nullptr;
}

bool InstanceAnswers() {
  QLocalSocket socket;
  socket.connectToServer(InstanceServerName());
  return socket.waitForConnected(1000);
}

// Leaves a socket file at the instance's name that nobody listens on, as a crash does.
void LeaveStaleSocket() {
  const QByteArray path = QFile::encodeName(InstanceServerName());
  QFile::remove(InstanceServerName());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
  ::close(fd);
}

}  // namespace

class StartupTest : public ShellTest {
  Q_OBJECT

 private:
  QString zebraFile;

 private slots:
  void initTestCase() { zebraFile = WriteDictionary(FilesDir() + "/zebra.bin", {"zebra"}); }

  void init() { ForgetSettings(); }

  void rememberedDictionaryComesBack_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("short path") << FilesDir() + "/short.bin";
    QTest::newRow("over 255 characters")
        << FilesDir() + "/" + QString(120, 'd') + "/" + QString(120, 'e') + "/long.bin";
    QTest::newRow("blanks, commas and quotes") << FilesDir() + "/my \"words\", v2 ;=.bin";
    QTest::newRow("beyond ASCII") << FilesDir() + QString::fromUtf8("/Wörter/словарь €.bin");
  }

  void rememberedDictionaryComesBack() {
    QFETCH(QString, path);
    QVERIFY(path.size() > 20);
    WriteDictionary(path, {"zebra"});
    RememberDictionary(path);
    for (int start = 0; start < 2; ++start) {  // the second start reads what the first saved
      QVERIFY((app = StartShell()));
      QCOMPARE(dictionaryLabel()->text(), path);
      QVERIFY(WordExists(*w().dictionary(), "zebra", CaseMode::kEitherCase));
      app.reset();
      QCOMPARE(RememberedDictionary(), path);
    }
  }

  void missingRememberedDictionaryIsKeptSilently() {
    const QString gone = FilesDir() + "/gone/words.bin";
    RememberDictionary(gone);
    bool started = false;
    const QString failure = RunWithModals([&] {
      app = StartShell();
      started = app != nullptr;
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));  // no message box
    QVERIFY(started);
    QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    QCOMPARE(w().dictionary(), nullptr);
    QVERIFY(dictionaryLabel()->toolTip().startsWith(gone + ": "));
    app.reset();
    QCOMPARE(RememberedDictionary(), gone);
  }

  void firstStartWithoutSettingsSavesAnEmptyPath() {
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    app.reset();
    QVERIFY(UserHasSetting());
    QCOMPARE(RememberedDictionary(), QString(""));
  }

  void systemWideDefaultServesUntilTheUserHasADictionary() {
    SetSystemDefaultDictionary(zebraFile);
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
    app.reset();
    QCOMPARE(RememberedDictionary(), zebraFile);
    const QString own = WriteDictionary(FilesDir() + "/own.bin", {"own"});
    RememberDictionary(own);
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), own);
    app.reset();
  }

  void buildTreeDefaultOpensEnglishWithItsHelp() {
    const QString buildDir = VELK_BUILD_DIR;
    QVERIFY(QFile::copy(buildDir + "/xdg/Velk/Velk.conf", SystemSettingsFile()));
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), buildDir + "/dictionaries/english.bin");
    TypeText("dictionary");
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
    QCOMPARE(HelpFilePath(), buildDir + "/dictionaries/Velk.htm");
    QVERIFY(QFile::exists(HelpFilePath()));
    app.reset();
  }

  void closingTheWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+Q") << true;
    QTest::newRow("the window manager's close") << false;
  }

  void closingTheWindowEndsTheProgram() {
    QFETCH(bool, byKey);
    SetSystemDefaultDictionary(zebraFile);
    QTimer::singleShot(0, [byKey] {
      MainWindow* window = RunningWindow();
      QVERIFY(window && ActivateMainWindow(*window));
      if (byKey) {
        PressKey(Qt::Key_Q, Qt::ControlModifier);
      } else {
        window->windowHandle()->close();
      }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);
    QCOMPARE(RunVelk({"velk"}), 0);
    QCOMPARE(RememberedDictionary(), zebraFile);  // saved at the end
  }

  void secondStartRaisesTheFirstAndEnds() {
    QVERIFY((app = StartShell()));
    w().showMinimized();
    QTRY_VERIFY(w().isMinimized());
    QProcess second;
    second.start(VELK_PROGRAM, {});
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY(!w().isMinimized());
    QVERIFY(!QFile::exists(UserSettingsFile()));  // the second wrote nothing
    app.reset();
  }

  void secondProgramEndsWith0WhileTheFirstRuns() {
    QProcess first;
    first.start(VELK_PROGRAM, {});
    QTRY_VERIFY_WITH_TIMEOUT(InstanceAnswers(), 60000);
    QProcess second;
    second.start(VELK_PROGRAM, {});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(!QFile::exists(UserSettingsFile()));
    first.kill();
    first.waitForFinished(60000);
  }

  // velk FILE opens FILE; with an instance running, that instance opens it.
  void fileOnTheCommandLineOpens() {
    RememberDictionary(zebraFile);
    const QString own = WriteDictionary(FilesDir() + "/cmdline/own.bin", {"own"});
    QVERIFY((app = StartShell(own)));
    QCOMPARE(dictionaryLabel()->text(), own);
    QProcess second;
    second.start(VELK_PROGRAM, {zebraFile});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(dictionaryLabel()->text(), zebraFile);
    app.reset();
    QCOMPARE(RememberedDictionary(), zebraFile);
  }

  // Without a runtime folder of the user's own, a folder that another user could have made
  // is refused, with the reason on standard error, and the program still starts; a lock
  // held elsewhere delays the start a few seconds at most.
  void singleInstanceFolderMustBeTheUsersOwn_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("said");
    QTest::newRow("open to everyone") << "mode 0777"
                                      << "other users have access";
    QTest::newRow("a link") << "link"
                            << "not a folder";
    QTest::newRow("owned by another user") << "other owner"
                                           << "owned by user";
    QTest::newRow("the lock held") << "lock held"
                                   << "held by another start";
  }

  void singleInstanceFolderMustBeTheUsersOwn() {
    QFETCH(QString, state);
    QFETCH(QString, said);
    if (state == "other owner" && ::geteuid() != 0) QSKIP("only root can give a folder away");
    const QString tmp = FilesDir() + "/tmp-" + QTest::currentDataTag();
    QDir().mkpath(tmp);
    const QString folder = tmp + "/velk-" + QString::number(::getuid());
    if (state == "link") {
      QVERIFY(QFile::link(tmp, folder));
    } else {
      QVERIFY(QDir().mkdir(folder));
      ::chmod(QFile::encodeName(folder).constData(), state == "mode 0777" ? 0777 : 0700);
      if (state == "other owner")
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    }
    QLockFile held(folder + "/Velk-" + QString::number(::getuid()) + ".lock");
    if (state == "lock held") {
      // Held by a live process that is not this one's parent: the test's own child.
      QVERIFY(held.tryLock(0));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", tmp);
    QProcess velk;
    velk.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    velk.start(VELK_PROGRAM, {});
    QVERIFY(velk.waitForStarted(60000));
    QByteArray error;
    const bool told = QTest::qWaitFor(
        [&] {
          error += velk.readAllStandardError();
          return error.contains(said.toUtf8());
        },
        30000);
    QVERIFY2(told, error.constData());
    QCOMPARE(velk.state(), QProcess::Running);  // it started, and did not hang or leave
    velk.kill();
    velk.waitForFinished(60000);
  }

  void socketLeftByACrashIsReplaced() {
    LeaveStaleSocket();
    QVERIFY(!InstanceAnswers());
    QVERIFY((app = StartShell()));
    QVERIFY(InstanceAnswers());
    app.reset();
  }
};

VELK_SHELL_TEST_MAIN(StartupTest)
#include "startup_test.moc"
