<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>velk::BusyDialog</name>
    <message>
        <source>Words found: %L1</source>
        <translation>Найдено слов: %L1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Идёт поиск...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
</context>
<context>
    <name>velk::CommandActions</name>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>&amp;Загрузить словарь</translation>
    </message>
    <message>
        <source>Check &amp;existence</source>
        <translation>&amp;Проверить слово</translation>
    </message>
    <message>
        <source>&amp;Close spellings</source>
        <translation>П&amp;охожие написания</translation>
    </message>
    <message>
        <source>&amp;Match pattern</source>
        <translation>По &amp;шаблону</translation>
    </message>
    <message>
        <source>&amp;Switch case sensitivity</source>
        <translation>Переключить &amp;учёт регистра</translation>
    </message>
    <message>
        <source>&amp;Alphabetical order</source>
        <translation>По &amp;алфавиту</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Копировать в буфер</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>&amp;Вставить из буфера</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About Velk</source>
        <translation>&amp;О программе Velk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Recent dictionaries</source>
        <translation>&amp;Недавние словари</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <translation>С&amp;ловари</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Другие команды</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>П&amp;оиск</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>velk::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error - Please report</source>
        <translation>Ошибка – пожалуйста, сообщите о ней</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>there is no such file. Reinstalling Velk puts it back.</source>
        <translation>такого файла нет. Переустановка Velk вернёт его.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>это папка, а не файл.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>его не удаётся открыть (%1).</translation>
    </message>
    <message>
        <source>Velk Help</source>
        <translation>Справка Velk</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Не удаётся показать файл справки %1: %2</translation>
    </message>
</context>
<context>
    <name>velk::MainWindow</name>
    <message>
        <source>1 word</source>
        <translation>1 слово</translation>
    </message>
    <message>
        <source>%L1 words</source>
        <translation>слов: %L1</translation>
    </message>
    <message>
        <source>No loaded dictionary</source>
        <translation>Словарь не загружен</translation>
    </message>
    <message>
        <source>Results (%L1)</source>
        <translation>Результаты (%L1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>A word holds at most %1 characters: the rest was left out.</source>
        <translation>В слове не больше %1 символов: остальное отброшено.</translation>
    </message>
    <message>
        <source>no dictionary was chosen yet</source>
        <translation>словарь ещё не выбран</translation>
    </message>
    <message>
        <source>Unable to load this file as a valid dictionary. Current dictionary remains unchanged.</source>
        <translation>Не удалось загрузить этот файл как словарь. Текущий словарь не изменился.</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Загрузить словарь</translation>
    </message>
    <message>
        <source>Dictionaries (*.bin);;All Documents (*)</source>
        <translation>Словари (*.bin);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The dictionary file has changed since it was loaded. Load it again.</source>
        <translation>Файл словаря изменился после загрузки. Загрузите его снова.</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary&apos;s code page, %2, so no word holds it.</source>
        <translation>Символа %1 нет в кодовой странице словаря, %2, поэтому его нет ни в одном слове.</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary&apos;s code page, %2, so no word holds them.</source>
        <translation>Символов %1 нет в кодовой странице словаря, %2, поэтому их нет ни в одном слове.</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Это слово есть</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Этого слова нет</translation>
    </message>
    <message>
        <source>Results (searching...)</source>
        <translation>Результаты (поиск...)</translation>
    </message>
    <message>
        <source>Unable to start the search.</source>
        <translation>Не удалось начать поиск.</translation>
    </message>
    <message>
        <source>Out of memory: only the results found until then are listed.</source>
        <translation>Не хватает памяти: показаны только найденные до этого результаты.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results, the most a list holds for this dictionary: %2.</source>
        <translation>Поиск остановился после %L1 результатов, больше список для этого словаря не вмещает: %2.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results.</source>
        <translation>Поиск остановился после %L1 результатов.</translation>
    </message>
    <message>
        <source>Out of memory: the %L1 results found could not be listed.</source>
        <translation>Не хватает памяти: %L1 найденных результатов не удалось показать.</translation>
    </message>
    <message>
        <source>The dictionary file changed during the search: these results may be wrong. Load it again. (%1: %2)</source>
        <translation>Файл словаря изменился во время поиска: результаты могут быть неверны. Загрузите его снова. (%1: %2)</translation>
    </message>
    <message>
        <source>Stopped by Abort: %L1 words found so far</source>
        <translation>Прервано: найдено слов: %L1</translation>
    </message>
    <message>
        <source>No words found</source>
        <translation>Слов не найдено</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Letters match either case</source>
        <translation>Регистр букв не важен</translation>
    </message>
    <message>
        <source>Case must match</source>
        <translation>Регистр букв должен совпадать</translation>
    </message>
    <message>
        <source>About Velk</source>
        <translation>О программе Velk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Checks words, finds close spellings and matches patterns in a dictionary.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence (Expat). Each dictionary keeps the licence of the word list it is made from.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Проверяет слова, находит похожие написания и ищет слова по шаблону в словаре.&lt;/p&gt;&lt;p&gt;Свободная программа под лицензией MIT (Expat). Каждый словарь сохраняет лицензию списка слов, из которого он сделан.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 opens when the search ends.</source>
        <translation>%1 откроется после окончания поиска.</translation>
    </message>
    <message>
        <source>%L1 files were dropped: only the first, %2, was loaded.</source>
        <translation>Перетащено файлов: %L1; загружен только первый, %2.</translation>
    </message>
    <message>
        <source>; the default dictionary is open instead</source>
        <translation>; вместо него открыт словарь по умолчанию</translation>
    </message>
    <message>
        <source>it is still being written</source>
        <translation>он ещё записывается</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and was loaded again: %1</source>
        <translation>Файл словаря изменился на диске и загружен заново: %1</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and no longer opens (%1)</source>
        <translation>Файл словаря изменился на диске и больше не открывается (%1)</translation>
    </message>
</context>
<context>
    <name>velk::PrivateFolder</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: это не папка</translation>
    </message>
    <message>
        <source>%1: owned by user %2, not by this user (%3)</source>
        <translation>%1: принадлежит пользователю %2, а не этому пользователю (%3)</translation>
    </message>
    <message>
        <source>%1: other users have access (mode %2)</source>
        <translation>%1: к ней есть доступ у других пользователей (режим %2)</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR refused: %1</source>
        <translation>XDG_RUNTIME_DIR отклонён: %1</translation>
    </message>
    <message>
        <source>TMPDIR (%1) names no folder</source>
        <translation>TMPDIR (%1) не указывает на папку</translation>
    </message>
</context>
<context>
    <name>velk::ResultsModel</name>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
</context>
<context>
    <name>velk::ResultsView</name>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>velk::SearchForm</name>
    <message>
        <source>✔ a word</source>
        <translation>✔ слово</translation>
    </message>
    <message>
        <source>✘ no word</source>
        <translation>✘ не слово</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Dictionary file</source>
        <translation>Файл словаря</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Case rule</source>
        <translation>Правило регистра</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Наличие</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Это слово есть</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Этого слова нет</translation>
    </message>
</context>
<context>
    <name>velk::SearchRunner</name>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
</context>
<context>
    <name>velk::Settings</name>
    <message>
        <source>permission denied</source>
        <translation>нет доступа</translation>
    </message>
    <message>
        <source>%1: %2; its settings were skipped</source>
        <translation>%1: %2; его настройки пропущены</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>its folder cannot be written, or the disk is full</source>
        <translation>в его папку нельзя писать, или диск заполнен</translation>
    </message>
    <message>
        <source>%1: %2; the settings were not saved</source>
        <translation>%1: %2; настройки не сохранены</translation>
    </message>
    <message>
        <source>%1: it is a dictionary; the settings were not saved</source>
        <translation>%1: это словарь; настройки не сохранены</translation>
    </message>
</context>
<context>
    <name>velk::SingleInstance</name>
    <message>
        <source>still held by another start after %1 s</source>
        <translation>всё ещё занята другим запуском через %1 с</translation>
    </message>
    <message>
        <source>still held after %1 s by process %2 (%3) on %4</source>
        <translation>через %1 с всё ещё занята процессом %2 (%3) на %4</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>неизвестная программа</translation>
    </message>
    <message>
        <source>cannot be created: permission denied in its folder</source>
        <translation>не удаётся создать: нет доступа к её папке</translation>
    </message>
    <message>
        <source>cannot be created or read</source>
        <translation>не удаётся создать или прочитать</translation>
    </message>
    <message>
        <source>no private folder for the single-instance check: running without it</source>
        <translation>нет личной папки для проверки единственного экземпляра: работа без неё</translation>
    </message>
    <message>
        <source>%1.lock: %2; going on without it</source>
        <translation>%1.lock: %2; работа без неё</translation>
    </message>
    <message>
        <source>%1: %2; running without the single-instance check</source>
        <translation>%1: %2; работа без проверки единственного экземпляра</translation>
    </message>
</context>
<context>
    <name>velk::VelkApp</name>
    <message>
        <source>Try &apos;velk --help&apos; for more information.</source>
        <translation>Подробнее: «velk --help».</translation>
    </message>
    <message>
        <source>one dictionary at most</source>
        <translation>не больше одного словаря</translation>
    </message>
</context>
</TS>
