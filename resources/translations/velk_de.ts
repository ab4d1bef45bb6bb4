<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>velk::BusyDialog</name>
    <message>
        <source>Words found: %L1</source>
        <translation>Gefundene Wörter: %L1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>velk::CommandActions</name>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>Wörterbuch &amp;laden</translation>
    </message>
    <message>
        <source>Check &amp;existence</source>
        <translation>Auf &amp;Existenz prüfen</translation>
    </message>
    <message>
        <source>&amp;Close spellings</source>
        <translation>Ä&amp;hnliche Schreibweisen</translation>
    </message>
    <message>
        <source>&amp;Match pattern</source>
        <translation>&amp;Muster suchen</translation>
    </message>
    <message>
        <source>&amp;Switch case sensitivity</source>
        <translation>&amp;Groß-/Kleinschreibung umschalten</translation>
    </message>
    <message>
        <source>&amp;Alphabetical order</source>
        <translation>&amp;Alphabetische Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>Aus der Zwischenablage &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Velk</source>
        <translation>Ü&amp;ber Velk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Recent dictionaries</source>
        <translation>&amp;Zuletzt geöffnete Wörterbücher</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <translation>&amp;Wörterbücher</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>velk::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error - Please report</source>
        <translation>Fehler – bitte melden</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>there is no such file. Reinstalling Velk puts it back.</source>
        <translation>die Datei gibt es nicht. Eine Neuinstallation von Velk stellt sie wieder her.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>sie lässt sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>Velk Help</source>
        <translation>Velk-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Die Hilfedatei %1 kann nicht angezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>velk::MainWindow</name>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <source>%L1 words</source>
        <translation>%L1 Wörter</translation>
    </message>
    <message>
        <source>No loaded dictionary</source>
        <translation>Kein Wörterbuch geladen</translation>
    </message>
    <message>
        <source>Results (%L1)</source>
        <translation>Ergebnisse (%L1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>A word holds at most %1 characters: the rest was left out.</source>
        <translation>Ein Wort hat höchstens %1 Zeichen: der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>no dictionary was chosen yet</source>
        <translation>noch kein Wörterbuch gewählt</translation>
    </message>
    <message>
        <source>Unable to load this file as a valid dictionary. Current dictionary remains unchanged.</source>
        <translation>Diese Datei lässt sich nicht als gültiges Wörterbuch laden. Das aktuelle Wörterbuch bleibt unverändert.</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Wörterbuch laden</translation>
    </message>
    <message>
        <source>Dictionaries (*.bin);;All Documents (*)</source>
        <translation>Wörterbücher (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The dictionary file has changed since it was loaded. Load it again.</source>
        <translation>Die Wörterbuchdatei hat sich seit dem Laden geändert. Bitte neu laden.</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary&apos;s code page, %2, so no word holds it.</source>
        <translation>%1 fehlt in der Codepage des Wörterbuchs, %2, also enthält es kein Wort.</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary&apos;s code page, %2, so no word holds them.</source>
        <translation>%1 fehlen in der Codepage des Wörterbuchs, %2, also enthält sie kein Wort.</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Dieses Wort gibt es</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Dieses Wort gibt es nicht</translation>
    </message>
    <message>
        <source>Results (searching...)</source>
        <translation>Ergebnisse (Suche läuft...)</translation>
    </message>
    <message>
        <source>Unable to start the search.</source>
        <translation>Die Suche kann nicht starten.</translation>
    </message>
    <message>
        <source>Out of memory: only the results found until then are listed.</source>
        <translation>Kein Speicher mehr: nur die bis dahin gefundenen Ergebnisse stehen in der Liste.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results, the most a list holds for this dictionary: %2.</source>
        <translation>Die Suche hielt nach %L1 Ergebnissen an, den meisten, die eine Liste für dieses Wörterbuch fasst: %2.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results.</source>
        <translation>Die Suche hielt nach %L1 Ergebnissen an.</translation>
    </message>
    <message>
        <source>Out of memory: the %L1 results found could not be listed.</source>
        <translation>Kein Speicher mehr: die %L1 gefundenen Ergebnisse ließen sich nicht auflisten.</translation>
    </message>
    <message>
        <source>The dictionary file changed during the search: these results may be wrong. Load it again. (%1: %2)</source>
        <translation>Die Wörterbuchdatei hat sich während der Suche geändert: die Ergebnisse können falsch sein. Bitte neu laden. (%1: %2)</translation>
    </message>
    <message>
        <source>Stopped by Abort: %L1 words found so far</source>
        <translation>Abgebrochen: bisher %L1 Wörter gefunden</translation>
    </message>
    <message>
        <source>No words found</source>
        <translation>Keine Wörter gefunden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Letters match either case</source>
        <translation>Groß- und Kleinbuchstaben gleich</translation>
    </message>
    <message>
        <source>Case must match</source>
        <translation>Groß-/Kleinschreibung muss stimmen</translation>
    </message>
    <message>
        <source>About Velk</source>
        <translation>Über Velk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Checks words, finds close spellings and matches patterns in a dictionary.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence (Expat). Each dictionary keeps the licence of the word list it is made from.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Prüft Wörter, findet ähnliche Schreibweisen und sucht Muster in einem Wörterbuch.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz (Expat). Jedes Wörterbuch behält die Lizenz der Wortliste, aus der es entstand.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 opens when the search ends.</source>
        <translation>%1 wird nach der Suche geöffnet.</translation>
    </message>
    <message>
        <source>%L1 files were dropped: only the first, %2, was loaded.</source>
        <translation>%L1 Dateien abgelegt: nur die erste, %2, wurde geladen.</translation>
    </message>
    <message>
        <source>; the default dictionary is open instead</source>
        <translation>; stattdessen ist das Standardwörterbuch geöffnet</translation>
    </message>
    <message>
        <source>it is still being written</source>
        <translation>sie wird noch geschrieben</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and was loaded again: %1</source>
        <translation>Die Wörterbuchdatei hat sich auf der Platte geändert und wurde neu geladen: %1</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and no longer opens (%1)</source>
        <translation>Die Wörterbuchdatei hat sich auf der Platte geändert und lässt sich nicht mehr öffnen (%1)</translation>
    </message>
</context>
<context>
    <name>velk::PrivateFolder</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: kein Ordner</translation>
    </message>
    <message>
        <source>%1: owned by user %2, not by this user (%3)</source>
        <translation>%1: gehört Benutzer %2, nicht diesem Benutzer (%3)</translation>
    </message>
    <message>
        <source>%1: other users have access (mode %2)</source>
        <translation>%1: andere Benutzer haben Zugriff (Modus %2)</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR refused: %1</source>
        <translation>XDG_RUNTIME_DIR abgelehnt: %1</translation>
    </message>
    <message>
        <source>TMPDIR (%1) names no folder</source>
        <translation>TMPDIR (%1) nennt keinen Ordner</translation>
    </message>
</context>
<context>
    <name>velk::ResultsModel</name>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
</context>
<context>
    <name>velk::ResultsView</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>velk::SearchForm</name>
    <message>
        <source>✔ a word</source>
        <translation>✔ ein Wort</translation>
    </message>
    <message>
        <source>✘ no word</source>
        <translation>✘ kein Wort</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Dictionary file</source>
        <translation>Wörterbuchdatei</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Case rule</source>
        <translation>Schreibregel</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Existenz</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Dieses Wort gibt es</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Dieses Wort gibt es nicht</translation>
    </message>
</context>
<context>
    <name>velk::SearchRunner</name>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr</translation>
    </message>
</context>
<context>
    <name>velk::Settings</name>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>%1: %2; its settings were skipped</source>
        <translation>%1: %2; die Einstellungen darin wurden übergangen</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>its folder cannot be written, or the disk is full</source>
        <translation>sein Ordner ist nicht beschreibbar, oder die Platte ist voll</translation>
    </message>
    <message>
        <source>%1: %2; the settings were not saved</source>
        <translation>%1: %2; die Einstellungen wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: it is a dictionary; the settings were not saved</source>
        <translation>%1: es ist ein Wörterbuch; die Einstellungen wurden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>velk::SingleInstance</name>
    <message>
        <source>still held by another start after %1 s</source>
        <translation>nach %1 s noch von einem anderen Start belegt</translation>
    </message>
    <message>
        <source>still held after %1 s by process %2 (%3) on %4</source>
        <translation>nach %1 s noch belegt von Prozess %2 (%3) auf %4</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>unbekanntes Programm</translation>
    </message>
    <message>
        <source>cannot be created: permission denied in its folder</source>
        <translation>lässt sich nicht anlegen: keine Berechtigung in ihrem Ordner</translation>
    </message>
    <message>
        <source>cannot be created or read</source>
        <translation>lässt sich weder anlegen noch lesen</translation>
    </message>
    <message>
        <source>no private folder for the single-instance check: running without it</source>
        <translation>kein privater Ordner für die Einzelinstanz-Prüfung: es geht ohne sie weiter</translation>
    </message>
    <message>
        <source>%1.lock: %2; going on without it</source>
        <translation>%1.lock: %2; es geht ohne sie weiter</translation>
    </message>
    <message>
        <source>%1: %2; running without the single-instance check</source>
        <translation>%1: %2; es geht ohne die Einzelinstanz-Prüfung weiter</translation>
    </message>
</context>
<context>
    <name>velk::VelkApp</name>
    <message>
        <source>Try &apos;velk --help&apos; for more information.</source>
        <translation>„velk --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>one dictionary at most</source>
        <translation>höchstens ein Wörterbuch</translation>
    </message>
</context>
</TS>
