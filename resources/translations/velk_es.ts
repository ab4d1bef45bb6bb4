<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>velk::BusyDialog</name>
    <message>
        <source>Words found: %L1</source>
        <translation>Palabras encontradas: %L1</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
</context>
<context>
    <name>velk::CommandActions</name>
    <message>
        <source>&amp;Load dictionary</source>
        <translation>&amp;Cargar diccionario</translation>
    </message>
    <message>
        <source>Check &amp;existence</source>
        <translation>Comprobar &amp;existencia</translation>
    </message>
    <message>
        <source>&amp;Close spellings</source>
        <translation>Grafías &amp;parecidas</translation>
    </message>
    <message>
        <source>&amp;Match pattern</source>
        <translation>&amp;Buscar patrón</translation>
    </message>
    <message>
        <source>&amp;Switch case sensitivity</source>
        <translation>Alternar &amp;distinción de mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Alphabetical order</source>
        <translation>Orden &amp;alfabético</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>&amp;Pegar del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Velk</source>
        <translation>&amp;Acerca de Velk</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Recent dictionaries</source>
        <translation>Diccionarios &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Dictionaries</source>
        <translation>&amp;Diccionarios</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>More commands</source>
        <translation>Más órdenes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>velk::ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error - Please report</source>
        <translation>Error – por favor, infórmelo</translation>
    </message>
</context>
<context>
    <name>velk::HelpWindow</name>
    <message>
        <source>there is no such file. Reinstalling Velk puts it back.</source>
        <translation>no existe ese archivo. Reinstalar Velk lo repone.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>no se puede abrir (%1).</translation>
    </message>
    <message>
        <source>Velk Help</source>
        <translation>Ayuda de Velk</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: %2</source>
        <translation>No se puede mostrar el archivo de ayuda %1: %2</translation>
    </message>
</context>
<context>
    <name>velk::MainWindow</name>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message>
        <source>%L1 words</source>
        <translation>%L1 palabras</translation>
    </message>
    <message>
        <source>No loaded dictionary</source>
        <translation>Ningún diccionario cargado</translation>
    </message>
    <message>
        <source>Results (%L1)</source>
        <translation>Resultados (%L1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>A word holds at most %1 characters: the rest was left out.</source>
        <translation>Una palabra tiene como máximo %1 caracteres: el resto se omitió.</translation>
    </message>
    <message>
        <source>no dictionary was chosen yet</source>
        <translation>aún no se eligió ningún diccionario</translation>
    </message>
    <message>
        <source>Unable to load this file as a valid dictionary. Current dictionary remains unchanged.</source>
        <translation>No se puede cargar este archivo como diccionario válido. El diccionario actual no cambia.</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Cargar diccionario</translation>
    </message>
    <message>
        <source>Dictionaries (*.bin);;All Documents (*)</source>
        <translation>Diccionarios (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The dictionary file has changed since it was loaded. Load it again.</source>
        <translation>El archivo del diccionario cambió desde que se cargó. Cárguelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is not in the dictionary&apos;s code page, %2, so no word holds it.</source>
        <translation>%1 no está en la página de códigos del diccionario, %2, así que ninguna palabra lo contiene.</translation>
    </message>
    <message>
        <source>%1 are not in the dictionary&apos;s code page, %2, so no word holds them.</source>
        <translation>%1 no están en la página de códigos del diccionario, %2, así que ninguna palabra los contiene.</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Esta palabra existe</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Esta palabra no existe</translation>
    </message>
    <message>
        <source>Results (searching...)</source>
        <translation>Resultados (buscando...)</translation>
    </message>
    <message>
        <source>Unable to start the search.</source>
        <translation>No se puede iniciar la búsqueda.</translation>
    </message>
    <message>
        <source>Out of memory: only the results found until then are listed.</source>
        <translation>Memoria agotada: solo se listan los resultados encontrados hasta entonces.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results, the most a list holds for this dictionary: %2.</source>
        <translation>La búsqueda se detuvo tras %L1 resultados, lo más que cabe en una lista de este diccionario: %2.</translation>
    </message>
    <message>
        <source>The search stopped after %L1 results.</source>
        <translation>La búsqueda se detuvo tras %L1 resultados.</translation>
    </message>
    <message>
        <source>Out of memory: the %L1 results found could not be listed.</source>
        <translation>Memoria agotada: no se pudieron listar los %L1 resultados encontrados.</translation>
    </message>
    <message>
        <source>The dictionary file changed during the search: these results may be wrong. Load it again. (%1: %2)</source>
        <translation>El archivo del diccionario cambió durante la búsqueda: los resultados pueden ser erróneos. Cárguelo de nuevo. (%1: %2)</translation>
    </message>
    <message>
        <source>Stopped by Abort: %L1 words found so far</source>
        <translation>Interrumpido: %L1 palabras encontradas hasta ahora</translation>
    </message>
    <message>
        <source>No words found</source>
        <translation>No se encontraron palabras</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Letters match either case</source>
        <translation>Mayúsculas y minúsculas indistintas</translation>
    </message>
    <message>
        <source>Case must match</source>
        <translation>Las mayúsculas deben coincidir</translation>
    </message>
    <message>
        <source>About Velk</source>
        <translation>Acerca de Velk</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Checks words, finds close spellings and matches patterns in a dictionary.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence (Expat). Each dictionary keeps the licence of the word list it is made from.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Comprueba palabras, encuentra grafías parecidas y busca patrones en un diccionario.&lt;/p&gt;&lt;p&gt;Software libre bajo la licencia MIT (Expat). Cada diccionario conserva la licencia de la lista de palabras de la que procede.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 opens when the search ends.</source>
        <translation>%1 se abrirá al terminar la búsqueda.</translation>
    </message>
    <message>
        <source>%L1 files were dropped: only the first, %2, was loaded.</source>
        <translation>Se soltaron %L1 archivos: solo se cargó el primero, %2.</translation>
    </message>
    <message>
        <source>; the default dictionary is open instead</source>
        <translation>; en su lugar está abierto el diccionario predeterminado</translation>
    </message>
    <message>
        <source>it is still being written</source>
        <translation>todavía se está escribiendo</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and was loaded again: %1</source>
        <translation>El archivo del diccionario cambió en el disco y se cargó de nuevo: %1</translation>
    </message>
    <message>
        <source>The dictionary file changed on disk and no longer opens (%1)</source>
        <translation>El archivo del diccionario cambió en el disco y ya no se abre (%1)</translation>
    </message>
</context>
<context>
    <name>velk::PrivateFolder</name>
    <message>
        <source>%1: not a folder</source>
        <translation>%1: no es una carpeta</translation>
    </message>
    <message>
        <source>%1: owned by user %2, not by this user (%3)</source>
        <translation>%1: pertenece al usuario %2, no a este usuario (%3)</translation>
    </message>
    <message>
        <source>%1: other users have access (mode %2)</source>
        <translation>%1: otros usuarios tienen acceso (modo %2)</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR refused: %1</source>
        <translation>XDG_RUNTIME_DIR rechazado: %1</translation>
    </message>
    <message>
        <source>TMPDIR (%1) names no folder</source>
        <translation>TMPDIR (%1) no indica ninguna carpeta</translation>
    </message>
</context>
<context>
    <name>velk::ResultsModel</name>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
</context>
<context>
    <name>velk::ResultsView</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>velk::SearchForm</name>
    <message>
        <source>✔ a word</source>
        <translation>✔ una palabra</translation>
    </message>
    <message>
        <source>✘ no word</source>
        <translation>✘ no es palabra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Dictionary file</source>
        <translation>Archivo del diccionario</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Case rule</source>
        <translation>Regla de mayúsculas</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Existence</source>
        <translation>Existencia</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>This word exists</source>
        <translation>Esta palabra existe</translation>
    </message>
    <message>
        <source>This word does not exist</source>
        <translation>Esta palabra no existe</translation>
    </message>
</context>
<context>
    <name>velk::SearchRunner</name>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
</context>
<context>
    <name>velk::Settings</name>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>%1: %2; its settings were skipped</source>
        <translation>%1: %2; se omitieron sus ajustes</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>its folder cannot be written, or the disk is full</source>
        <translation>no se puede escribir en su carpeta, o el disco está lleno</translation>
    </message>
    <message>
        <source>%1: %2; the settings were not saved</source>
        <translation>%1: %2; los ajustes no se guardaron</translation>
    </message>
    <message>
        <source>%1: it is a dictionary; the settings were not saved</source>
        <translation>%1: es un diccionario; los ajustes no se guardaron</translation>
    </message>
</context>
<context>
    <name>velk::SingleInstance</name>
    <message>
        <source>still held by another start after %1 s</source>
        <translation>sigue en manos de otro inicio tras %1 s</translation>
    </message>
    <message>
        <source>still held after %1 s by process %2 (%3) on %4</source>
        <translation>sigue en manos del proceso %2 (%3) en %4 tras %1 s</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programa desconocido</translation>
    </message>
    <message>
        <source>cannot be created: permission denied in its folder</source>
        <translation>no se puede crear: permiso denegado en su carpeta</translation>
    </message>
    <message>
        <source>cannot be created or read</source>
        <translation>no se puede crear ni leer</translation>
    </message>
    <message>
        <source>no private folder for the single-instance check: running without it</source>
        <translation>no hay carpeta privada para la comprobación de instancia única: se sigue sin ella</translation>
    </message>
    <message>
        <source>%1.lock: %2; going on without it</source>
        <translation>%1.lock: %2; se sigue sin él</translation>
    </message>
    <message>
        <source>%1: %2; running without the single-instance check</source>
        <translation>%1: %2; se sigue sin la comprobación de instancia única</translation>
    </message>
</context>
<context>
    <name>velk::VelkApp</name>
    <message>
        <source>Try &apos;velk --help&apos; for more information.</source>
        <translation>Pruebe «velk --help» para más información.</translation>
    </message>
    <message>
        <source>one dictionary at most</source>
        <translation>como máximo un diccionario</translation>
    </message>
</context>
</TS>
