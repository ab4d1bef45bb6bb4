#include "tests/shell/shell_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolBar>
#include <limits>
#include <memory>

#include "builder/dictionary_builder.h"
#include "engine/cell.h"
#include "tests/support/hand_packed_cells.h"

namespace velk::test {

namespace {

std::unique_ptr<QTemporaryDir> testRoot;

QString Folder(const char* name) { return testRoot->filePath(QString::fromLatin1(name)); }

QString MakeFolder(const char* name) {
  QDir().mkpath(Folder(name));
  return Folder(name);
}

void MakeParentFolder(const QString& path) { QDir().mkpath(QFileInfo(path).absolutePath()); }

void WriteSetting(const QString& file, const QString& path) {
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(QStringLiteral("dicname"), path);
}

}  // namespace

ShellTestFolders::ShellTestFolders() {
  testRoot = std::make_unique<QTemporaryDir>();
  qputenv("XDG_CONFIG_HOME", MakeFolder("config").toLocal8Bit());
  qputenv("XDG_CONFIG_DIRS", MakeFolder("xdg").toLocal8Bit());
  const QString runtime = MakeFolder("runtime");
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  qputenv("HOME", MakeFolder("home").toLocal8Bit());
  qputenv("TMPDIR", MakeFolder("tmp").toLocal8Bit());
  // No installed dictionary but those a test puts here.
  qputenv("XDG_DATA_HOME", MakeFolder("data").toLocal8Bit());
  qputenv("VELK_DICTIONARY_DIR", MakeFolder("installed").toLocal8Bit());
  MakeFolder("files");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

ShellTestFolders::~ShellTestFolders() { testRoot.reset(); }

QString FilesDir() { return Folder("files"); }

QString UserSettingsFile() { return Folder("config") + QStringLiteral("/Velk/Velk.conf"); }

QString SystemSettingsFile() { return Folder("xdg") + QStringLiteral("/Velk/Velk.conf"); }

void ForgetSettings() {
  QFile::remove(UserSettingsFile());
  QFile::remove(SystemSettingsFile());
}

void RememberDictionary(const QString& path) { WriteSetting(UserSettingsFile(), path); }

void SetSystemDefaultDictionary(const QString& path) { WriteSetting(SystemSettingsFile(), path); }

QString RememberedDictionary() {
  if (!QFile::exists(UserSettingsFile())) return {};
  const QSettings settings(UserSettingsFile(), QSettings::IniFormat);
  return settings.value(QStringLiteral("dicname")).toString();
}

QString WriteDictionary(const QString& path, const std::vector<std::string>& words,
                        const CodePage& codePage, const DictionaryLanguage& language) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  if (!BuildDictionaryImage(words, &image, &stats, &error, codePage, language)) {
    qFatal("cannot build a test dictionary: %s", error.message.c_str());
  }
  return WriteFile(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                                    static_cast<qsizetype>(image.size() * sizeof image[0])));
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
  MakeParentFolder(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

std::unique_ptr<VelkApp> StartShell(const QString& file) {
  std::unique_ptr<VelkApp> app = VelkApp::start(file);
  if (!app || !ActivateMainWindow(app->window())) return nullptr;
  return app;
}

bool ActivateMainWindow(MainWindow& window) {
  window.activateWindow();
  // Not qWaitForWindowActive: a window counts as active while a dialog of its own is.
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 30000);
}

void ClickToolButton(MainWindow& window, QAction* action) {
  QTest::mouseClick(window.toolBar()->widgetForAction(action), Qt::LeftButton);
}

void TypeText(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(QApplication::focusWidget(), QString(c));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(QApplication::focusWidget(), &commit);
    }
  }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool WaitForSearchEnd(MainWindow& window, int timeoutMs) {
  return QTest::qWaitFor([&] { return !window.busy(); }, timeoutMs);
}

void LiftCeilings(MainWindow& window) {
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  window.runner().setFixedCeiling(kNone, kNone);
}

bool StartEndlessSearch(MainWindow& window, int timeoutMs) {
  LiftCeilings(window);
  window.form()->wordBox()->setText(QStringLiteral("*"));
  window.runMatchPattern();
  return window.busy() &&
         QTest::qWaitFor([&] { return window.busyDialog()->isVisible(); }, timeoutMs);
}

MainWindow* RunningWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
  }
  return nullptr;
}

QStringList ResultLines(MainWindow& window) {
  const ResultsModel* model = window.form()->resultsList()->resultsModel();
  QStringList lines;
  for (int row = 0; row < model->rowCount(); ++row) lines << model->word(row);
  return lines;
}

QString SelectedResult(MainWindow& window) { return window.form()->resultsList()->selectedText(); }

QByteArray LoopingDictionary() {
  std::vector<std::uint32_t> words = {kDictionaryMagic, 'z' + 1, 0};
  for (std::uint32_t c = 0; c <= 'z'; ++c) words.push_back(c < 'a' ? 0 : c | kEndOfWord);
  return QByteArray(reinterpret_cast<const char*>(words.data()),
                    static_cast<qsizetype>(words.size() * 4));
}

QByteArray EndlessDictionary() {
  constexpr int kRing = 20;
  const auto base = [](int node) { return static_cast<std::uint32_t>(200 + 300 * node); };
  std::vector<std::uint32_t> cells(base(kRing - 1) + 'z' + 1, 0);
  cells['0'] = MakeCell('0', true, kNoNode);
  cells['w'] = MakeCell('w', true, base(0));
  for (int node = 0; node + 1 < kRing; ++node) {
    cells[base(node) + 'a'] = MakeCell('a', false, base(node + 1));
  }
  for (unsigned c = 'a'; c <= 'z'; ++c) {
    cells[base(kRing - 1) + c] = MakeCell(c, c == 'z', base(0));
  }
  std::vector<std::uint32_t> words = {kDictionaryMagic, static_cast<std::uint32_t>(cells.size()),
                                      0};
  words.insert(words.end(), cells.begin(), cells.end());
  return QByteArray(reinterpret_cast<const char*>(words.data()),
                    static_cast<qsizetype>(words.size() * 4));
}

}  // namespace velk::test
