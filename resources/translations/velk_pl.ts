<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>velk::BusyDialog</name>
    <message>
        <source>Words found: %L1</source>
        <translation>Znalezione słowa: %L1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trwa wyszukiwanie...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>velk::CommandActions</name>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>&amp;Wczytaj słownik</translation>
    </message>
    <message>
        <source>Check &amp;existence</source>
        <translation>Sprawdź &amp;istnienie</translation>
    </message>
    <message>
        <source>&amp;Close spellings</source>
        <translation>&amp;Podobne pisownie</translation>
    </message>
    <message>
        <source>&amp;Match pattern</source>
        <translation>&amp;Dopasuj wzorzec</translation>
    </message>
    <message>
        <source>&amp;Switch case sensitivity</source>
        <translation>Przełącz &amp;rozróżnianie wielkości liter</translation>
    </message>
    <message>
        <source>&amp;Alphabetical order</source>
        <translation>Kolejność &amp;alfabetyczna</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Kopiuj do schowka</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>&amp;Wklej ze schowka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;About Velk</source>
        <translation>&amp;O programie Velk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Recent dictionaries</source>
        <translation>&amp;Ostatnie słowniki</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <translation>Sł&amp;owniki</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Więcej poleceń</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>velk::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error - Please report</source>
        <translation>Błąd – prosimy o zgłoszenie</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>there is no such file. Reinstalling Velk puts it back.</source>
        <translation>nie ma takiego pliku. Ponowna instalacja programu Velk go przywróci.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>to folder, a nie plik.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>nie można go otworzyć (%1).</translation>
    </message>
    <message>
        <source>Velk Help</source>
        <translation>Pomoc programu Velk</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Nie można wyświetlić pliku pomocy %1: %2</translation>
    </message>
</context>
<context>
    <name>velk::MainWindow</name>
    <message>
        <source>1 word</source>
        <translation>1 słowo</translation>
    </message>
    <message>
        <source>%L1 words</source>
        <translation>%L1 słów</translation>
    </message>
    <message>
        <source>No loaded dictionary</source>
        <translation>Nie wczytano słownika</translation>
    </message>
    <message>
        <source>Results (%L1)</source>
        <translation>Wyniki (%L1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>A word holds at most %1 characters: the rest was left out.</source>
        <translation>Słowo może mieć najwyżej %1 znaków: resztę pominięto.</translation>
    </message>
    <message>
        <source>no dictionary was chosen yet</source>
        <translation>nie wybrano jeszcze słownika</translation>
    </message>
    <message>
        <source>Unable to load this file as a valid dictionary. Current dictionary remains unchanged.</source>
        <translation>Nie można wczytać tego pliku jako poprawnego słownika. Bieżący słownik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Wczytaj słownik</translation>
    </message>
    <message>
        <source>Dictionaries (*.bin);;All Documents (*)</source>
        <translation>Słowniki (*.bin);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The dictionary file has changed since it was loaded. Load it again.</source>
        <translation>Plik słownika zmienił się od wczytania. Wczytaj go ponownie.</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary&apos;s code page, %2, so no word holds it.</source>
        <translation>Znaku %1 nie ma w stronie kodowej słownika, %2, więc żadne słowo go nie zawiera.</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary&apos;s code page, %2, so no word holds them.</source>
        <translation>Znaków %1 nie ma w stronie kodowej słownika, %2, więc żadne słowo ich nie zawiera.</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>To słowo istnieje</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>To słowo nie istnieje</translation>
    </message>
    <message>
        <source>Results (searching...)</source>
        <translation>Wyniki (wyszukiwanie...)</translation>
    </message>
    <message>
        <source>Unable to start the search.</source>
        <translation>Nie można rozpocząć wyszukiwania.</translation>
    </message>
    <message>
        <source>Out of memory: only the results found until then are listed.</source>
        <translation>Brak pamięci: pokazano tylko wyniki znalezione do tej pory.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results, the most a list holds for this dictionary: %2.</source>
        <translation>Wyszukiwanie zatrzymało się po %L1 wynikach, najwięcej, ile lista mieści dla tego słownika: %2.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results.</source>
        <translation>Wyszukiwanie zatrzymało się po %L1 wynikach.</translation>
    </message>
    <message>
        <source>Out of memory: the %L1 results found could not be listed.</source>
        <translation>Brak pamięci: nie można pokazać %L1 znalezionych wyników.</translation>
    </message>
    <message>
        <source>The dictionary file changed during the search: these results may be wrong. Load it again. (%1: %2)</source>
        <translation>Plik słownika zmienił się podczas wyszukiwania: wyniki mogą być błędne. Wczytaj go ponownie. (%1: %2)</translation>
    </message>
    <message>
        <source>Stopped by Abort: %L1 words found so far</source>
        <translation>Przerwano: dotąd znaleziono słów: %L1</translation>
    </message>
    <message>
        <source>No words found</source>
        <translation>Nie znaleziono słów</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Letters match either case</source>
        <translation>Wielkość liter nie ma znaczenia</translation>
    </message>
    <message>
        <source>Case must match</source>
        <translation>Wielkość liter musi się zgadzać</translation>
    </message>
    <message>
        <source>About Velk</source>
        <translation>O programie Velk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Checks words, finds close spellings and matches patterns in a dictionary.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence (Expat). Each dictionary keeps the licence of the word list it is made from.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Sprawdza słowa, znajduje podobne pisownie i dopasowuje wzorce w słowniku.&lt;/p&gt;&lt;p&gt;Wolne oprogramowanie na licencji MIT (Expat). Każdy słownik zachowuje licencję listy słów, z której powstał.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 opens when the search ends.</source>
        <translation>%1 zostanie otwarty po zakończeniu wyszukiwania.</translation>
    </message>
    <message>
        <source>%L1 files were dropped: only the first, %2, was loaded.</source>
        <translation>Upuszczone pliki: %L1; wczytano tylko pierwszy, %2.</translation>
    </message>
    <message>
        <source>; the default dictionary is open instead</source>
        <translation>; zamiast niego otwarto słownik domyślny</translation>
    </message>
    <message>
        <source>it is still being written</source>
        <translation>plik jest jeszcze zapisywany</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and was loaded again: %1</source>
        <translation>Plik słownika zmienił się na dysku i został wczytany ponownie: %1</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and no longer opens (%1)</source>
        <translation>Plik słownika zmienił się na dysku i już się nie otwiera (%1)</translation>
    </message>
</context>
<context>
    <name>velk::PrivateFolder</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: to nie folder</translation>
    </message>
    <message>
        <source>%1: owned by user %2, not by this user (%3)</source>
        <translation>%1: należy do użytkownika %2, nie do tego użytkownika (%3)</translation>
    </message>
    <message>
        <source>%1: other users have access (mode %2)</source>
        <translation>%1: mają do niego dostęp inni użytkownicy (tryb %2)</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR refused: %1</source>
        <translation>odrzucono XDG_RUNTIME_DIR: %1</translation>
    </message>
    <message>
        <source>TMPDIR (%1) names no folder</source>
        <translation>TMPDIR (%1) nie wskazuje folderu</translation>
    </message>
</context>
<context>
    <name>velk::ResultsModel</name>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
</context>
<context>
    <name>velk::ResultsView</name>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
</context>
<context>
    <name>velk::SearchForm</name>
    <message>
        <source>✔ a word</source>
        <translation>✔ słowo</translation>
    </message>
    <message>
        <source>✘ no word</source>
        <translation>✘ nie słowo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Dictionary file</source>
        <translation>Plik słownika</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Case rule</source>
        <translation>Reguła wielkości liter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Istnienie</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>To słowo istnieje</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>To słowo nie istnieje</translation>
    </message>
</context>
<context>
    <name>velk::SearchRunner</name>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
</context>
<context>
    <name>velk::Settings</name>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>%1: %2; its settings were skipped</source>
        <translation>%1: %2; pominięto jego ustawienia</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>its folder cannot be written, or the disk is full</source>
        <translation>nie można pisać w jego folderze albo dysk jest pełny</translation>
    </message>
    <message>
        <source>%1: %2; the settings were not saved</source>
        <translation>%1: %2; nie zapisano ustawień</translation>
    </message>
    <message>
        <source>%1: it is a dictionary; the settings were not saved</source>
        <translation>%1: to słownik; nie zapisano ustawień</translation>
    </message>
</context>
<context>
    <name>velk::SingleInstance</name>
    <message>
        <source>still held by another start after %1 s</source>
        <translation>wciąż zajęta przez inne uruchomienie po %1 s</translation>
    </message>
    <message>
        <source>still held after %1 s by process %2 (%3) on %4</source>
        <translation>wciąż zajęta po %1 s przez proces %2 (%3) na %4</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>nieznany program</translation>
    </message>
    <message>
        <source>cannot be created: permission denied in its folder</source>
        <translation>nie da się jej utworzyć: brak uprawnień w jej folderze</translation>
    </message>
    <message>
        <source>cannot be created or read</source>
        <translation>nie da się jej utworzyć ani odczytać</translation>
    </message>
    <message>
        <source>no private folder for the single-instance check: running without it</source>
        <translation>brak prywatnego folderu do sprawdzania jednej kopii: Velk działa bez niego</translation>
    </message>
    <message>
        <source>%1.lock: %2; going on without it</source>
        <translation>%1.lock: %2; Velk działa bez niej</translation>
    </message>
    <message>
        <source>%1: %2; running without the single-instance check</source>
        <translation>%1: %2; Velk działa bez sprawdzania jednej kopii</translation>
    </message>
</context>
<context>
    <name>velk::VelkApp</name>
    <message>
        <source>Try &apos;velk --help&apos; for more information.</source>
        <translation>Więcej informacji: „velk --help”.</translation>
    </message>
    <message>
        <source>one dictionary at most</source>
        <translation>najwyżej jeden słownik</translation>
    </message>
</context>
</TS>
