// Start-up and shutdown: the remembered dictionary and its setting, the system-wide and the
// build tree's default, the end of the event loop, and the single instance.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QScopeGuard>
#include <QMessageBox>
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
#include "velk/version.h"

using namespace velk;
using namespace velk::test;

namespace {

bool UserHasSetting() {
  return QSettings(UserSettingsFile(), QSettings::IniFormat).contains("dicname");
}

QString InstanceServerName() {
  QString problems;
  return SingleInstance::serverName(&problems);
}

// geometry, QWidget::saveGeometry's, with its frame, normal and own rectangles replaced.
QByteArray WithRects(QByteArray geometry, const QRect& rect) {
  QDataStream stream(&geometry, QIODevice::ReadWrite);
  stream.device()->seek(8);  // past the magic number and the version
  stream << rect << rect;
  stream.device()->seek(geometry.size() - 16);  // the window's own geometry comes last
  stream << rect;
  return geometry;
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

  void cleanup() { app.reset(); }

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
    // The reason is in the window itself, not only in a tooltip.
    QVERIFY2(message()->isVisible() &&
                 message()->text().startsWith("No loaded dictionary (" + gone + ": "),
             qPrintable(message()->text()));
    app.reset();
    QCOMPARE(RememberedDictionary(), gone);
  }

  // With dictionaries installed, the locale's stands in for a remembered one that is gone,
  // and the window says why; a system-wide setting may name a language.
  void installedDictionaryStandsInForAGoneOne() {
    const QString installed = qEnvironmentVariable("VELK_DICTIONARY_DIR");
    const QString polish = WriteDictionary(installed + "/polish.bin", {"zebra"},
                                           CodePage::Windows1252(), {"pl", "Polish"});
    const QString british = WriteDictionary(installed + "/british.bin", {"zebra"},
                                            CodePage::Windows1252(), {"en-GB", "English"});
    const QByteArray lang = qgetenv("LANG"), all = qgetenv("LC_ALL");
    qputenv("LC_ALL", "pl_PL.UTF-8");
    const QString gone = FilesDir() + "/gone/words.bin";
    RememberDictionary(gone);
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), polish);
    QVERIFY2(message()->text().startsWith(gone + ": "), qPrintable(message()->text()));
    app.reset();
    QFile::remove(UserSettingsFile());
    QVERIFY((app = StartShell()));  // nothing remembered: the locale's, without a word
    QCOMPARE(dictionaryLabel()->text(), polish);
    QVERIFY2(!message()->text().startsWith(gone), qPrintable(message()->text()));
    app.reset();
    QFile::remove(UserSettingsFile());
    SetSystemDefaultDictionary(QStringLiteral("en_GB"));
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), british);
    app.reset();
    qputenv("LC_ALL", all);
    qputenv("LANG", lang);
    SetSystemDefaultDictionary(QString());
    QFile::remove(polish);
    QFile::remove(british);
  }

  // Settings that could only come from damage are not trusted: a size below the window's
  // minimum or above the screen's, values that Qt does not take, a dictionary path that is no
  // string. The window opens at its default place, and that is what is saved; a place off
  // every screen is one that Qt moves onto the screen.
  void damagedSettingsAreNotTrusted_data() {
    QTest::addColumn<QVariant>("geometry");
    QTest::addColumn<QVariant>("dictionary");
    QWidget probe;
    probe.setGeometry(5000, 4000, 500, 500);
    QTest::newRow("a place off every screen") << QVariant(probe.saveGeometry()) << QVariant();
    probe.setGeometry(0, 0, 112, 317);
    QTest::newRow("a window too small for its tool bar")
        << QVariant(probe.saveGeometry()) << QVariant();
    QTest::newRow("no geometry at all")
        << QVariant(QByteArray("\x01\xd9\xd0\xcbgarbage")) << QVariant();
    probe.setGeometry(100, 100, 500, 600);
    const QByteArray real = probe.saveGeometry();
    QTest::newRow("magic and version, then garbage")
        << QVariant(real.left(8) + QByteArray(real.size() - 8, '\x7f')) << QVariant();
    QTest::newRow("edges near 2x10^9 either way")
        << QVariant(WithRects(real, QRect(QPoint(-2'000'000'000, -2'000'000'000),
                                          QPoint(2'000'000'000, 2'000'000'000))))
        << QVariant();
    QTest::newRow("edges near 2x10^9, far away")
        << QVariant(WithRects(real, QRect(QPoint(1'999'999'000, 1'999'999'000),
                                          QPoint(2'000'000'000, 2'000'000'000))))
        << QVariant();
    QTest::newRow("larger than the screen")
        << QVariant(WithRects(real, QRect(-50, -50, 32767, 32767))) << QVariant();
    QTest::newRow("geometry of the wrong type")
        << QVariant(QStringLiteral("112x317")) << QVariant();
    QTest::newRow("a list for the dictionary")
        << QVariant() << QVariant(QStringList{"a.bin", "b.bin"});
    QTest::newRow("a number for the dictionary") << QVariant() << QVariant(42);
  }

  void damagedSettingsAreNotTrusted() {
    QFETCH(QVariant, geometry);
    QFETCH(QVariant, dictionary);
    {
      QSettings settings(UserSettingsFile(), QSettings::IniFormat);
      settings.setValue("dicname", dictionary.isValid() ? dictionary : QVariant(zebraFile));
      if (geometry.isValid()) settings.setValue("geometry", geometry);
    }
    QVERIFY((app = StartShell()));
    // The default: 460 wide (or the tool bar's width), three quarters of the screen's height
    // up to 760, centred (with room for a frame that the window manager adds).
    const QRect room = w().screen()->availableGeometry();
    QVERIFY(room.contains(w().geometry()));
    if (QByteArray(QTest::currentDataTag()) != "a place off every screen") {
      QCOMPARE(w().size(), QSize(std::max(460, w().toolBar()->sizeHint().width()),
                                 std::min(760, static_cast<int>(room.height() * 0.75))));
      const QPoint offCentre = w().geometry().center() - room.center();
      QVERIFY2(offCentre.manhattanLength() <= 40, qPrintable(QString::number(offCentre.x())));
    }
    if (dictionary.isValid()) {
      QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    } else {
      QCOMPARE(dictionaryLabel()->text(), zebraFile);
    }
    const QByteArray saved = w().saveGeometry();
    app.reset();
    const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value("geometry").toByteArray(), saved);
    if (geometry.isValid()) QVERIFY(saved != geometry.toByteArray());  // never saved again
  }

  // A settings file of the user's that cannot be read is skipped alone: the system-wide
  // default still opens, the bundled dictionaries and the help are still found, and the
  // status line says it once. Settings that cannot be saved are said once too.
  void unreadableUserSettingsAreSkippedAlone_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("said");
    QTest::newRow("a folder in its place") << "folder"
                                           << "Is a directory; its settings were skipped";
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "its settings were skipped";
    QTest::newRow("no permission to read") << "no permission"
                                           << "permission denied; its settings were skipped";
  }

  void unreadableUserSettingsAreSkippedAlone() {
    QFETCH(QString, state);
    QFETCH(QString, said);
    if (state == "no permission" && ::geteuid() == 0) QSKIP("root reads any file");
    // The installed dictionaries are the test's own: zebra.bin.
    const QByteArray installed = qgetenv("VELK_DICTIONARY_DIR");
    qputenv("VELK_DICTIONARY_DIR", FilesDir().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("VELK_DICTIONARY_DIR", installed); });
    WriteFile(FilesDir() + "/Velk.htm", "<p>Help</p>");
    SetSystemDefaultDictionary(zebraFile);
    QFile::remove(UserSettingsFile());
    if (state == "folder") {
      QVERIFY(QDir().mkpath(UserSettingsFile()));
    } else if (state == "fifo") {
      QVERIFY(QDir().mkpath(QFileInfo(UserSettingsFile()).absolutePath()));
      QCOMPARE(::mkfifo(QFile::encodeName(UserSettingsFile()).constData(), 0600), 0);
    } else {
      WriteFile(UserSettingsFile(), "[General]\ndicname=/nowhere.bin\n");
      QFile::setPermissions(UserSettingsFile(), {});
    }
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
    QVERIFY(actions().dictionaries->isEnabled());
    QCOMPARE(HelpFilePath(), FilesDir() + "/Velk.htm");
    QVERIFY(w().statusLine()->isVisible());
    const QString status = w().statusLine()->text();
    QVERIFY2(status.contains(UserSettingsFile() + ": ") && status.contains(said),
             qPrintable(status));
    QCOMPARE(status.count(UserSettingsFile()), 1);
    if (state != "no permission") {
      // The save fails (the file is no file to write), and the line says so, once.
      QVERIFY(!w().saveSettings().isEmpty());
      QVERIFY(!w().saveSettings().isEmpty());
      const QString after = w().statusLine()->text();
      QVERIFY2(after.contains("the settings were not saved"), qPrintable(after));
      QCOMPARE(after.count("the settings were not saved"), 1);
    }
    app.reset();
    QFile::setPermissions(UserSettingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    QDir(UserSettingsFile()).removeRecursively();
    QFile::remove(UserSettingsFile());
  }

  // Settings that cannot be written are said in the window, with the reason.
  void unsavedSettingsAreSaid() {
    SetSystemDefaultDictionary(zebraFile);
    const QString folder = QFileInfo(UserSettingsFile()).absolutePath();
    QDir(folder).removeRecursively();
    WriteFile(folder, "a file where the settings' folder goes");
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
    QVERIFY(w().openDictionary(zebraFile));  // a change of dictionary saves at once
    const QString status = w().statusLine()->text();
    QVERIFY2(status.startsWith(UserSettingsFile() + ": ") &&
                 status.endsWith("; the settings were not saved"),
             qPrintable(status));
    app.reset();
    QFile::remove(folder);
  }

  // The dictionary opened at start-up enters Recent dictionaries; one that fails to load
  // leaves it.
  void recentDictionariesHoldWhatOpens() {
    const QString gone = FilesDir() + "/gone.bin";
    {
      QSettings settings(UserSettingsFile(), QSettings::IniFormat);
      settings.setValue("dicname", zebraFile);
      settings.setValue("recent", QStringList{gone});
    }
    QVERIFY((app = StartShell()));
    const auto entries = [this] {
      QStringList texts;
      for (QAction* action : actions().recent->actions()) texts << action->text();
      return texts;
    };
    QCOMPARE(entries(), (QStringList{"&1 " + zebraFile, "&2 " + gone}));
    QString seen;
    const QString failure =
        RunWithModals([&] { actions().recent->actions().at(1)->trigger(); },
                      {{"QMessageBox", [&](QWidget* box) {
                          seen = qobject_cast<QMessageBox*>(box)->informativeText();
                          qobject_cast<QMessageBox*>(box)->accept();
                        }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(seen.startsWith(gone + ": "), qPrintable(seen));
    QCOMPARE(entries(), QStringList{"&1 " + zebraFile});
    app.reset();
    QCOMPARE(QSettings(UserSettingsFile(), QSettings::IniFormat).value("recent").toStringList(),
             QStringList{zebraFile});
  }

  // Two bad files handed over at once give one error box, not a stack of them.
  void badFilesGiveOneBoxAtATime() {
    RememberDictionary(zebraFile);
    QVERIFY((app = StartShell()));
    const QString bad = WriteFile(FilesDir() + "/bad.bin", "not a dictionary");
    int boxes = 0;
    const QString failure = RunWithModals(
        [&] { w().raiseWindow(bad); },
        {{"QMessageBox", [&](QWidget* box) {
            ++boxes;
            w().raiseWindow(bad);  // a second start hands the same file over meanwhile
            QTest::qWait(50);
            qobject_cast<QMessageBox*>(box)->accept();
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(boxes, 1);
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
  }

  // --help and --version answer with no display at all, before any window system is asked;
  // an unknown option is a usage error.
  void helpAndVersionNeedNoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    const auto run = [&](const QStringList& arguments, int* code, QByteArray* err) {
      QProcess velk;
      velk.setProcessEnvironment(environment);
      velk.start(VELK_PROGRAM, arguments);
      if (!velk.waitForFinished(60000)) return QByteArray("did not finish");
      *code = velk.exitStatus() == QProcess::NormalExit ? velk.exitCode() : -1;
      *err = velk.readAllStandardError();
      return velk.readAllStandardOutput();
    };
    int code = -1;
    QByteArray err;
    const QByteArray help = run({"--help"}, &code, &err);
    QCOMPARE(code, 0);
    QVERIFY2(help.startsWith("Usage: velk [OPTION]... [FILE]\n"), help.constData());
    QVERIFY(help.contains("--version"));
    QCOMPARE(err, QByteArray());
    for (const char* option : {"--version", "-v"}) {
      QCOMPARE(run({option}, &code, &err), QByteArray("velk (Velk) ") + kVersionString + "\n");
      QCOMPARE(code, 0);
    }
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    run({"--bogus"}, &code, &err);
    QCOMPARE(code, 2);
    QVERIFY2(err.endsWith("Try 'velk --help' for more information.\n"), err.constData());
  }

  void firstStartWithoutSettingsSavesAnEmptyPath() {
    QVERIFY((app = StartShell()));
    QVERIFY(!w().statusLine()->isVisible());  // nothing to say: no strip at the bottom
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
    QVERIFY(QDir().mkpath(QFileInfo(SystemSettingsFile()).path()));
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
                                   << "Velk-0.lock: still held after 3 s by process";
    QTest::newRow("TMPDIR names a missing folder") << "missing"
                                                   << "names no folder";
  }

  void singleInstanceFolderMustBeTheUsersOwn() {
    QFETCH(QString, state);
    QFETCH(QString, said);
    if (state == "other owner" && ::geteuid() != 0) QSKIP("only root can give a folder away");
    const QString tmp = FilesDir() + "/tmp-" + QTest::currentDataTag();
    QDir().mkpath(tmp);
    const QString folder = tmp + "/velk-" + QString::number(::getuid());
    const QString inRoot = "/velk-" + QString::number(::getuid());
    const bool wasInRoot = QFileInfo::exists(inRoot);
    if (state == "missing") {
      QDir(tmp).removeRecursively();
    } else if (state == "link") {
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
    environment.insert("TMPDIR", state == "missing" ? tmp + "/gone" : tmp);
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
    if (!wasInRoot) QVERIFY2(!QFileInfo::exists(inRoot), "a folder was made in the root folder");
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
