// The window with dictionaries of other code pages and of UTF-8: the word box's text goes into
// the dictionary's code page, the results come back from it, and the case switch folds with
// the dictionary's own letter pairs.
#include <QGroupBox>

#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

class CodePageWindowTest : public ShellTest {
  Q_OBJECT

 private slots:
  void init() {
    ForgetSettings();
    QVERIFY((app = StartShell()));
  }

  void cleanup() { app.reset(); }

  void lettersOfEachLanguage_data() {
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("caseMatters");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QStringList>("close");  // the close spellings listed, in order
    const QStringList polish = {"łódź", "łodzie", "zupa"};
    QTest::newRow("Polish, either case")
        << "WINDOWS-1250" << polish << "ŁÓDŹ" << false << true << QStringList{"łódź"};
    QTest::newRow("Polish, case matters")
        << "WINDOWS-1250" << polish << "ŁÓDŹ" << true << false << QStringList{};
    QTest::newRow("Polish, a letter of another code page")
        << "WINDOWS-1250" << polish << "łódж" << false << false << QStringList{"łódź"};
    QTest::newRow("Ukrainian") << "WINDOWS-1251" << QStringList{"жук", "їжак"} << "ЇЖАК" << false
                               << true << QStringList{"їжак"};
    QTest::newRow("Greek") << "WINDOWS-1253" << QStringList{"σοφία"} << "ΣΟΦΊΑ" << false << true
                           << QStringList{"σοφία"};
    QTest::newRow("Greek final sigma has no capital")
        << "WINDOWS-1253" << QStringList{"λόγος"} << "ΛΌΓΟΣ" << false << false
        << QStringList{"λόγος"};
    QTest::newRow("Russian") << "WINDOWS-1251" << QStringList{"ёж"} << "ЁЖ" << false << true
                             << QStringList{"ёж"};
    QTest::newRow("Lithuanian") << "WINDOWS-1257" << QStringList{"ąžuolas"} << "ĄŽUOLAS" << false
                                << true << QStringList{"ąžuolas"};
    QTest::newRow("Latvian") << "WINDOWS-1257" << QStringList{"ābols"} << "ĀBOLS" << false << true
                             << QStringList{"ābols"};
    QTest::newRow("Romanian") << "ISO-8859-16" << QStringList{"șarpe", "țară"} << "ȘARPE" << false
                              << true << QStringList{"șarpe"};
    QTest::newRow("Romanian, case matters") << "ISO-8859-16" << QStringList{"șarpe", "țară"}
                                            << "ȚARĂ" << true << false << QStringList{};
    QTest::newRow("Esperanto") << "ISO-8859-3" << QStringList{"ĉefo", "ŝafo"} << "ĈEFO" << false
                               << true << QStringList{"ĉefo"};
    const QStringList turkish = {"İstanbul", "ırmak"};
    QTest::newRow("Turkish i") << "WINDOWS-1254" << turkish << "istanbul" << false << true
                               << QStringList{"İstanbul"};
    QTest::newRow("Turkish dotless I")
        << "WINDOWS-1254" << turkish << "IRMAK" << false << true << QStringList{"ırmak"};
    QTest::newRow("Turkish I is not i")
        << "WINDOWS-1254" << turkish << "ISTANBUL" << false << false << QStringList{"İstanbul"};
    // Letters no 8-bit page holds: the dictionary is in UTF-8, and an edit is a character.
    QTest::newRow("Korean, in UTF-8") << "UTF-8" << QStringList{"사랑", "사람", "한국어"} << "사랑"
                                      << false << true << QStringList{"사랑", "사람"};
    QTest::newRow("Hindi, in UTF-8") << "UTF-8" << QStringList{"भाषा", "भागा"} << "भाशा" << false
                                     << false << QStringList{"भागा", "भाषा"};
    QTest::newRow("Armenian, in UTF-8") << "UTF-8" << QStringList{"հայերեն"} << "ՀԱՅԵՐԵՆ" << false
                                        << true << QStringList{"հայերեն"};
    QTest::newRow("Armenian, in UTF-8, case matters")
        << "UTF-8" << QStringList{"հայերեն"} << "ՀԱՅԵՐԵՆ" << true << false << QStringList{};
  }

  void lettersOfEachLanguage() {
    QFETCH(QString, codePage);
    QFETCH(QStringList, words);
    QFETCH(QString, typed);
    QFETCH(bool, caseMatters);
    QFETCH(bool, exists);
    QFETCH(QStringList, close);
    const CodePage* page = CodePage::Named(codePage.toStdString());
    QVERIFY(page != nullptr);
    std::vector<std::string> bytes;
    for (const QString& word : words) bytes.push_back(page->FromUtf8(word.toStdString()));
    const QString file = WriteDictionary(FilesDir() + "/words.bin", bytes, *page);
    QVERIFY(w().openDictionary(file));
    QVERIFY(ActivateMainWindow(w()));
    if (caseMatters) ClickToolButton(w(), actions().caseSwitch);
    TypeText(typed);
    PressKey(Qt::Key_Return);
    QCOMPARE(
        message()->text().section(u'\n', 0, 0),
        exists ? QStringLiteral("This word exists") : QStringLiteral("This word does not exist"));
    QCOMPARE(w().form()->existenceMark()->toolTip(), message()->text().section(u'\n', 0, 0));
    ClickToolButton(w(), actions().closeSpellings);
    QVERIFY(WaitForSearchEnd(w()));
    QCOMPARE(ResultLines(w()), close);
  }

  // Characters that the dictionary's code page lacks are named under the answer, once each,
  // and under the results of a search.
  void lettersTheCodePageLacksAreNamed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");  // the second line of the answer; empty for none
    QTest::newRow("one") << "łódж"
                         << "ж is not in the dictionary's code page, WINDOWS-1250, so no word "
                            "holds it.";
    QTest::newRow("several, each once") << "жукж"
                                        << "ж у к are not in the dictionary's code page, "
                                           "WINDOWS-1250, so no word holds them.";
    QTest::newRow("outside the BMP") << "ł😀"
                                     << "😀 is not in the dictionary's code page, WINDOWS-1250, "
                                        "so no word holds it.";
    QTest::newRow("none") << "łódź"
                          << "";
  }

  void lettersTheCodePageLacksAreNamed() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    const CodePage* page = CodePage::Named("WINDOWS-1250");
    const QString file =
        WriteDictionary(FilesDir() + "/polish.bin", {page->FromUtf8("łódź")}, *page);
    QVERIFY(w().openDictionary(file));
    QVERIFY(ActivateMainWindow(w()));
    wordBox()->setText(typed);
    PressKey(Qt::Key_Return);
    const QString answer = line.isEmpty() ? QStringLiteral("This word exists")
                                          : QStringLiteral("This word does not exist\n") + line;
    QCOMPARE(message()->text(), answer);
    ClickToolButton(w(), actions().matchPattern);
    QVERIFY(WaitForSearchEnd(w()));
    QCOMPARE(note()->text(), line);
  }
};

VELK_SHELL_TEST_MAIN(CodePageWindowTest)
#include "code_page_window_test.moc"
