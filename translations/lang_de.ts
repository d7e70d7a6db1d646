<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Tarnivox</source>
            <translation>Tarnivox</translation>
        </message>
        <message>
            <source>Ok</source>
            <comment>calculate expression</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Expression to calculate</source>
            <translation>Zu berechnender Ausdruck</translation>
        </message>
        <message>
            <source>Calculate expression</source>
            <translation>Ausdruck berechnen</translation>
        </message>
        <message>
            <source>Show variables and functions</source>
            <translation>Variablen und Funktionen anzeigen</translation>
        </message>
        <message>
            <source>Error message</source>
            <translation>Fehlermeldung</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>menu</comment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Calculations</source>
            <translation>&amp;Berechnungen</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Einstellungen</translation>
        </message>
        <message>
            <source>&amp;Lanuage</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;Output type</source>
            <translation>Ausgabe&amp;format</translation>
        </message>
        <message>
            <source>&amp;Degrees or radians</source>
            <translation>&amp;Grad oder Bogenmaß</translation>
        </message>
        <message>
            <source>Show result while &amp;typing</source>
            <translation>Ergebnis während der &amp;Eingabe anzeigen</translation>
        </message>
        <message>
            <source>&amp;Group digits</source>
            <translation>&amp;Ziffern gruppieren</translation>
        </message>
        <message>
            <source>Decimal &amp;mark</source>
            <translation>&amp;Dezimaltrennzeichen</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatisch</translation>
        </message>
        <message>
            <source>A comma when the window's language writes one, a point otherwise</source>
            <translation>Ein Komma, wenn die Sprache des Fensters eines verwendet, sonst ein Punkt</translation>
        </message>
        <message>
            <source>&amp;Point</source>
            <translation>&amp;Punkt</translation>
        </message>
        <message>
            <source>&amp;Comma</source>
            <translation>&amp;Komma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Recalculate</source>
            <translation>Erneut &amp;berechnen</translation>
        </message>
        <message>
            <source>&amp;Previous calculation</source>
            <translation>&amp;Vorherige Berechnung</translation>
        </message>
        <message>
            <source>&amp;Next calculation</source>
            <translation>&amp;Nächste Berechnung</translation>
        </message>
        <message>
            <source>&amp;Show history</source>
            <translation>Ve&amp;rlauf anzeigen</translation>
        </message>
        <message>
            <source>&amp;Variables and functions</source>
            <translation>Variablen und &amp;Funktionen</translation>
        </message>
        <message>
            <source>&amp;Autocheck for updates</source>
            <translation>&amp;Automatisch nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Check for searching automatically for new updates at the startup</source>
            <translation>Beim Start automatisch nach einer neuen Version suchen</translation>
        </message>
        <message>
            <source>&amp;Auto detect</source>
            <translation>&amp;Automatisch erkennen</translation>
        </message>
        <message>
            <source>Ctrl+Shift+A</source>
            <translation>Ctrl+Shift+A</translation>
        </message>
        <message>
            <source>&amp;Time</source>
            <translation>&amp;Zeit</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>&amp;Scientific</source>
            <translation>&amp;Wissenschaftlich</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Ctrl+Shift+S</translation>
        </message>
        <message>
            <source>&amp;Binary</source>
            <translation>&amp;Binär</translation>
        </message>
        <message>
            <source>Ctrl+Shift+B</source>
            <translation>Ctrl+Shift+B</translation>
        </message>
        <message>
            <source>&amp;Octal</source>
            <translation>&amp;Oktal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Decimal</source>
            <translation>&amp;Dezimal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>&amp;Hexadecimal</source>
            <translation>&amp;Hexadezimal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+H</source>
            <translation>Ctrl+Shift+H</translation>
        </message>
        <message>
            <source>&amp;Radians</source>
            <translation>&amp;Bogenmaß</translation>
        </message>
        <message>
            <source>&amp;Degrees</source>
            <translation>&amp;Grad</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>Ü&amp;ber...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>New version available</source>
            <translation>Neue Version verfügbar</translation>
        </message>
        <message>
            <source>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</source>
            <translation>Eine neue Version von Tarnivox ist verfügbar.
Möchten Sie die Download-Seite öffnen, um die neue Version herunterzuladen und zu installieren?</translation>
        </message>
        <message>
            <source>Update HTTP Error</source>
            <translation>HTTP-Fehler bei der Suche nach Aktualisierungen</translation>
        </message>
        <message>
            <source>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Tarnivox konnte die neueste Versionsnummer nicht aus dem Internet abrufen.
Stellen Sie sicher, dass eine Internetverbindung besteht und Ihre Firewall Tarnivox nicht blockiert.
Möchten Sie selbst nach einer neuen Version suchen?
Ihre aktuelle Version finden Sie unter Hilfe &gt; Über...</translation>
        </message>
        <message>
            <source>Update unknown error</source>
            <translation>Unbekannter Fehler bei der Suche nach Aktualisierungen</translation>
        </message>
        <message>
            <source>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Bei der Suche nach Aktualisierungen ist ein unbekannter Fehler aufgetreten.
Möchten Sie selbst nach einer neuen Version suchen?
Ihre aktuelle Version finden Sie unter Hilfe &gt; Über...</translation>
        </message>
        <message>
            <source>The help page %1 could not be opened.</source>
            <translation>Die Hilfeseite %1 konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Download page</source>
            <translation>Download-Seite</translation>
        </message>
        <message>
            <source>No web browser could be opened. The download page is:
%1</source>
            <translation>Es konnte kein Webbrowser geöffnet werden. Die Download-Seite ist:
%1</translation>
        </message>
        <message>
            <source>Show results &amp;list</source>
            <translation>Ergebnis&amp;liste anzeigen</translation>
        </message>
        <message>
            <source>&amp;Copy last result</source>
            <translation>Letztes Ergebnis &amp;kopieren</translation>
        </message>
        <message>
            <source>S&amp;witch degrees/radians</source>
            <translation>Zwischen Grad und Bogenmaß &amp;wechseln</translation>
        </message>
    </context>
    <context>
        <name>QTCalc</name>
        <message>
            <source>Unknown token: '%1', at position %2</source>
            <translation>Unbekanntes Zeichen: „%1“, an Position %2</translation>
        </message>
        <message>
            <source>Unexpected token: '%1', at position %2</source>
            <translation>Unerwartetes Element: „%1“, an Position %2</translation>
        </message>
        <message>
            <source>Malformed number: '%1', at position %2</source>
            <translation>Fehlerhafte Zahl: „%1“, an Position %2</translation>
        </message>
        <message>
            <source>Nothing between the brackets</source>
            <translation>Nichts zwischen den Klammern</translation>
        </message>
        <message>
            <source>Unexpected token: '%1'</source>
            <translation>Unerwartetes Element: „%1“</translation>
        </message>
        <message>
            <source>You didn't close all brackets, %1 brackets still need to be closed!</source>
            <translation>Nicht alle Klammern sind geschlossen: %1 noch offen!</translation>
        </message>
        <message>
            <source>Invalid expression: '%1', in function %2</source>
            <translation>Ungültiger Ausdruck: „%1“, in Funktion %2</translation>
        </message>
        <message>
            <source>The second operand of a root must be an integer</source>
            <translation>Der zweite Operand einer Wurzel muss eine ganze Zahl sein</translation>
        </message>
        <message>
            <source>The exponent of a power must be a whole number; for roots use ~</source>
            <translation>Der Exponent einer Potenz muss eine ganze Zahl sein; für Wurzeln verwenden Sie ~</translation>
        </message>
        <message>
            <source>Can't take root of %1</source>
            <translation>Die Wurzel aus %1 kann nicht gezogen werden</translation>
        </message>
        <message>
            <source>Can't divide by 0!</source>
            <translation>Division durch 0 ist nicht möglich!</translation>
        </message>
        <message>
            <source>Can't modulo by 0!</source>
            <translation>Der Rest einer Division durch 0 ist nicht definiert!</translation>
        </message>
        <message>
            <source>To less arguments: %1 given, %2 expected in function %3</source>
            <translation>Zu wenige Argumente: %1 angegeben, %2 erwartet in Funktion %3</translation>
        </message>
        <message>
            <source>To many arguments: %1 given, %2 expected in function %3</source>
            <translation>Zu viele Argumente: %1 angegeben, %2 erwartet in Funktion %3</translation>
        </message>
        <message>
            <source>Invalid argument: %1, given to function %2</source>
            <translation>Ungültiges Argument: %1, übergeben an Funktion %2</translation>
        </message>
        <message>
            <source>Can't calculate an empty expression!</source>
            <translation>Ein leerer Ausdruck kann nicht berechnet werden!</translation>
        </message>
        <message>
            <source>A function may function may not (indirectly) call itself, %1 does</source>
            <translation>Eine Funktion darf sich nicht (indirekt) selbst aufrufen, %1 tut es</translation>
        </message>
        <message>
            <source>Unknown variable: %1</source>
            <translation>Unbekannte Variable: %1</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Unbekannte Funktion: %1</translation>
        </message>
        <message>
            <source>An unknown error has occurred!</source>
            <translation>Ein unbekannter Fehler ist aufgetreten!</translation>
        </message>
        <message>
            <source>Not enough memory to calculate this expression!</source>
            <translation>Nicht genügend Speicher, um diesen Ausdruck zu berechnen!</translation>
        </message>
        <message>
            <source>Value too big to convert to binary</source>
            <translation>Wert zu groß für die binäre Darstellung</translation>
        </message>
        <message>
            <source>Value too big to convert to octal</source>
            <translation>Wert zu groß für die oktale Darstellung</translation>
        </message>
        <message>
            <source>Value too big to convert to hexadecimal</source>
            <translation>Wert zu groß für die hexadezimale Darstellung</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to save the settings!</source>
            <translation>Beim Versuch, die Einstellungen zu speichern, ist ein unerwarteter Fehler aufgetreten!</translation>
        </message>
        <message>
            <source>Couldn't load the settings, the file seems to be corrupted!</source>
            <translation>Die Einstellungen konnten nicht geladen werden, die Datei scheint beschädigt zu sein!</translation>
        </message>
        <message>
            <source>An unexpected occurred error while loading the settings!</source>
            <translation>Beim Laden der Einstellungen ist ein unerwarteter Fehler aufgetreten!</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to load the settings!</source>
            <translation>Beim Versuch, die Einstellungen zu laden, ist ein unerwarteter Fehler aufgetreten!</translation>
        </message>
        <message>
            <source>The file %1 is in use by another program; nothing was saved in it.</source>
            <translation>Die Datei %1 wird von einem anderen Programm verwendet; es wurde nichts darin gespeichert.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist; the variables and functions were not saved.</source>
            <translation>Der Ordner %1 existiert nicht; die Variablen und Funktionen wurden nicht gespeichert.</translation>
        </message>
            <message>
            <source>Not a valid function name: '%1', at position %2</source>
            <translation>Kein gültiger Funktionsname: „%1“, an Position %2</translation>
        </message>
        <message>
            <source>%1 is a built-in function; give your own function another name</source>
            <translation>%1 ist eine eingebaute Funktion; geben Sie Ihrer eigenen Funktion einen anderen Namen</translation>
        </message>
        <message>
            <source>A parameter must be a name, not '%1', at position %2</source>
            <translation>Ein Parameter muss ein Name sein, nicht „%1“, an Position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is given twice, at position %2</source>
            <translation>Der Parameter %1 ist doppelt angegeben, an Position %2</translation>
        </message>
        <message>
            <source>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</source>
            <translation>Der Name %1 ist den Argumenten eines Aufrufs vorbehalten (ARG gefolgt von Ziffern), an Position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is not used in the body of the function, at position %2</source>
            <translation>Der Parameter %1 wird im Ausdruck der Funktion nicht verwendet, an Position %2</translation>
        </message>
        <message>
            <source>The function %1 has no body after '='</source>
            <translation>Die Funktion %1 hat nach „=“ keinen Ausdruck</translation>
        </message>
        <message>
            <source>The body of the function %1 is not well formed: %2</source>
            <translation>Der Ausdruck der Funktion %1 ist fehlerhaft: %2</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</source>
            <translation>Die Datei %1 ist keine ladbare Zustandsdatei; sie wurde unverändert gelassen und es wurde nichts darin gespeichert.</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</source>
            <translation>Die Datei %1 ist keine ladbare Zustandsdatei. Sie wird nach %2 kopiert, bevor an ihrer Stelle etwas gespeichert wird.</translation>
        </message>
        <message>
            <source>%1 The file %2 is copied to %3 before anything is saved in its place.</source>
            <translation>%1 Die Datei %2 wird nach %3 kopiert, bevor an ihrer Stelle etwas gespeichert wird.</translation>
        </message>
        <message>
            <source>The file %1 is a link that another user owns or could have made; it was neither read nor written.</source>
            <translation>Die Datei %1 ist eine Verknüpfung, die einem anderen Benutzer gehört oder von ihm angelegt worden sein könnte; sie wurde weder gelesen noch geschrieben.</translation>
        </message>
        <message>
            <source>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</source>
            <translation>Die Funktion %1 in %2 ist länger als die 32.767 Zeichen, die die Eingabezeile fasst, und wurde ausgelassen.</translation>
        </message>
        <message>
            <source>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</source>
            <translation>Variablen und Funktionen, die beim letzten Mal nicht gespeichert werden konnten, wurden aus %1 geladen; sie werden beim nächsten Speichern gesichert.</translation>
        </message>
    </context>
    <context>
        <name>calcHistoryDialog</name>
        <message>
            <source>Calculations history</source>
            <translation>Berechnungsverlauf</translation>
        </message>
        <message>
            <source>Current expression</source>
            <translation>Aktueller Ausdruck</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Clear history</source>
            <translation>Verlauf leeren</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the history?
This can't be undone!</source>
            <translation>Möchten Sie den Verlauf wirklich leeren?
Dies kann nicht rückgängig gemacht werden!</translation>
        </message>
        <message>
            <source>Previous calculations</source>
            <translation>Bisherige Berechnungen</translation>
        </message>
    </context>
    <context>
        <name>calculationFlow</name>
        <message>
            <source>The expression is too long: the input line holds at most %1 characters</source>
            <translation>Der Ausdruck ist zu lang: Die Eingabezeile fasst höchstens %1 Zeichen</translation>
        </message>
    </context>
    <context>
        <name>dialogAbout</name>
        <message>
            <source>About Tarnivox</source>
            <translation>Über Tarnivox</translation>
        </message>
        <message>
            <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Arial'; font-size:8.25pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Creator:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	Brennick&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Version:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Contact:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox is a simple calculator made for quick calculations.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;If you find any bugs, or if you have any suggestions please contact me. All feedback is appreciated!&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;This application is built using Qt, click the &amp;quot;&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;About Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;&amp;quot; button for more information about Qt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Arial'; font-size:8.25pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Autor:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	Brennick&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Version:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Kontakt:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox ist ein einfacher Taschenrechner für schnelle Berechnungen.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Wenn Sie Fehler finden oder Vorschläge haben, schreiben Sie mir bitte. Jede Rückmeldung ist willkommen!&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Dieses Programm wurde mit Qt erstellt. Klicken Sie auf die Schaltfläche „&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;Über Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;“, um mehr über Qt zu erfahren.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Über Qt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Your settings are kept in %1 and %2</source>
            <translation>Ihre Einstellungen werden in %1 und %2 gespeichert</translation>
        </message>
        <message>
            <source>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
            <translation>Tarnivox ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und verändern.</translation>
        </message>
    </context>
    <context>
        <name>funcWidget</name>
        <message>
            <source>The name of the function</source>
            <translation>Der Name der Funktion</translation>
        </message>
        <message>
            <source>What the function does</source>
            <translation>Was die Funktion berechnet</translation>
        </message>
        <message>
            <source>Name of function %1</source>
            <translation>Name der Funktion %1</translation>
        </message>
        <message>
            <source>Expression of %1</source>
            <translation>Ausdruck von %1</translation>
        </message>
    </context>
    <context>
        <name>funcsWidget</name>
        <message>
            <source>Add function</source>
            <translation>Funktion hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Tarnivox is already running with the files in %1. Close it before starting it again.</source>
            <translation>Tarnivox läuft bereits mit den Dateien in %1. Beenden Sie es, bevor Sie es erneut starten.</translation>
        </message>
    </context>
    <context>
        <name>modeIndicator</name>
        <message>
            <source>auto</source>
            <translation>auto</translation>
        </message>
        <message>
            <source>bin</source>
            <translation>bin</translation>
        </message>
        <message>
            <source>oct</source>
            <translation>okt</translation>
        </message>
        <message>
            <source>dec</source>
            <translation>dez</translation>
        </message>
        <message>
            <source>hex</source>
            <translation>hex</translation>
        </message>
        <message>
            <source>sci</source>
            <translation>wiss</translation>
        </message>
        <message>
            <source>time</source>
            <translation>zeit</translation>
        </message>
        <message>
            <source>Output type: %1 (click to choose)</source>
            <translation>Ausgabeformat: %1 (zum Auswählen klicken)</translation>
        </message>
        <message>
            <source>Output type: %1</source>
            <translation>Ausgabeformat: %1</translation>
        </message>
        <message>
            <source>deg</source>
            <translation>grad</translation>
        </message>
        <message>
            <source>rad</source>
            <translation>rad</translation>
        </message>
        <message>
            <source>Angles in degrees (click for radians)</source>
            <translation>Winkel in Grad (zum Wechseln ins Bogenmaß klicken)</translation>
        </message>
        <message>
            <source>Angles in radians (click for degrees)</source>
            <translation>Winkel im Bogenmaß (zum Wechseln in Grad klicken)</translation>
        </message>
        <message>
            <source>Angles in degrees</source>
            <translation>Winkel in Grad</translation>
        </message>
        <message>
            <source>Angles in radians</source>
            <translation>Winkel im Bogenmaß</translation>
        </message>
    </context>
    <context>
        <name>resultsList</name>
        <message>
            <source>Results</source>
            <translation>Ergebnisse</translation>
        </message>
        <message>
            <source>Use the &amp;result</source>
            <translation>&amp;Ergebnis übernehmen</translation>
        </message>
        <message>
            <source>Use the &amp;expression</source>
            <translation>&amp;Ausdruck übernehmen</translation>
        </message>
        <message>
            <source>&amp;Copy the result</source>
            <translation>Ergebnis &amp;kopieren</translation>
        </message>
        <message>
            <source>Copy the e&amp;xpression</source>
            <translation>Ausdruck k&amp;opieren</translation>
        </message>
        <message>
            <source>C&amp;lear the list</source>
            <translation>&amp;Liste leeren</translation>
        </message>
    </context>
    <context>
        <name>varWidget</name>
        <message>
            <source>Name of the variable</source>
            <translation>Name der Variablen</translation>
        </message>
        <message>
            <source>Value of the variable</source>
            <translation>Wert der Variablen</translation>
        </message>
        <message>
            <source>Name of variable %1</source>
            <translation>Name der Variablen %1</translation>
        </message>
        <message>
            <source>Value of %1</source>
            <translation>Wert von %1</translation>
        </message>
    </context>
    <context>
        <name>varsFuncsDialog</name>
        <message>
            <source>Variables &amp; Functions</source>
            <translation>Variablen und Funktionen</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variablen</translation>
        </message>
        <message>
            <source>Show all variables</source>
            <translation>Alle Variablen anzeigen</translation>
        </message>
        <message>
            <source>&amp;Functions</source>
            <translation>&amp;Funktionen</translation>
        </message>
        <message>
            <source>Show all functions</source>
            <translation>Alle Funktionen anzeigen</translation>
        </message>
        <message>
            <source>&amp;Delete variables or functions</source>
            <translation>Variablen oder Funktionen &amp;löschen</translation>
        </message>
        <message>
            <source>Variables:</source>
            <translation>Variablen:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Functions:</source>
            <translation>Funktionen:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Delete selected variable(s)</source>
            <translation>Die ausgewählten Variablen löschen</translation>
        </message>
        <message>
            <source>Delete selected function(s)</source>
            <translation>Die ausgewählten Funktionen löschen</translation>
        </message>
        <message>
            <source>Delete selected variables</source>
            <translation>Ausgewählte Variablen löschen</translation>
        </message>
        <message>
            <source>Delete selected functions</source>
            <translation>Ausgewählte Funktionen löschen</translation>
        </message>
        <message>
            <source>Variables to delete</source>
            <translation>Zu löschende Variablen</translation>
        </message>
        <message>
            <source>Functions to delete</source>
            <translation>Zu löschende Funktionen</translation>
        </message>
        <message>
            <source>Variables and functions</source>
            <translation>Variablen und Funktionen</translation>
        </message>
        <message>
            <source>Shows only the names that contain this text</source>
            <translation>Zeigt nur die Namen, die diesen Text enthalten</translation>
        </message>
        <message>
            <source>Filter by name</source>
            <translation>Nach Name filtern</translation>
        </message>
    </context>
    <context>
        <name>varsWidget</name>
        <message>
            <source>Add variable</source>
            <translation>Variable hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>windowSettings</name>
        <message>
            <source>The settings and history could not be saved in %1.</source>
            <translation>Die Einstellungen und der Verlauf konnten nicht in %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read completely; the settings not read from it have their defaults.</source>
            <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen werden; die nicht gelesenen Einstellungen haben ihre Standardwerte.</translation>
        </message>
        <message>
            <source>History entries longer than 32,767 characters were left out.</source>
            <translation>Einträge im Verlauf, die länger als 32.767 Zeichen sind, wurden ausgelassen.</translation>
        </message>
    </context>
    <context>
        <name>builtinGuide</name>
        <message>
            <source>absolute value</source>
            <translation>Absolutbetrag</translation>
        </message>
        <message>
            <source>smallest whole number not below x</source>
            <translation>kleinste ganze Zahl, die nicht kleiner als x ist</translation>
        </message>
        <message>
            <source>largest whole number not above x</source>
            <translation>größte ganze Zahl, die nicht größer als x ist</translation>
        </message>
        <message>
            <source>nearest whole number; halves go up</source>
            <translation>nächstgelegene ganze Zahl; genau in der Mitte wird aufgerundet</translation>
        </message>
        <message>
            <source>e to the power x</source>
            <translation>e hoch x</translation>
        </message>
        <message>
            <source>natural logarithm</source>
            <translation>natürlicher Logarithmus</translation>
        </message>
        <message>
            <source>logarithm with base 10</source>
            <translation>Logarithmus zur Basis 10</translation>
        </message>
        <message>
            <source>natural logarithm, the same as log</source>
            <translation>natürlicher Logarithmus, dasselbe wie log</translation>
        </message>
        <message>
            <source>logarithm with base 2</source>
            <translation>Logarithmus zur Basis 2</translation>
        </message>
        <message>
            <source>square root; of a negative number it is nan</source>
            <translation>Quadratwurzel; bei einer negativen Zahl nan</translation>
        </message>
        <message>
            <source>cube root, also of negative numbers</source>
            <translation>Kubikwurzel, auch von negativen Zahlen</translation>
        </message>
        <message>
            <source>the whole part, the fraction dropped</source>
            <translation>der ganzzahlige Anteil, die Nachkommastellen abgeschnitten</translation>
        </message>
        <message>
            <source>the fraction: x − trunc(x), with the sign of x</source>
            <translation>der gebrochene Anteil: x − trunc(x), mit dem Vorzeichen von x</translation>
        </message>
        <message>
            <source>-1, 0 or 1 for a negative number, zero or a positive number</source>
            <translation>-1, 0 oder 1 für eine negative Zahl, null oder eine positive Zahl</translation>
        </message>
        <message>
            <source>sine of an angle in the chosen angle unit</source>
            <translation>Sinus eines Winkels in der gewählten Winkeleinheit</translation>
        </message>
        <message>
            <source>cosine of an angle in the chosen angle unit</source>
            <translation>Kosinus eines Winkels in der gewählten Winkeleinheit</translation>
        </message>
        <message>
            <source>tangent of an angle in the chosen angle unit</source>
            <translation>Tangens eines Winkels in der gewählten Winkeleinheit</translation>
        </message>
        <message>
            <source>inverse sine, giving an angle in the chosen unit</source>
            <translation>Arkussinus, ergibt einen Winkel in der gewählten Einheit</translation>
        </message>
        <message>
            <source>inverse cosine, giving an angle in the chosen unit</source>
            <translation>Arkuskosinus, ergibt einen Winkel in der gewählten Einheit</translation>
        </message>
        <message>
            <source>inverse tangent, giving an angle in the chosen unit</source>
            <translation>Arkustangens, ergibt einen Winkel in der gewählten Einheit</translation>
        </message>
        <message>
            <source>the angle of the point (x, y), in the chosen unit</source>
            <translation>der Winkel des Punktes (x, y), in der gewählten Einheit</translation>
        </message>
        <message>
            <source>hyperbolic sine; x is read in the chosen angle unit</source>
            <translation>Sinus hyperbolicus; x wird in der gewählten Winkeleinheit gelesen</translation>
        </message>
        <message>
            <source>hyperbolic cosine; x is read in the chosen angle unit</source>
            <translation>Kosinus hyperbolicus; x wird in der gewählten Winkeleinheit gelesen</translation>
        </message>
        <message>
            <source>hyperbolic tangent; x is read in the chosen angle unit</source>
            <translation>Tangens hyperbolicus; x wird in der gewählten Winkeleinheit gelesen</translation>
        </message>
        <message>
            <source>inverse hyperbolic sine, given in the chosen angle unit</source>
            <translation>Areasinus hyperbolicus, in der gewählten Winkeleinheit angegeben</translation>
        </message>
        <message>
            <source>inverse hyperbolic cosine, given in the chosen angle unit</source>
            <translation>Areakosinus hyperbolicus, in der gewählten Winkeleinheit angegeben</translation>
        </message>
        <message>
            <source>inverse hyperbolic tangent, given in the chosen angle unit</source>
            <translation>Areatangens hyperbolicus, in der gewählten Winkeleinheit angegeben</translation>
        </message>
        <message>
            <source>the length of the hypotenuse, the square root of x² + y²</source>
            <translation>die Länge der Hypotenuse, die Quadratwurzel aus x² + y²</translation>
        </message>
        <message>
            <source>the number of ways to choose k of n</source>
            <translation>die Anzahl der Möglichkeiten, k aus n auszuwählen</translation>
        </message>
        <message>
            <source>the number of ordered choices of k of n</source>
            <translation>die Anzahl der geordneten Auswahlen von k aus n</translation>
        </message>
        <message>
            <source>greatest common divisor of two or more whole numbers</source>
            <translation>größter gemeinsamer Teiler von zwei oder mehr ganzen Zahlen</translation>
        </message>
        <message>
            <source>least common multiple of two or more whole numbers</source>
            <translation>kleinstes gemeinsames Vielfaches von zwei oder mehr ganzen Zahlen</translation>
        </message>
        <message>
            <source>the smallest of one or more numbers</source>
            <translation>die kleinste von einer oder mehreren Zahlen</translation>
        </message>
        <message>
            <source>the largest of one or more numbers</source>
            <translation>die größte von einer oder mehreren Zahlen</translation>
        </message>
        <message>
            <source>the sum of one or more numbers</source>
            <translation>die Summe von einer oder mehreren Zahlen</translation>
        </message>
        <message>
            <source>the average of one or more numbers</source>
            <translation>der Mittelwert von einer oder mehreren Zahlen</translation>
        </message>
        <message>
            <source>radians converted to degrees</source>
            <translation>Bogenmaß in Grad umgerechnet</translation>
        </message>
        <message>
            <source>degrees converted to radians</source>
            <translation>Grad ins Bogenmaß umgerechnet</translation>
        </message>
        <message>
            <source>factorial x·(x-1)·(x-2)·…</source>
            <translation>Fakultät x·(x-1)·(x-2)·…</translation>
        </message>
        <message>
            <source>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</source>
            <translation>eine Zufallszahl: rand() von 0 bis 1, rand(n) von 0 bis n, rand(a,b) von a bis b</translation>
        </message>
        <message>
            <source>a when c is not 0, otherwise b (or 0 without b)</source>
            <translation>a, wenn c nicht 0 ist, sonst b (oder 0 ohne b)</translation>
        </message>
        <message>
            <source>constant pi</source>
            <translation>Konstante Pi</translation>
        </message>
        <message>
            <source>constant e, the base of the natural logarithm</source>
            <translation>Konstante e, die Basis des natürlichen Logarithmus</translation>
        </message>
        <message>
            <source>constant phi, the golden ratio</source>
            <translation>Konstante Phi, der goldene Schnitt</translation>
        </message>
    </context>
    <context>
        <name>nameCompletion</name>
        <message>
            <source>Names that complete the word</source>
            <translation>Namen, die das Wort vervollständigen</translation>
        </message>
    </context>
</TS>
