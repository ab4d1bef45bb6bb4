<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>velk::BusyDialog</name>
    <message>
        <source>Words found: %L1</source>
        <translation>Mots trouvés : %L1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>velk::CommandActions</name>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>&amp;Charger un dictionnaire</translation>
    </message>
    <message>
        <source>Check &amp;existence</source>
        <translation>&amp;Vérifier l’existence</translation>
    </message>
    <message>
        <source>&amp;Close spellings</source>
        <translation>&amp;Graphies proches</translation>
    </message>
    <message>
        <source>&amp;Match pattern</source>
        <translation>&amp;Motif</translation>
    </message>
    <message>
        <source>&amp;Switch case sensitivity</source>
        <translation>Basculer le &amp;respect de la casse</translation>
    </message>
    <message>
        <source>&amp;Alphabetical order</source>
        <translation>Ordre &amp;alphabétique</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>C&amp;oller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Velk</source>
        <translation>À &amp;propos de Velk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Recent dictionaries</source>
        <translation>Dictionnaires &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <translation>&amp;Dictionnaires</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Autres commandes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Afficha&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>velk::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error - Please report</source>
        <translation>Erreur – merci de la signaler</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>there is no such file. Reinstalling Velk puts it back.</source>
        <translation>ce fichier n’existe pas. Réinstaller Velk le remet en place.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>il ne s’ouvre pas (%1).</translation>
    </message>
    <message>
        <source>Velk Help</source>
        <translation>Aide de Velk</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>Le fichier d’aide %1 ne peut être affiché : %2</translation>
    </message>
</context>
<context>
    <name>velk::MainWindow</name>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <source>%L1 words</source>
        <translation>%L1 mots</translation>
    </message>
    <message>
        <source>No loaded dictionary</source>
        <translation>Aucun dictionnaire chargé</translation>
    </message>
    <message>
        <source>Results (%L1)</source>
        <translation>Résultats (%L1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>A word holds at most %1 characters: the rest was left out.</source>
        <translation>Un mot a au plus %1 caractères : le reste a été laissé de côté.</translation>
    </message>
    <message>
        <source>no dictionary was chosen yet</source>
        <translation>aucun dictionnaire choisi</translation>
    </message>
    <message>
        <source>Unable to load this file as a valid dictionary. Current dictionary remains unchanged.</source>
        <translation>Impossible de charger ce fichier comme dictionnaire valide. Le dictionnaire actuel reste inchangé.</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Charger un dictionnaire</translation>
    </message>
    <message>
        <source>Dictionaries (*.bin);;All Documents (*)</source>
        <translation>Dictionnaires (*.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The dictionary file has changed since it was loaded. Load it again.</source>
        <translation>Le fichier du dictionnaire a changé depuis son chargement. Chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary&apos;s code page, %2, so no word holds it.</source>
        <translation>%1 n’est pas dans la page de code du dictionnaire, %2 : aucun mot ne le contient.</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary&apos;s code page, %2, so no word holds them.</source>
        <translation>%1 ne sont pas dans la page de code du dictionnaire, %2 : aucun mot ne les contient.</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Ce mot existe</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Ce mot n’existe pas</translation>
    </message>
    <message>
        <source>Results (searching...)</source>
        <translation>Résultats (recherche...)</translation>
    </message>
    <message>
        <source>Unable to start the search.</source>
        <translation>Impossible de lancer la recherche.</translation>
    </message>
    <message>
        <source>Out of memory: only the results found until then are listed.</source>
        <translation>Mémoire insuffisante : seuls les résultats trouvés jusque-là sont listés.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results, the most a list holds for this dictionary: %2.</source>
        <translation>La recherche s’est arrêtée après %L1 résultats, le plus qu’une liste contienne pour ce dictionnaire : %2.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results.</source>
        <translation>La recherche s’est arrêtée après %L1 résultats.</translation>
    </message>
    <message>
        <source>Out of memory: the %L1 results found could not be listed.</source>
        <translation>Mémoire insuffisante : les %L1 résultats trouvés n’ont pu être listés.</translation>
    </message>
    <message>
        <source>The dictionary file changed during the search: these results may be wrong. Load it again. (%1: %2)</source>
        <translation>Le fichier du dictionnaire a changé pendant la recherche : ces résultats peuvent être faux. Chargez-le à nouveau. (%1 : %2)</translation>
    </message>
    <message>
        <source>Stopped by Abort: %L1 words found so far</source>
        <translation>Interrompu : %L1 mots trouvés jusqu’ici</translation>
    </message>
    <message>
        <source>No words found</source>
        <translation>Aucun mot trouvé</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Letters match either case</source>
        <translation>Majuscules et minuscules confondues</translation>
    </message>
    <message>
        <source>Case must match</source>
        <translation>La casse doit correspondre</translation>
    </message>
    <message>
        <source>About Velk</source>
        <translation>À propos de Velk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Checks words, finds close spellings and matches patterns in a dictionary.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence (Expat). Each dictionary keeps the licence of the word list it is made from.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Vérifie des mots, trouve des graphies proches et cherche des motifs dans un dictionnaire.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence MIT (Expat). Chaque dictionnaire garde la licence de la liste de mots dont il est tiré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 opens when the search ends.</source>
        <translation>%1 s’ouvrira à la fin de la recherche.</translation>
    </message>
    <message>
        <source>%L1 files were dropped: only the first, %2, was loaded.</source>
        <translation>%L1 fichiers déposés : seul le premier, %2, a été chargé.</translation>
    </message>
    <message>
        <source>; the default dictionary is open instead</source>
        <translation> ; le dictionnaire par défaut est ouvert à la place</translation>
    </message>
    <message>
        <source>it is still being written</source>
        <translation>il est encore en cours d’écriture</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and was loaded again: %1</source>
        <translation>Le fichier du dictionnaire a changé sur le disque et a été rechargé : %1</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and no longer opens (%1)</source>
        <translation>Le fichier du dictionnaire a changé sur le disque et ne s’ouvre plus (%1)</translation>
    </message>
</context>
<context>
    <name>velk::PrivateFolder</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1 : ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>%1: owned by user %2, not by this user (%3)</source>
        <translation>%1 : appartient à l’utilisateur %2, pas à cet utilisateur (%3)</translation>
    </message>
    <message>
        <source>%1: other users have access (mode %2)</source>
        <translation>%1 : d’autres utilisateurs y ont accès (mode %2)</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR refused: %1</source>
        <translation>XDG_RUNTIME_DIR refusé : %1</translation>
    </message>
    <message>
        <source>TMPDIR (%1) names no folder</source>
        <translation>TMPDIR (%1) ne désigne aucun dossier</translation>
    </message>
</context>
<context>
    <name>velk::ResultsModel</name>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
</context>
<context>
    <name>velk::ResultsView</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>velk::SearchForm</name>
    <message>
        <source>✔ a word</source>
        <translation>✔ un mot</translation>
    </message>
    <message>
        <source>✘ no word</source>
        <translation>✘ pas un mot</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Dictionary file</source>
        <translation>Fichier du dictionnaire</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Case rule</source>
        <translation>Règle de casse</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Existence</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Ce mot existe</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Ce mot n’existe pas</translation>
    </message>
</context>
<context>
    <name>velk::SearchRunner</name>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>velk::Settings</name>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>%1: %2; its settings were skipped</source>
        <translation>%1 : %2 ; ses réglages ont été ignorés</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>its folder cannot be written, or the disk is full</source>
        <translation>son dossier n’est pas accessible en écriture, ou le disque est plein</translation>
    </message>
    <message>
        <source>%1: %2; the settings were not saved</source>
        <translation>%1 : %2 ; les réglages n’ont pas été enregistrés</translation>
    </message>
    <message>
        <source>%1: it is a dictionary; the settings were not saved</source>
        <translation>%1 : c’est un dictionnaire ; les réglages n’ont pas été enregistrés</translation>
    </message>
</context>
<context>
    <name>velk::SingleInstance</name>
    <message>
        <source>still held by another start after %1 s</source>
        <translation>encore tenu par un autre lancement après %1 s</translation>
    </message>
    <message>
        <source>still held after %1 s by process %2 (%3) on %4</source>
        <translation>encore tenu après %1 s par le processus %2 (%3) sur %4</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programme inconnu</translation>
    </message>
    <message>
        <source>cannot be created: permission denied in its folder</source>
        <translation>ne peut être créé : permission refusée dans son dossier</translation>
    </message>
    <message>
        <source>cannot be created or read</source>
        <translation>ne peut être ni créé ni lu</translation>
    </message>
    <message>
        <source>no private folder for the single-instance check: running without it</source>
        <translation>aucun dossier privé pour la vérification d’instance unique : lancement sans elle</translation>
    </message>
    <message>
        <source>%1.lock: %2; going on without it</source>
        <translation>%1.lock : %2 ; on continue sans lui</translation>
    </message>
    <message>
        <source>%1: %2; running without the single-instance check</source>
        <translation>%1 : %2 ; lancement sans la vérification d’instance unique</translation>
    </message>
</context>
<context>
    <name>velk::VelkApp</name>
    <message>
        <source>Try &apos;velk --help&apos; for more information.</source>
        <translation>Faites « velk --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>one dictionary at most</source>
        <translation>un dictionnaire au plus</translation>
    </message>
</context>
</TS>
