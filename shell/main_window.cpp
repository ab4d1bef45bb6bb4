#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
// The smallest window that still shows the form and a few results.
constexpr int kMinimumHeight = 320;

// "Velk 1.2": the window's title and the About box's heading.
QString ProductName() { return QStringLiteral("Velk %1.%2").arg(kVersionMajor).arg(kVersionMinor); }

std::optional<Dictionary> OpenDictionaryFile(const QString& path, QString* reason) {
  Error why;
  std::optional<Dictionary> opened = Dictionary::Open(QFile::encodeName(path).toStdString(), &why);
  if (!opened) *reason = QString::fromLocal8Bit(why.message.c_str());
  return opened;
}

// The local files that a drag carries, in its order.
QStringList DraggedFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

QString ResultsHeading(int count) { return QStringLiteral("Results (%L1)").arg(count); }

}  // namespace

MainWindow::MainWindow(Settings settings)
    : settings_(std::move(settings)),
      commands_(this),
      form_(new SearchForm(this)),
      toolBar_(commands_.makeToolBar(this)),
      busyDialog_(new BusyDialog(this)),
      focusGuard_(new FocusGuard(this)),
      helpWindow_(new HelpWindow(this)) {
  setWindowTitle(ProductName());
  setCentralWidget(form_);
  addToolBar(toolBar_);
  commands_.fillMenuBar(this);
  setAcceptDrops(true);
  form_->wordBox()->installEventFilter(this);
  FollowFocus(form_->wordBox());
  connectCommands();
  updateRecentMenu();
  updateDictionariesMenu();
  updateCaseLabel();
  placeWindow(settings_.windowGeometry);
  form_->wordBox()->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands() {
  connect(commands_.load, &QAction::triggered, this, &MainWindow::loadDictionary);
  connect(commands_.check, &QAction::triggered, this, &MainWindow::checkExistence);
  connect(commands_.closeSpellings, &QAction::triggered, this, &MainWindow::runCloseSpellings);
  connect(commands_.matchPattern, &QAction::triggered, this, &MainWindow::runMatchPattern);
  connect(commands_.caseSwitch, &QAction::toggled, this, [this] {
    updateCaseLabel();
    updateExistenceMark();
  });
  connect(commands_.copy, &QAction::triggered, this, &MainWindow::copyToClipboard);
  connect(commands_.paste, &QAction::triggered, this, &MainWindow::pasteFromClipboard);
  connect(commands_.help, &QAction::triggered, this, &MainWindow::showHelp);
  connect(commands_.about, &QAction::triggered, this, &MainWindow::showAbout);
  connect(commands_.quit, &QAction::triggered, this, &QWidget::close);
  connect(form_->wordBox(), &QLineEdit::returnPressed, this, &MainWindow::checkExistence);
  connect(form_->wordBox(), &QLineEdit::textChanged, this, &MainWindow::updateExistenceMark);
  connect(form_->resultsList(), &ResultsView::wordChosen, this, &MainWindow::chooseResult);
  connect(busyDialog_, &BusyDialog::abortRequested, &runner_, &SearchRunner::abort);
  connect(&runner_, &SearchRunner::workerFinished, this, &MainWindow::searchFinished);
}

void MainWindow::placeWindow(const QByteArray& geometry) {
  // Wide enough for the whole tool bar, so no button hides behind an overflow arrow.
  const int width = std::max(kDefaultWidth, toolBar_->sizeHint().width());
  setMinimumSize(toolBar_->sizeHint().width(), kMinimumHeight);
  // A remembered place counts only when it shows at least the window's minimum on a screen
  // that is there: a damaged value is ignored, and the default place is what gets saved.
  if (!geometry.isEmpty() && restoreGeometry(geometry)) {
    const QRect shown = this->geometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QSize visible = screen->availableGeometry().intersected(shown).size();
      if (visible.width() >= minimumWidth() && visible.height() >= minimumHeight()) return;
    }
    setWindowState(Qt::WindowNoState);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, width, kMaxDefaultHeight);
  const QSize size(
      width, std::min(kMaxDefaultHeight, static_cast<int>(room.height() * kDefaultScreenShare)));
  setGeometry(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

Settings MainWindow::settingsToSave() const {
  Settings saved = settings_;
  saved.windowGeometry = saveGeometry();
  return saved;
}

void MainWindow::loadRememberedDictionary() {
  QString reason = QStringLiteral("no dictionary was chosen yet");
  if (!settings_.dictionaryPath.isEmpty()) {
    dictionary_ = OpenDictionaryFile(settings_.dictionaryPath, &reason);
  }
  if (dictionary_) {
    ceilings_ = std::make_shared<ListCeilingCache>();
    settings_.addRecentDictionary(settings_.dictionaryPath);
    updateRecentMenu();
    showDictionary();
    return;
  }
  const QString why = settings_.dictionaryPath.isEmpty()
                          ? reason
                          : settings_.dictionaryPath + QStringLiteral(": ") + reason;
  form_->dictionaryLabel()->setText(kNoDictionary, why);
  form_->languageLabel()->clear();
  form_->setMessage(kNoDictionary + QStringLiteral(" (") + why + u')');
  if (settings_.recentDictionaries.removeAll(settings_.dictionaryPath) > 0) updateRecentMenu();
}

bool MainWindow::openDictionary(const QString& path) {
  if (busy_) return false;
  QString reason;
  std::optional<Dictionary> opened = OpenDictionaryFile(path, &reason);
  if (!opened) {
    if (settings_.recentDictionaries.removeAll(path) > 0) updateRecentMenu();
    if (errorShown_) return false;  // one box says it; a second would stack on it
    errorShown_ = true;
    ShowError(this,
              QStringLiteral("Unable to load this file as a valid dictionary. Current "
                             "dictionary remains unchanged."),
              path + QStringLiteral(": ") + reason);
    errorShown_ = false;
    return false;
  }
  dictionary_ = std::move(opened);
  ceilings_ = std::make_shared<ListCeilingCache>();
  settings_.dictionaryPath = path;
  settings_.addRecentDictionary(path);
  updateRecentMenu();
  showDictionary();
  clearResults();
  return true;
}

void MainWindow::showDictionary() {
  form_->dictionaryLabel()->setText(settings_.dictionaryPath);
  const std::string_view language = dictionary_->languageName();
  form_->languageLabel()->setText(
      QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));
  updateExistenceMark();
}

CaseMode MainWindow::caseMode() const {
  return commands_.caseSwitch->isChecked() ? CaseMode::kEitherCase : CaseMode::kExactCase;
}

std::string MainWindow::readWord() const {
  const CodePage& codePage = dictionary_ ? dictionary_->codePage() : CodePage::Windows1252();
  return codePage.FromUtf8(form_->wordBox()->text().toStdString());
}

void MainWindow::loadDictionary() {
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
  if (!chosen.isEmpty()) openDictionary(chosen);
}

bool MainWindow::dictionaryAnswers() {
  if (!dictionary_) {
    clearResults();
    form_->setMessage(kNoDictionary);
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

QString MainWindow::missingLettersLine() const {
  if (!dictionary_) return {};
  const CodePage& codePage = dictionary_->codePage();
  QStringList missing;
  for (const char32_t c : form_->wordBox()->text().toUcs4()) {
    const QString letter = QString::fromUcs4(&c, 1);
    if (codePage.FromUnicode(c) == kSubstituteByte && !missing.contains(letter)) {
      missing << letter;
    }
  }
  if (missing.isEmpty()) return {};
  return QStringLiteral("%1 %2 not in the dictionary's code page, %3, so no word holds %4.")
      .arg(missing.join(QStringLiteral(" ")),
           missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
           QString::fromLatin1(codePage.name().data(), codePage.name().size()),
           missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

void MainWindow::checkExistence() {
  if (busy_ || !dictionaryAnswers()) return;
  clearResults();
  showCheck();
}

void MainWindow::showCheck() {
  QString answer = WordExists(*dictionary_, readWord(), caseMode())
                       ? QStringLiteral("This word exists")
                       : QStringLiteral("This word does not exist");
  if (const QString missing = missingLettersLine(); !missing.isEmpty()) {
    answer += u'\n' + missing;
  }
  form_->setMessage(answer);
}

void MainWindow::runCloseSpellings() { runSearch(SearchKind::kCloseSpellings); }

void MainWindow::runMatchPattern() { runSearch(SearchKind::kMatchPattern); }

void MainWindow::runSearch(SearchKind kind) {
  if (busy_ || !dictionaryAnswers()) return;
  enableCommands(false);
  clearResults();
  form_->resultsGroup()->setTitle(QStringLiteral("Results (searching...)"));
  notes_.clear();
  if (const QString missing = missingLettersLine(); !missing.isEmpty()) notes_ << missing;
  QString reason;
  if (!runner_.start(kind, *dictionary_, *ceilings_, readWord(), caseMode(), &reason)) {
    clearResults();
    ShowError(this, QStringLiteral("Unable to start the search."), reason);
    enableCommands(true);
    return;
  }
  busyDialog_->start(runner_.found());
}

void MainWindow::searchFinished(const std::shared_ptr<const SearchOutcome>& outcome) {
  busyDialog_->finish();
  const int found = outcome ? outcome->found : 0;
  if (!outcome || outcome->outOfMemory) {
    notes_ << QStringLiteral("Out of memory: only the results found until then are listed.");
  }
  if (outcome && outcome->ceilingReached) {
    const char* why = CeilingReason(outcome->ceiling.reason);
    notes_ << (*why ? QStringLiteral("The search stopped after %L1 results, the most a list "
                                     "holds for this dictionary: %2.")
                          .arg(found)
                          .arg(QString::fromUtf8(why))
                    : QStringLiteral("The search stopped after %L1 results.").arg(found));
  }
  if (outcome && outcome->orderingFailed) {
    notes_
        << QStringLiteral("Out of memory: the %L1 results found could not be listed.").arg(found);
  }
  Error reason;
  if (!dictionary_->Unchanged(&reason)) {
    notes_ << QStringLiteral(
                  "The dictionary file changed during the search: these results may be wrong. "
                  "Load it again. (%1: %2)")
                  .arg(settings_.dictionaryPath, QString::fromLocal8Bit(reason.message.c_str()));
  }
  // The count and the entries listed come from the list by two roads; they must agree.
  if (outcome && !outcome->orderingFailed &&
      static_cast<int>(outcome->rows.size()) != outcome->counted) {
    ReportInternalError(QStringLiteral("number_suggestions != inserted_count"));
  }
  ResultsView* list = form_->resultsList();
  list->showOutcome(outcome && !outcome->orderingFailed ? outcome : nullptr);
  const int rows = list->resultsModel()->rowCount();
  form_->resultsGroup()->setTitle(
      ResultsHeading(outcome && !outcome->orderingFailed ? outcome->counted : found));
  form_->setMessage(rows == 0 ? QStringLiteral("No words found") : QString());
  form_->setNote(notes_.join(u'\n'));
  enableCommands(true);
  emit searchEnded();
}

void MainWindow::clearResults() {
  form_->resultsList()->showOutcome(nullptr);
  form_->resultsGroup()->setTitle(QStringLiteral("Results"));
  form_->setMessage(QString());
  form_->setNote(QString());
}

void MainWindow::copyToClipboard() { form_->resultsList()->copy(); }

void MainWindow::pasteFromClipboard() {
  QLineEdit* wordBox = form_->wordBox();
  wordBox->setFocus();
  wordBox->paste();
}

void MainWindow::chooseResult(const QString& word) {
  if (busy_) return;
  form_->wordBox()->setText(word);
  if (dictionaryAnswers()) showCheck();
}

void MainWindow::updateExistenceMark() {
  QLabel* mark = form_->existenceMark();
  const QString text = form_->wordBox()->text();
  if (!dictionary_ || text.isEmpty()) {
    mark->clear();
    mark->setToolTip(QString());
    return;
  }
  const bool exists = WordExists(*dictionary_, readWord(), caseMode());
  mark->setText(exists ? QStringLiteral("\u2714 a word") : QStringLiteral("\u2718 no word"));
  mark->setToolTip(exists ? QStringLiteral("This word exists")
                          : QStringLiteral("This word does not exist"));
}

void MainWindow::updateCaseLabel() {
  form_->caseLabel()->setText(commands_.caseSwitch->isChecked()
                                  ? QStringLiteral("Letters match either case")
                                  : QStringLiteral("Case must match"));
}

void MainWindow::showHelp() { helpWindow_->showFile(HelpFilePath()); }

void MainWindow::showAbout() {
  QMessageBox::about(this, QStringLiteral("About Velk"),
                     QStringLiteral("<h3>%1</h3><p>Checks words, finds close spellings and "
                                    "matches patterns in a dictionary.</p>")
                         .arg(ProductName()));
}

void MainWindow::raiseWindow(const QString& file) {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  if (file.isEmpty()) return;
  if (busy_) {
    ShowError(this, QStringLiteral("A search is running: the dictionary was not loaded."), file);
    return;
  }
  openDictionary(file);
}

void MainWindow::enableCommands(bool enable) {
  QLineEdit* wordBox = form_->wordBox();
  // A disabled word box passes the focus on; it gets it back when the lock ends.
  if (!enable) wordBoxHadFocus_ = focusWidget() == wordBox;
  busy_ = !enable;
  for (QAction* action : commands_.locked()) action->setEnabled(enable);
  wordBox->setEnabled(enable);
  if (enable && wordBoxHadFocus_) wordBox->setFocus();
}

void MainWindow::updateRecentMenu() {
  commands_.recent->clear();
  for (const QString& path : settings_.recentDictionaries) {
    QString text = path;
    QAction* action = commands_.recent->addAction(text.replace(u'&', QStringLiteral("&&")));
    connect(action, &QAction::triggered, this, [this, path] { openDictionary(path); });
  }
  commands_.recent->setEnabled(!settings_.recentDictionaries.isEmpty() && !busy_);
}

void MainWindow::updateDictionariesMenu() {
  commands_.dictionaries->clear();
  for (const BundledDictionary& bundled : BundledDictionaries()) {
    QString text = bundled.name;
    QAction* action = commands_.dictionaries->addAction(text.replace(u'&', QStringLiteral("&&")));
    action->setToolTip(bundled.path);
    const QString path = bundled.path;
    connect(action, &QAction::triggered, this, [this, path] { openDictionary(path); });
  }
  commands_.dictionaries->setEnabled(!commands_.dictionaries->isEmpty());
}

bool MainWindow::acceptsDrop(const QMimeData* data) const {
  return !busy_ && data && (!DraggedFiles(data).isEmpty() || data->hasText());
}

// Files: the first opens as the dictionary, and the answer line says when there were more.
// Text: its first line goes into the word box.
void MainWindow::takeDrop(const QMimeData* data) {
  const QStringList files = DraggedFiles(data);
  if (files.isEmpty()) {
    form_->wordBox()->setText(data->text().section(u'\n', 0, 0).trimmed());
    form_->wordBox()->setFocus();
    return;
  }
  if (!openDictionary(files.front()) || files.size() == 1) return;
  form_->setMessage(QStringLiteral("%L1 files were dropped: only the first, %2, was loaded.")
                        .arg(files.size())
                        .arg(QFileInfo(files.front()).fileName()));
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) commands_.followPalette(palette());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (acceptsDrop(event->mimeData())) return event->acceptProposedAction();
  event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (acceptsDrop(event->mimeData())) return event->acceptProposedAction();
  event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!acceptsDrop(event->mimeData())) return event->ignore();
  event->acceptProposedAction();
  takeDrop(event->mimeData());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QMainWindow::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  if (DraggedFiles(drop->mimeData()).isEmpty()) return false;  // text: the box's own
  if (type == QEvent::Drop) {
    dropEvent(drop);
  } else if (acceptsDrop(drop->mimeData())) {
    drop->acceptProposedAction();
  } else {
    drop->ignore();
  }
  return true;
}

}  // namespace velk
