#include "shell/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shell/bundled_files.h"
#include "shell/dictionary_menus.h"
#include "shell/error_box.h"
#include "shell/file_chooser.h"
#include "shell/input_panel.h"
#include "shell/result_order.h"
#include "shell/window_placement.h"
#include "velk/dictionary_lookup.h"
#include "velk/version.h"

namespace velk {

namespace {

// At least this wide, and as tall as this share of the screen (a screenful of results).
constexpr int kDefaultWidth = 460;
constexpr double kDefaultScreenShare = 0.75;
constexpr int kMaxDefaultHeight = 760;
// The smallest window that still shows the form and a few results.
constexpr int kMinimumHeight = 320;

QString NoDictionary() { return MainWindow::tr("No loaded dictionary"); }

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

QString ResultsHeading(int count) { return MainWindow::tr("Results (%L1)").arg(count); }

}  // namespace

MainWindow::MainWindow(Settings settings)
    : settings_(std::move(settings)),
      commands_(this),
      form_(new SearchForm(this)),
      toolBar_(commands_.makeToolBar(this)),
      busyDialog_(new BusyDialog(this)),
      focusGuard_(new FocusGuard(this)),
      helpWindow_(new HelpWindow(this)),
      statusLine_(new QLabel(this)) {
  setWindowTitle(ProductName());
  setCentralWidget(form_);
  addToolBar(toolBar_);
  commands_.fillMenuBar(this);
  statusLine_->setObjectName(QStringLiteral("statusLine"));
  statusLine_->setAccessibleName(tr("Status"));
  statusLine_->setWordWrap(true);
  statusBar()->addWidget(statusLine_, 1);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->hide();  // until it has something to say
  setAcceptDrops(true);
  form_->wordBox()->installEventFilter(this);
  FollowFocus(form_->wordBox());
  commands_.caseSwitch->setChecked(!settings_.exactCase);
  commands_.alphabetical->setChecked(settings_.alphabetical);
  connectCommands();
  updateRecentMenu();
  updateDictionariesMenu();
  updateCaseLabel();
  for (const QString& problem : settings_.problems) tellInStatusLine(problem);
  placeWindow(settings_.windowGeometry);
  form_->wordBox()->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands() {
  connect(commands_.load, &QAction::triggered, this, &MainWindow::loadDictionary);
  connect(commands_.check, &QAction::triggered, this, &MainWindow::checkExistence);
  connect(commands_.closeSpellings, &QAction::triggered, this, &MainWindow::runCloseSpellings);
  connect(commands_.matchPattern, &QAction::triggered, this, &MainWindow::runMatchPattern);
  connect(commands_.caseSwitch, &QAction::toggled, this, &MainWindow::caseSwitched);
  connect(commands_.alphabetical, &QAction::toggled, this, &MainWindow::orderSwitched);
  connect(commands_.copy, &QAction::triggered, this, &MainWindow::copyToClipboard);
  connect(commands_.paste, &QAction::triggered, this, &MainWindow::pasteFromClipboard);
  connect(commands_.help, &QAction::triggered, this, &MainWindow::showHelp);
  connect(commands_.about, &QAction::triggered, this, &MainWindow::showAbout);
  connect(commands_.quit, &QAction::triggered, this, &QWidget::close);
  connect(form_->wordBox(), &QLineEdit::returnPressed, this, &MainWindow::checkExistence);
  connect(form_->wordBox(), &QLineEdit::textChanged, this, &MainWindow::updateExistenceMark);
  connect(form_->wordBox(), &QLineEdit::inputRejected, this, [this] {
    if (form_->wordBox()->text().size() < kMaxWordBytes) return;  // a line break refused
    form_->setMessage(
        tr("A word holds at most %1 characters: the rest was left out.").arg(kMaxWordBytes));
  });
  connect(form_->resultsList(), &ResultsView::wordChosen, this, &MainWindow::chooseResult);
  connect(busyDialog_, &BusyDialog::abortRequested, &runner_, &SearchRunner::abort);
  connect(&runner_, &SearchRunner::workerFinished, this, &MainWindow::searchFinished);
}

void MainWindow::placeWindow(const QByteArray& geometry) {
  // Wide enough for the whole tool bar, so no button hides behind an overflow arrow.
  const int width = std::max(kDefaultWidth, toolBar_->sizeHint().width());
  setMinimumSize(toolBar_->sizeHint().width(), kMinimumHeight);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().height() : kMaxDefaultHeight;
  PlaceWindow(
      *this, geometry,
      QSize(width, std::min(kMaxDefaultHeight, static_cast<int>(room * kDefaultScreenShare))));
}

Settings MainWindow::settingsToSave() const {
  Settings saved = settings_;
  saved.windowGeometry = saveGeometry();
  saved.exactCase = !commands_.caseSwitch->isChecked();
  saved.alphabetical = commands_.alphabetical->isChecked();
  return saved;
}

QString MainWindow::saveSettings() {
  const QString problem = settingsToSave().save();
  if (!problem.isEmpty()) tellInStatusLine(problem);
  return problem;
}

void MainWindow::tellInStatusLine(const QString& text) {
  QStringList lines = statusLine_->text().split(u'\n', Qt::SkipEmptyParts);
  if (lines.contains(text)) return;
  lines << text;
  statusLine_->setText(lines.join(u'\n'));
  statusBar()->show();
}

void MainWindow::loadRememberedDictionary() {
  const std::vector<std::string> folders = DictionaryFolders();
  QString reason = tr("no dictionary was chosen yet");
  if (!settings_.dictionaryPath.isEmpty()) {
    // The system-wide setting may name a language or an installed dictionary's name.
    Error error;
    const std::optional<std::string> path =
        FindDictionary(QFile::encodeName(settings_.dictionaryPath).toStdString(), folders, &error);
    if (path) {
      settings_.dictionaryPath = QFile::decodeName(path->c_str());
      dictionary_ = OpenDictionaryFile(settings_.dictionaryPath, &reason);
    } else {
      reason = QString::fromStdString(error.message);
    }
  }
  const QString why = settings_.dictionaryPath.isEmpty()
                          ? reason
                          : settings_.dictionaryPath + QStringLiteral(": ") + reason;
  QString note;
  if (!dictionary_) {
    // The locale's dictionary, else English, else any, stands in for one that is gone.
    if (const std::optional<DefaultChoice> choice = DefaultDictionary(folders, nullptr)) {
      const QString fallback = QFile::decodeName(choice->path.c_str());
      dictionary_ = OpenDictionaryFile(fallback, &reason);
      if (dictionary_) {
        if (settings_.recentDictionaries.removeAll(settings_.dictionaryPath) > 0)
          updateRecentMenu();
        if (!settings_.dictionaryPath.isEmpty()) {
          note = why + tr("; the default dictionary is open instead");
        }
        settings_.dictionaryPath = fallback;
      }
    }
  }
  if (dictionary_) {
    ceilings_ = std::make_shared<ListCeilingCache>();
    if (commands_.alphabetical->isChecked()) applyOrder();
    settings_.addRecentDictionary(settings_.dictionaryPath);
    updateRecentMenu();
    showDictionary();
    if (!note.isEmpty()) form_->setMessage(note);
    return;
  }
  form_->dictionaryLabel()->setText(NoDictionary(), why);
  form_->languageLabel()->clear();
  form_->setMessage(NoDictionary() + QStringLiteral(" (") + why + u')');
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
              tr("Unable to load this file as a valid dictionary. Current "
                 "dictionary remains unchanged."),
              path + QStringLiteral(": ") + reason);
    errorShown_ = false;
    MarkCurrentDictionary(commands_.dictionaries,
                          dictionary_ ? settings_.dictionaryPath : QString());
    return false;
  }
  dictionary_ = std::move(opened);
  ceilings_ = std::make_shared<ListCeilingCache>();
  if (commands_.alphabetical->isChecked()) applyOrder();
  settings_.dictionaryPath = path;
  settings_.addRecentDictionary(path);
  updateRecentMenu();
  showDictionary();
  clearResults();
  saveSettings();
  return true;
}

void MainWindow::showDictionary() {
  form_->dictionaryLabel()->setText(settings_.dictionaryPath);
  MarkCurrentDictionary(commands_.dictionaries, settings_.dictionaryPath);
  const std::string_view language = dictionary_->languageName();
  form_->languageLabel()->setText(
      QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));
  updateExistenceMark();
}

CaseMode MainWindow::caseMode() const {
  return commands_.caseSwitch->isChecked() ? CaseMode::kEitherCase : CaseMode::kExactCase;
}

std::string MainWindow::wordBytes(const QString& word) const {
  const CodePage& codePage = dictionary_ ? dictionary_->codePage() : CodePage::Windows1252();
  return codePage.FromUtf8(word.toStdString());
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
      ChooseFile(this, tr("Load dictionary"), start, tr("Dictionaries (*.bin);;All Documents (*)"));
  if (!chosen.isEmpty()) openDictionary(chosen);
}

bool MainWindow::dictionaryAnswers() {
  if (!dictionary_) {
    clearResults();
    form_->setMessage(NoDictionary());
    return false;
  }
  Error reason;
  if (dictionary_->Unchanged(&reason)) return true;
  ShowError(this, tr("The dictionary file has changed since it was loaded. Load it again."),
            settings_.dictionaryPath + QStringLiteral(": ") +
                QString::fromLocal8Bit(reason.message.c_str()));
  return false;
}

QString MainWindow::missingLettersLine(const QString& word) const {
  if (!dictionary_) return {};
  const CodePage& codePage = dictionary_->codePage();
  QStringList missing;
  for (const char32_t c : word.toUcs4()) {
    const QString letter = QString::fromUcs4(&c, 1);
    if (!codePage.Holds(c) && !missing.contains(letter)) {
      missing << letter;
    }
  }
  if (missing.isEmpty()) return {};
  const QString page = QString::fromLatin1(codePage.name().data(), codePage.name().size());
  return missing.size() == 1
             ? tr("%1 is not in the dictionary's code page, %2, so no word holds it.")
                   .arg(missing.front(), page)
             : tr("%1 are not in the dictionary's code page, %2, so no word holds them.")
                   .arg(missing.join(QStringLiteral(" ")), page);
}

void MainWindow::checkExistence() {
  if (busy_ || !dictionaryAnswers()) return;
  clearResults();
  showCheck(form_->wordBox()->text());
}

void MainWindow::showCheck(const QString& word) {
  QString answer = WordExists(*dictionary_, wordBytes(word), caseMode())
                       ? tr("This word exists")
                       : tr("This word does not exist");
  if (const QString missing = missingLettersLine(word); !missing.isEmpty()) {
    answer += u'\n' + missing;
  }
  form_->setMessage(answer);
  shown_ = Shown::kCheck;
  shownWord_ = word;
}

void MainWindow::runCloseSpellings() {
  runSearch(SearchKind::kCloseSpellings, form_->wordBox()->text());
}

void MainWindow::runMatchPattern() {
  runSearch(SearchKind::kMatchPattern, form_->wordBox()->text());
}

void MainWindow::runSearch(SearchKind kind, const QString& word) {
  if (busy_ || !dictionaryAnswers()) return;
  enableCommands(false);
  clearResults();
  form_->resultsGroup()->setTitle(tr("Results (searching...)"));
  notes_.clear();
  if (const QString missing = missingLettersLine(word); !missing.isEmpty()) notes_ << missing;
  QString reason;
  if (!runner_.start(kind, *dictionary_, *ceilings_, wordBytes(word), caseMode(), &reason)) {
    clearResults();
    ShowError(this, tr("Unable to start the search."), reason);
    enableCommands(true);
    openHandedOverFile();
    return;
  }
  shown_ = Shown::kSearch;
  shownKind_ = kind;
  shownWord_ = word;
  busyDialog_->start(runner_.found());
}

void MainWindow::caseSwitched() {
  updateCaseLabel();
  updateExistenceMark();
  showAgain();
  saveSettings();
}

void MainWindow::orderSwitched() {
  applyOrder();
  showAgain();
  saveSettings();
}

void MainWindow::showAgain() {
  if (shown_ == Shown::kCheck && dictionary_) {
    showCheck(shownWord_);
  } else if (shown_ == Shown::kSearch) {
    runSearch(shownKind_, shownWord_);
  }
}

void MainWindow::applyOrder() {
  if (dictionary_)
    runner_.setOrdering(ResultOrdering(*dictionary_, commands_.alphabetical->isChecked()));
}

void MainWindow::searchFinished(const std::shared_ptr<const SearchOutcome>& outcome) {
  busyDialog_->finish();
  const int found = outcome ? outcome->found : 0;
  if (!outcome || outcome->outOfMemory) {
    notes_ << tr("Out of memory: only the results found until then are listed.");
  }
  if (outcome && outcome->ceilingReached) {
    const char* why = CeilingReason(outcome->ceiling.reason);
    notes_ << (*why ? tr("The search stopped after %L1 results, the most a list "
                         "holds for this dictionary: %2.")
                          .arg(found)
                          .arg(QString::fromUtf8(why))
                    : tr("The search stopped after %L1 results.").arg(found));
  }
  if (outcome && outcome->orderingFailed) {
    notes_ << tr("Out of memory: the %L1 results found could not be listed.").arg(found);
  }
  Error reason;
  if (!dictionary_->Unchanged(&reason)) {
    notes_ << tr("The dictionary file changed during the search: these results may be wrong. "
                 "Load it again. (%1: %2)")
                  .arg(settings_.dictionaryPath, QString::fromLocal8Bit(reason.message.c_str()));
  }
  if (outcome && outcome->aborted)
    notes_ << tr("Stopped by Abort: %L1 words found so far").arg(found);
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
  form_->setMessage(rows == 0 ? tr("No words found") : QString());
  form_->setNote(notes_.join(u'\n'));
  enableCommands(true);
  emit searchEnded();
  openHandedOverFile();
}

void MainWindow::openHandedOverFile() {
  if (busy_ || handedOver_.isEmpty()) return;
  const QString file = std::exchange(handedOver_, QString());
  openDictionary(file);
}

void MainWindow::clearResults() {
  form_->resultsList()->showOutcome(nullptr);
  form_->resultsGroup()->setTitle(tr("Results"));
  form_->setMessage(QString());
  form_->setNote(QString());
  shown_ = Shown::kNothing;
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
  // The list stays: the answer is about one of its words.
  if (dictionaryAnswers()) {
    const Shown list = shown_;
    showCheck(word);
    if (list == Shown::kSearch) shown_ = list;
  }
}

void MainWindow::reloadIfChanged() {
  const std::string path = QFile::encodeName(settings_.dictionaryPath).toStdString();
  if (busy_ || !dictionary_ || dictionary_->StillAt(path)) return;
  QString reason;
  std::optional<Dictionary> reopened = OpenDictionaryFile(settings_.dictionaryPath, &reason);
  if (reopened && !reopened->StillAt(path)) {
    reopened.reset();
    reason = tr("it is still being written");
  }
  dictionary_ = std::move(reopened);
  ceilings_ = dictionary_ ? std::make_shared<ListCeilingCache>() : nullptr;
  if (dictionary_) {
    tellInStatusLine(tr("The dictionary file changed on disk and was loaded again: %1")
                         .arg(settings_.dictionaryPath));
    showDictionary();
    return;
  }
  const QString why = settings_.dictionaryPath + QStringLiteral(": ") + reason;
  form_->dictionaryLabel()->setText(NoDictionary(), why);
  form_->languageLabel()->clear();
  tellInStatusLine(tr("The dictionary file changed on disk and no longer opens (%1)").arg(why));
}

void MainWindow::updateExistenceMark() {
  const QString text = form_->wordBox()->text();
  if (!text.isEmpty()) reloadIfChanged();
  if (!dictionary_ || text.isEmpty()) return form_->setExistence(std::nullopt);
  form_->setExistence(WordExists(*dictionary_, readWord(), caseMode()));
}

void MainWindow::updateCaseLabel() {
  form_->caseLabel()->setText(commands_.caseSwitch->isChecked() ? tr("Letters match either case")
                                                                : tr("Case must match"));
}

void MainWindow::showHelp() { helpWindow_->showFile(HelpFilePath()); }

void MainWindow::showAbout() {
  // A box of its own, not QMessageBox::about: that one can be maximised under some window
  // managers.
  QMessageBox box(
      QMessageBox::NoIcon, tr("About Velk"),
      tr("<h3>%1</h3><p>Checks words, finds close spellings and matches patterns in "
         "a dictionary.</p><p>Free software under the MIT licence (Expat). Each "
         "dictionary keeps the licence of the word list it is made from.</p>")
          .arg(ProductName()),
      QMessageBox::Ok, this,
      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.setIconPixmap(windowIcon().pixmap(64));
  box.exec();
}

void MainWindow::raiseWindow(const QString& file) {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  if (file.isEmpty()) return;
  if (busy_) {
    handedOver_ = file;
    tellInStatusLine(tr("%1 opens when the search ends.").arg(file));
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
  FillRecentMenu(commands_.recent, settings_.recentDictionaries,
                 [this](const QString& path) { openDictionary(path); });
  commands_.recent->setEnabled(!settings_.recentDictionaries.isEmpty() && !busy_);
}

void MainWindow::updateDictionariesMenu() {
  FillDictionariesMenu(commands_.dictionaries, BundledDictionaries(),
                       [this](const QString& path) { openDictionary(path); });
  MarkCurrentDictionary(commands_.dictionaries, dictionary_ ? settings_.dictionaryPath : QString());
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
  form_->setMessage(tr("%L1 files were dropped: only the first, %2, was loaded.")
                        .arg(files.size())
                        .arg(QFileInfo(files.front()).fileName()));
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) commands_.followPalette(palette());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // Nobody will read the list: the worker stops, and the runner waits for it as it goes.
    runner_.abort();
    busyDialog_->finish();
  }
  QMainWindow::closeEvent(event);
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
