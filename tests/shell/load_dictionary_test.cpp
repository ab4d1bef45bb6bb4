// "Load dictionary" through the file dialog: cancelled, rejected, failing after the check,
// succeeding; and what the setting holds afterwards.
#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <functional>

#include "engine/cell.h"
#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

const QString kNotADictionary =
    "Unable to load this file as a valid dictionary. Current dictionary remains unchanged.";

QByteArray Words32(std::initializer_list<std::uint32_t> words) {
  QByteArray bytes;
  for (std::uint32_t word : words) bytes.append(reinterpret_cast<const char*>(&word), 4);
  return bytes;
}

// Chooses path in the file dialog.
ModalStep Choose(const QString& path) {
  return {"QFileDialog", [path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
          }};
}

ModalStep Cancel() {
  return {"QFileDialog", [](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); }};
}

// Records what the "Error" box says and whether it names file below its text, and
// dismisses it.
ModalStep ExpectError(const QString& file, QString* seen) {
  return {"QMessageBox", [=](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            *seen = box->windowTitle() + " | " + box->text() +
                    (box->icon() == QMessageBox::Critical ? " | critical" : " | not critical") +
                    (qobject_cast<MainWindow*>(box->parentWidget()) ? " | owned" : " | not owned") +
                    (box->informativeText().contains(file) ? " | names the file" : "");
            box->accept();
          }};
}

}  // namespace

class LoadDictionaryTest : public ShellTest {
  Q_OBJECT

 private:
  QString tableFile, zebraFile;

  void CheckWord(const QString& word) {
    wordBox()->setText(word);
    ClickToolButton(w(), actions().check);
  }

  // The table dictionary is loaded and answers.
  void VerifyTableDictionaryStays() {
    QCOMPARE(dictionaryLabel()->text(), tableFile);
    QCOMPARE(w().dictionaryPath(), tableFile);
    CheckWord("table");
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

 private slots:
  void initTestCase() {
    tableFile = WriteDictionary(FilesDir() + "/current/table.bin", {"table", "cable", "able"});
    zebraFile = WriteDictionary(FilesDir() + "/other/zebra.bin", {"zebra", "zebu"});
  }

  void init() {
    ForgetSettings();
    RememberDictionary(tableFile);
    QVERIFY((app = StartShell()));
  }

  void cleanup() { app.reset(); }

  void dialogOffersDictionariesAndAllDocumentsInTheCurrentFolder() {
    QStringList filters;
    QString folder;
    const QString failure = RunWithModals([] { PressKey(Qt::Key_O, Qt::ControlModifier); },
                                          {{"QFileDialog", [&](QWidget* dialog) {
                                              auto* files = qobject_cast<QFileDialog*>(dialog);
                                              filters = files->nameFilters();
                                              folder = files->directory().absolutePath();
                                              files->reject();
                                            }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(filters, (QStringList{"Dictionaries (*.bin)", "All Documents (*)"}));
    QCOMPARE(folder, FilesDir() + "/current");
  }

  void eachFilterShowsItsFiles_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("dictionaries") << "Dictionaries (*.bin)" << QStringList{"table.bin"};
    QTest::newRow("all documents, with or without a dot")
        << "All Documents (*)" << QStringList{"notes.txt", "plain", "table.bin"};
  }

  void eachFilterShowsItsFiles() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    WriteFile(FilesDir() + "/current/plain", "x");
    WriteFile(FilesDir() + "/current/notes.txt", "x");
    QStringList listed;
    const QString failure = RunWithModals(
        [this] { ClickToolButton(w(), actions().load); },
        {{"QFileDialog", [&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            files->selectNameFilter(filter);
            const auto* view = dialog->findChild<QAbstractItemView*>("listView");
            const auto Listed = [view] {
              QStringList names;
              for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
              }
              names.sort();
              return names;
            };
            // The dialog reads the folder in the background. A timeout shows in the
            // comparison below; the dialog must be closed either way.
            (void)QTest::qWaitFor([&] { return Listed().size() >= shown.size(); }, 30000);
            QTest::qWait(100);
            listed = Listed();
            files->reject();
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(listed, shown);
  }

  void dialogStartsInTheBundledFolderWithoutADictionary() {
    app.reset();
    ForgetSettings();
    SetSystemDefaultDictionary(zebraFile);
    RememberDictionary(FilesDir() + "/gone/missing.bin");
    QVERIFY((app = StartShell()));
    QString folder;
    const QString failure = RunWithModals([this] { ClickToolButton(w(), actions().load); },
                                          {{"QFileDialog", [&](QWidget* dialog) {
                                              auto* files = qobject_cast<QFileDialog*>(dialog);
                                              folder = files->directory().absolutePath();
                                              files->reject();
                                            }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(folder, FilesDir() + "/other");
  }

  void loadSucceeds_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("tool bar") << false;
    QTest::newRow("Ctrl+O") << true;
  }

  void loadSucceeds() {
    QFETCH(bool, byKey);
    const QString failure = RunWithModals(
        [this, byKey] {
          if (byKey) {
            PressKey(Qt::Key_O, Qt::ControlModifier);
          } else {
            ClickToolButton(w(), actions().load);
          }
        },
        {Choose(zebraFile)});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
    CheckWord("zebu");
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
    CheckWord("table");
    QCOMPARE(message()->text(), QStringLiteral("This word does not exist"));
    app.reset();
    QCOMPARE(RememberedDictionary(), zebraFile);
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), zebraFile);
  }

  void loadCancelledChangesNothing() {
    const QString failure =
        RunWithModals([this] { ClickToolButton(w(), actions().load); }, {Cancel()});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    VerifyTableDictionaryStays();
  }

  // Files that are no dictionary, among them files whose header promises more cells than
  // they hold: each is refused before the loaded dictionary is released, and the setting
  // keeps the loaded one.
  void fileThatIsNoDictionaryIsRefusedAndTheDictionaryStays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("zebra\nzebu\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("shorter than the header") << Words32({kDictionaryMagic});
    QTest::newRow("wrong magic") << Words32({0x12345678, 1, 0, 0});
    QTest::newRow("no cells") << Words32({kDictionaryMagic, 0, kNoNode});
    QTest::newRow("cells the header announces are missing")
        << Words32({kDictionaryMagic, 1000, 0, 0, 0});
    QFile english(QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/english.bin");
    QVERIFY(english.open(QIODevice::ReadOnly));
    QTest::newRow("english.bin cut to 1000 bytes") << english.read(1000);
  }

  void fileThatIsNoDictionaryIsRefusedAndTheDictionaryStays() {
    QFETCH(QByteArray, bytes);
    const QString file = WriteFile(FilesDir() + "/bad/" + QTest::currentDataTag() + ".bin", bytes);
    QString seen;
    const QString failure = RunWithModals([this] { ClickToolButton(w(), actions().load); },
                                          {Choose(file), ExpectError(file, &seen)});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(seen, "Error | " + kNotADictionary + " | critical | owned | names the file");
    VerifyTableDictionaryStays();
    app.reset();
    QCOMPARE(RememberedDictionary(), tableFile);
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), tableFile);
  }

  // Another program writes to the loaded file: checks and searches are refused, with the
  // file named, until the dictionary is loaded again.
  void changedFileIsRefusedUntilLoadedAgain() {
    const QString file = WriteDictionary(FilesDir() + "/changing/table.bin", {"table"});
    QVERIFY(
        RunWithModals([this] { ClickToolButton(w(), actions().load); }, {Choose(file)}).isEmpty());
    CheckWord("table");
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
    QFile changed(file);
    QVERIFY(changed.open(QIODevice::Append));
    changed.write("more");
    changed.close();
    const QString kChanged =
        QStringLiteral("The dictionary file has changed since it was loaded. Load it again.");
    for (QAction* action : {actions().check, actions().closeSpellings, actions().matchPattern}) {
      QString seen;
      const QString failure = RunWithModals([this, action] { ClickToolButton(w(), action); },
                                            {ExpectError(file, &seen)});
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
      QCOMPARE(seen, "Error | " + kChanged + " | critical | owned | names the file");
      QCOMPARE(message()->text(), QStringLiteral("This word exists"));  // the answer before
      QVERIFY(wordBox()->isEnabled());
    }
    QVERIFY(
        RunWithModals([this] { ClickToolButton(w(), actions().load); }, {Choose(file)}).isEmpty());
    CheckWord("table");
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

  // The mark beside the word box answers for as long as the window is open: a file written
  // over in place or replaced by rename is loaded again before its next answer, and the
  // status line says so; a file that no longer opens leaves no dictionary, and it says that.
  void theMarkLoadsAChangedFileAgain() {
    const QString file = WriteDictionary(FilesDir() + "/marked/mine.bin", {"table"});
    QVERIFY(
        RunWithModals([this] { ClickToolButton(w(), actions().load); }, {Choose(file)}).isEmpty());
    QVERIFY(ActivateMainWindow(w()));
    wordBox()->setFocus();
    QLabel* mark = w().form()->existenceMark();
    QLabel* status = w().statusLine();
    const QString reloaded =
        QStringLiteral("The dictionary file changed on disk and was loaded again: ") + file;
    const struct {
      const char* what;
      std::function<void()> change;
      const char* word;  // typed after the change: it exists only in the new file
    } cases[] = {
        {"written over in place",
         [&] {
           QFile in(WriteDictionary(FilesDir() + "/marked/zebras.bin", {"zebra", "zebras"}));
           QVERIFY(in.open(QIODevice::ReadOnly));
           QFile over(file);
           QVERIFY(over.open(QIODevice::WriteOnly));  // truncates the same file
           over.write(in.readAll());
         },
         "zebra"},
        {"replaced by rename",
         [&] {
           const QString other = WriteDictionary(FilesDir() + "/marked/ant.bin", {"ant"});
           QVERIFY(QFile::remove(file) && QFile::rename(other, file));
         },
         "ant"},
    };
    for (const auto& c : cases) {
      wordBox()->clear();
      TypeText(QString::fromLatin1(c.word).chopped(1));
      QCOMPARE(mark->toolTip(), QStringLiteral("This word does not exist"));
      c.change();
      TypeText(QString::fromLatin1(c.word).right(1));
      QVERIFY2(mark->toolTip() == QStringLiteral("This word exists"), c.what);
      QCOMPARE(status->text(), reloaded);
      PressKey(Qt::Key_Return);  // the check answers from the new file too
      QCOMPARE(message()->text(), QStringLiteral("This word exists"));
      status->clear();  // as if read
    }
    WriteFile(file, "no dictionary");
    TypeText("s");
    QCOMPARE(mark->text(), QString());
    QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    QCOMPARE(status->text(),
             QStringLiteral("The dictionary file changed on disk and no longer opens (") + file +
                 QStringLiteral(": not a dictionary)"));
  }

  // After another dictionary is loaded, nothing of the old one's results stays.
  void loadingClearsTheResults() {
    wordBox()->setText("ta*");
    ClickToolButton(w(), actions().matchPattern);
    QVERIFY(WaitForSearchEnd(w()));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (1)"));
    QVERIFY(RunWithModals([this] { ClickToolButton(w(), actions().load); }, {Choose(zebraFile)})
                .isEmpty());
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
    QCOMPARE(ResultLines(w()), QStringList());
  }
};

VELK_SHELL_TEST_MAIN(LoadDictionaryTest)
#include "load_dictionary_test.moc"
