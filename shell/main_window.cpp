#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "shell/bundled_files.h"
#include "shell/error_box.h"
#include "shell/input_panel.h"
#include "velk/version.h"

namespace velk {

namespace {

const QString kNoDictionary = QStringLiteral("No loaded dictionary");

// At least this wide, and as tall as this share of the screen (a screenful of results).
constexpr int kDefaultWidth = 460;
constexpr double kDefaultScreenShare = 0.75;
constexpr int kMaxDefaultHeight = 760;

// "Velk 1.2": the window's title and the About box's heading.
QString ProductName() { return QStringLiteral("Velk %1.%2").arg(kVersionMajor).arg(kVersionMinor); }

std::optional<Dictionary> OpenDictionaryFile(const QString& path, QString* reason) {
  Error why;
  std::optional<Dictionary> opened = Dictionary::Open(QFile::encodeName(path).toStdString(), &why);
  if (!opened) *reason = QString::fromLocal8Bit(why.message.c_str());
  return opened;
}

// The one local file that a drag carries, or empty.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

MainWindow::MainWindow(Settings settings)
    : settings_(std::move(settings)),
      commands_(this),
      form_(new SearchForm(this)),
      toolBar_(commands_.MakeToolBar(this)),
      busyDialog_(new BusyDialog(this)),
      helpWindow_(new HelpWindow(this)),
      lister_(form_->resultsBox(), form_->resultsGroup(), nullptr) {
  setWindowTitle(ProductName());
  setCentralWidget(form_);
  addToolBar(toolBar_);
  commands_.FillMenuBar(this);
  setAcceptDrops(true);
  form_->wordBox()->installEventFilter(this);
  form_->resultsBox()->viewport()->installEventFilter(this);
  FollowFocus(form_->wordBox());
  ConnectCommands();
  UpdateRecentMenu();
  PlaceWindow(settings_.windowGeometry);
  form_->wordBox()->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectCommands() {
  connect(commands_.load, &QAction::triggered, this, &MainWindow::LoadDictionary);
  connect(commands_.check, &QAction::triggered, this, &MainWindow::CheckExistence);
  connect(commands_.closeSpellings, &QAction::triggered, this, &MainWindow::RunCloseSpellings);
  connect(commands_.matchPattern, &QAction::triggered, this, &MainWindow::RunMatchPattern);
  connect(commands_.copy, &QAction::triggered, this, &MainWindow::CopyToClipboard);
  connect(commands_.paste, &QAction::triggered, this, &MainWindow::PasteFromClipboard);
  connect(commands_.help, &QAction::triggered, this, &MainWindow::ShowHelp);
  connect(commands_.about, &QAction::triggered, this, &MainWindow::ShowAbout);
  connect(commands_.quit, &QAction::triggered, this, &QWidget::close);
  connect(form_->wordBox(), &QLineEdit::returnPressed, this, &MainWindow::CheckExistence);
  connect(busyDialog_, &BusyDialog::abortRequested, &runner_, &SearchRunner::Abort);
  connect(&runner_, &SearchRunner::workerFinished, this, &MainWindow::SearchFinished);
  connect(&lister_, &ResultsLister::listed, this, &MainWindow::Listed);
}

void MainWindow::PlaceWindow(const QByteArray& geometry) {
  if (!geometry.isEmpty() && restoreGeometry(geometry)) return;
  // Wide enough for the whole tool bar, so no button hides behind an overflow arrow.
  const int width = std::max(kDefaultWidth, toolBar_->sizeHint().width());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->availableGeometry().height() : kMaxDefaultHeight;
  resize(width, std::min(kMaxDefaultHeight, static_cast<int>(screenHeight * kDefaultScreenShare)));
}

Settings MainWindow::SettingsToSave() const {
  Settings saved = settings_;
  saved.windowGeometry = saveGeometry();
  return saved;
}

void MainWindow::LoadRememberedDictionary() {
  QString reason = QStringLiteral("no dictionary was chosen yet");
  if (!settings_.dictionaryPath.isEmpty()) {
    dictionary_ = OpenDictionaryFile(settings_.dictionaryPath, &reason);
  }
  if (dictionary_) {
    form_->dictionaryLabel()->setText(settings_.dictionaryPath);
  } else {
    form_->dictionaryLabel()->setText(
        kNoDictionary, settings_.dictionaryPath.isEmpty()
                           ? reason
                           : settings_.dictionaryPath + QStringLiteral(": ") + reason);
  }
}

bool MainWindow::OpenDictionary(const QString& path) {
  if (busy_) return false;
  QString reason;
  std::optional<Dictionary> opened = OpenDictionaryFile(path, &reason);
  if (!opened) {
    ShowError(this,
              QStringLiteral("Unable to load this file as a valid dictionary. Current "
                             "dictionary remains unchanged."),
              path + QStringLiteral(": ") + reason);
    return false;
  }
  dictionary_ = std::move(opened);
  settings_.dictionaryPath = path;
  settings_.AddRecentDictionary(path);
  UpdateRecentMenu();
  form_->dictionaryLabel()->setText(path);
  ClearResults();
  form_->resultsGroup()->setTitle(QStringLiteral("Results"));
  return true;
}

CaseMode MainWindow::caseMode() const {
  return commands_.caseSwitch->isChecked() ? CaseMode::kEitherCase : CaseMode::kExactCase;
}

std::string MainWindow::ReadWord() const {
  const CodePage& codePage = dictionary_ ? dictionary_->codePage() : CodePage::Windows1252();
  return codePage.FromUtf8(form_->wordBox()->text().toStdString());
}

void MainWindow::LoadDictionary() {
  // The current dictionary (its folder, with it selected), else the bundled folder.
  const QFileInfo current(settings_.dictionaryPath);
  QString start = BundledFolder();
  if (current.isFile()) {
    start = current.absoluteFilePath();
  } else if (!settings_.dictionaryPath.isEmpty() && current.absoluteDir().exists()) {
    start = current.absolutePath();
  }
  // "*", not "*.*": here "*.*" would hide every file without a dot in its name.
  const QString chosen =
      QFileDialog::getOpenFileName(this, QStringLiteral("Load dictionary"), start,
                                   QStringLiteral("Dictionaries (*.bin);;All Documents (*)"));
  if (!chosen.isEmpty()) OpenDictionary(chosen);
}

bool MainWindow::DictionaryAnswers() {
  if (!dictionary_) {
    ClearResults();
    form_->resultsGroup()->setTitle(QStringLiteral("Results"));
    form_->resultsBox()->setPlainText(kNoDictionary);
    return false;
  }
  Error reason;
  if (dictionary_->Unchanged(&reason)) return true;
  ShowError(this,
            QStringLiteral("The dictionary file has changed since it was loaded. Load it again."),
            settings_.dictionaryPath + QStringLiteral(": ") +
                QString::fromLocal8Bit(reason.message.c_str()));
  return false;
}

void MainWindow::CheckExistence() {
  if (busy_ || !DictionaryAnswers()) return;
  EnableCommands(false);
  const std::string word = ReadWord();
  ClearResults();
  form_->resultsGroup()->setTitle(QStringLiteral("Results"));
  form_->resultsBox()->setPlainText(WordExists(*dictionary_, word, caseMode())
                                        ? QStringLiteral("This word exists")
                                        : QStringLiteral("This word does not exist"));
  EnableCommands(true);
}

void MainWindow::RunCloseSpellings() { RunSearch(SearchKind::kCloseSpellings); }

void MainWindow::RunMatchPattern() { RunSearch(SearchKind::kMatchPattern); }

// The heading keeps its text and the box stays empty until the results are listed.
void MainWindow::RunSearch(SearchKind kind) {
  if (busy_ || !DictionaryAnswers()) return;
  EnableCommands(false);
  const std::string query = ReadWord();
  ClearResults();
  notes_.clear();
  QString reason;
  if (!runner_.Start(kind, *dictionary_, query, caseMode(), &reason)) {
    ShowError(this, QStringLiteral("Unable to start the search."), reason);
    EnableCommands(true);
    return;
  }
  busyDialog_->Start(runner_.found());
}

void MainWindow::SearchFinished(const std::shared_ptr<const SearchOutcome>& outcome) {
  busyDialog_->Finish();
  const int found = outcome->list.number_suggestions();
  if (outcome->ceilingReached) {
    notes_ << QStringLiteral("The search stopped after %1 results.").arg(found);
  }
  if (outcome->outOfMemory) {
    notes_ << QStringLiteral("Out of memory: only the results found until then are listed.");
  }
  if (outcome->orderingFailed) {
    notes_ << QStringLiteral("Out of memory: the %1 results found could not be listed.").arg(found);
  }
  Error reason;
  if (!dictionary_->Unchanged(&reason)) {
    notes_ << QStringLiteral(
                  "The dictionary file changed during the search: these results may be wrong. "
                  "Load it again. (%1: %2)")
                  .arg(settings_.dictionaryPath, QString::fromLocal8Bit(reason.message.c_str()));
  }
  lister_.ShowSuggestions(outcome);
}

void MainWindow::Listed(std::size_t count, bool outOfMemory) {
  if (outOfMemory) {
    notes_ << QStringLiteral("Out of memory: only the first %1 results are listed.").arg(count);
  }
  if (count == 0) form_->resultsBox()->setPlaceholderText(QStringLiteral("No words found"));
  form_->SetNote(notes_.join(u'\n'));
  EnableCommands(true);
  emit searchEnded();
}

void MainWindow::ClearResults() {
  ResultsBox* box = form_->resultsBox();
  box->clear();
  box->setPlaceholderText(QString());
  box->ShowDistances(false);
  form_->SetNote(QString());
}

void MainWindow::CopyToClipboard() { form_->resultsBox()->copy(); }

void MainWindow::PasteFromClipboard() { form_->wordBox()->paste(); }

void MainWindow::ShowHelp() { helpWindow_->ShowFile(HelpFilePath()); }

void MainWindow::ShowAbout() {
  QMessageBox::about(this, QStringLiteral("About Velk"),
                     QStringLiteral("<h3>%1</h3><p>Checks words, finds close spellings and "
                                    "matches patterns in a dictionary.</p>")
                         .arg(ProductName()));
}

void MainWindow::Raise(const QString& file) {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  if (file.isEmpty()) return;
  if (busy_) {
    ShowError(this, QStringLiteral("A search is running: the dictionary was not loaded."), file);
    return;
  }
  OpenDictionary(file);
}

void MainWindow::EnableCommands(bool enable) {
  QLineEdit* wordBox = form_->wordBox();
  // A disabled word box passes the focus on; it gets it back when the lock ends.
  if (!enable) wordBoxHadFocus_ = focusWidget() == wordBox;
  busy_ = !enable;
  for (QAction* action : commands_.locked()) action->setEnabled(enable);
  wordBox->setEnabled(enable);
  if (enable && wordBoxHadFocus_) wordBox->setFocus();
}

void MainWindow::UpdateRecentMenu() {
  commands_.recent->clear();
  for (const QString& path : settings_.recentDictionaries) {
    QString text = path;
    QAction* action = commands_.recent->addAction(text.replace(u'&', QStringLiteral("&&")));
    connect(action, &QAction::triggered, this, [this, path] { OpenDictionary(path); });
  }
  commands_.recent->setEnabled(!settings_.recentDictionaries.isEmpty() && !busy_);
}

void MainWindow::AcceptDictionaryDrag(QDropEvent* event) {
  if (!busy_ && !DraggedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { AcceptDictionaryDrag(event); }

void MainWindow::dropEvent(QDropEvent* event) {
  const QString file = DraggedFile(event->mimeData());
  if (busy_ || file.isEmpty()) return event->ignore();
  event->acceptProposedAction();
  OpenDictionary(file);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool dragging = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
  if (!dragging && event->type() != QEvent::Drop) return QMainWindow::eventFilter(watched, event);
  auto* drop = static_cast<QDropEvent*>(event);
  if (DraggedFile(drop->mimeData()).isEmpty()) return false;  // text: the box's own
  if (dragging) {
    AcceptDictionaryDrag(drop);
  } else {
    dropEvent(drop);
  }
  return true;
}

}  // namespace velk
