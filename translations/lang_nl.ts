<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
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
            <translation>Uit te rekenen expressie</translation>
        </message>
        <message>
            <source>Calculate expression</source>
            <translation>Expressie uitrekenen</translation>
        </message>
        <message>
            <source>Show variables and functions</source>
            <translation>Variabelen en functies tonen</translation>
        </message>
        <message>
            <source>Error message</source>
            <translation>Foutmelding</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>menu</comment>
            <translation>&amp;Bestand</translation>
        </message>
        <message>
            <source>&amp;Calculations</source>
            <translation>Be&amp;rekeningen</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Instellingen</translation>
        </message>
        <message>
            <source>&amp;Lanuage</source>
            <translation>&amp;Taal</translation>
        </message>
        <message>
            <source>&amp;Output type</source>
            <translation>&amp;Uitvoertype</translation>
        </message>
        <message>
            <source>&amp;Degrees or radians</source>
            <translation>&amp;Graden of radialen</translation>
        </message>
        <message>
            <source>Show result while &amp;typing</source>
            <translation>&amp;Resultaat tonen tijdens typen</translation>
        </message>
        <message>
            <source>&amp;Group digits</source>
            <translation>&amp;Cijfers groeperen</translation>
        </message>
        <message>
            <source>Decimal &amp;mark</source>
            <translation>&amp;Decimaalteken</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatisch</translation>
        </message>
        <message>
            <source>A comma when the window's language writes one, a point otherwise</source>
            <translation>Een komma als de taal van het venster die gebruikt, anders een punt</translation>
        </message>
        <message>
            <source>&amp;Point</source>
            <translation>&amp;Punt</translation>
        </message>
        <message>
            <source>&amp;Comma</source>
            <translation>&amp;Komma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Afsluiten</translation>
        </message>
        <message>
            <source>&amp;Recalculate</source>
            <translation>&amp;Opnieuw berekenen</translation>
        </message>
        <message>
            <source>&amp;Previous calculation</source>
            <translation>&amp;Vorige berekening</translation>
        </message>
        <message>
            <source>&amp;Next calculation</source>
            <translation>Volge&amp;nde berekening</translation>
        </message>
        <message>
            <source>&amp;Show history</source>
            <translation>&amp;Geschiedenis tonen</translation>
        </message>
        <message>
            <source>&amp;Variables and functions</source>
            <translation>Variabelen en &amp;functies</translation>
        </message>
        <message>
            <source>&amp;Autocheck for updates</source>
            <translation>&amp;Automatisch controleren op updates</translation>
        </message>
        <message>
            <source>Check for searching automatically for new updates at the startup</source>
            <translation>Bij het opstarten automatisch controleren op updates</translation>
        </message>
        <message>
            <source>&amp;Auto detect</source>
            <translation>&amp;Automatisch herkennen</translation>
        </message>
        <message>
            <source>Ctrl+Shift+A</source>
            <translation>Ctrl+Shift+A</translation>
        </message>
        <message>
            <source>&amp;Time</source>
            <translation>&amp;Tijd</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>&amp;Scientific</source>
            <translation>&amp;Wetenschappelijke notatie</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Ctrl+Shift+S</translation>
        </message>
        <message>
            <source>&amp;Binary</source>
            <translation>&amp;Binair</translation>
        </message>
        <message>
            <source>Ctrl+Shift+B</source>
            <translation>Ctrl+Shift+B</translation>
        </message>
        <message>
            <source>&amp;Octal</source>
            <translation>&amp;Octaal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Decimal</source>
            <translation>&amp;Decimaal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>&amp;Hexadecimal</source>
            <translation>&amp;Hexadecimaal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+H</source>
            <translation>Ctrl+Shift+H</translation>
        </message>
        <message>
            <source>&amp;Radians</source>
            <translation>&amp;Radialen</translation>
        </message>
        <message>
            <source>&amp;Degrees</source>
            <translation>&amp;Graden</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>&amp;Over...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Controleren op updates</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fout</translation>
        </message>
        <message>
            <source>New version available</source>
            <translation>Nieuwe versie beschikbaar</translation>
        </message>
        <message>
            <source>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</source>
            <translation>Er is een nieuwe versie van Tarnivox beschikbaar.
Wilt u naar de downloadpagina gaan om de nieuwe versie te downloaden en te installeren?</translation>
        </message>
        <message>
            <source>Update HTTP Error</source>
            <translation>HTTP-fout bij het controleren op updates</translation>
        </message>
        <message>
            <source>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Tarnivox kon het nieuwste versienummer niet van internet ophalen.
Controleer of u een internetverbinding hebt en of uw firewall Tarnivox niet blokkeert.
Wilt u zelf op de website controleren of er een nieuwe versie is?
Uw huidige versie vindt u via Help &gt; Over...</translation>
        </message>
        <message>
            <source>Update unknown error</source>
            <translation>Onbekende fout bij het controleren op updates</translation>
        </message>
        <message>
            <source>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Er is een onbekende fout opgetreden bij het controleren op updates.
Wilt u zelf op de website controleren of er een nieuwe versie is?
Uw huidige versie vindt u via Help &gt; Over...</translation>
        </message>
        <message>
            <source>The help page %1 could not be opened.</source>
            <translation>De helppagina %1 kon niet worden geopend.</translation>
        </message>
        <message>
            <source>Download page</source>
            <translation>Downloadpagina</translation>
        </message>
        <message>
            <source>No web browser could be opened. The download page is:
%1</source>
            <translation>Er kon geen webbrowser worden geopend. De downloadpagina is:
%1</translation>
        </message>
        <message>
            <source>Show results &amp;list</source>
            <translation>&amp;Uitkomstenlijst tonen</translation>
        </message>
        <message>
            <source>&amp;Copy last result</source>
            <translation>Laatste uitkomst &amp;kopiëren</translation>
        </message>
        <message>
            <source>S&amp;witch degrees/radians</source>
            <translation>&amp;Wisselen tussen graden en radialen</translation>
        </message>
    </context>
    <context>
        <name>QTCalc</name>
        <message>
            <source>Unknown token: '%1', at position %2</source>
            <translation>Onbekend teken: '%1', op positie %2</translation>
        </message>
        <message>
            <source>Unexpected token: '%1', at position %2</source>
            <translation>Onverwacht element: '%1', op positie %2</translation>
        </message>
        <message>
            <source>Malformed number: '%1', at position %2</source>
            <translation>Onjuist getal: '%1', op positie %2</translation>
        </message>
        <message>
            <source>Nothing between the brackets</source>
            <translation>Niets tussen de haakjes</translation>
        </message>
        <message>
            <source>Unexpected token: '%1'</source>
            <translation>Onverwacht element: '%1'</translation>
        </message>
        <message>
            <source>You didn't close all brackets, %1 brackets still need to be closed!</source>
            <translation>Niet alle haakjes zijn gesloten; aantal nog te sluiten haakjes: %1!</translation>
        </message>
        <message>
            <source>Invalid expression: '%1', in function %2</source>
            <translation>Ongeldige expressie: '%1', in functie %2</translation>
        </message>
        <message>
            <source>The second operand of a root must be an integer</source>
            <translation>De tweede operand van een wortel moet een geheel getal zijn</translation>
        </message>
        <message>
            <source>The exponent of a power must be a whole number; for roots use ~</source>
            <translation>De exponent van een macht moet een geheel getal zijn; gebruik ~ voor wortels</translation>
        </message>
        <message>
            <source>Can't take root of %1</source>
            <translation>Kan geen wortel trekken uit %1</translation>
        </message>
        <message>
            <source>Can't divide by 0!</source>
            <translation>Kan niet delen door 0!</translation>
        </message>
        <message>
            <source>Can't modulo by 0!</source>
            <translation>Kan geen rest bij deling door 0 bepalen!</translation>
        </message>
        <message>
            <source>To less arguments: %1 given, %2 expected in function %3</source>
            <translation>Te weinig argumenten: %1 gegeven, %2 verwacht in functie %3</translation>
        </message>
        <message>
            <source>To many arguments: %1 given, %2 expected in function %3</source>
            <translation>Te veel argumenten: %1 gegeven, %2 verwacht in functie %3</translation>
        </message>
        <message>
            <source>Invalid argument: %1, given to function %2</source>
            <translation>Ongeldig argument: %1, gegeven aan functie %2</translation>
        </message>
        <message>
            <source>Can't calculate an empty expression!</source>
            <translation>Een lege expressie kan niet berekend worden!</translation>
        </message>
        <message>
            <source>A function may function may not (indirectly) call itself, %1 does</source>
            <translation>Een functie mag zichzelf niet (indirect) aanroepen, %1 doet dat wel</translation>
        </message>
        <message>
            <source>Unknown variable: %1</source>
            <translation>Onbekende variabele: %1</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Onbekende functie: %1</translation>
        </message>
        <message>
            <source>An unknown error has occurred!</source>
            <translation>Er is een onbekende fout opgetreden!</translation>
        </message>
        <message>
            <source>Not enough memory to calculate this expression!</source>
            <translation>Niet genoeg geheugen om deze expressie te berekenen!</translation>
        </message>
        <message>
            <source>Value too big to convert to binary</source>
            <translation>Waarde te groot om binair weer te geven</translation>
        </message>
        <message>
            <source>Value too big to convert to octal</source>
            <translation>Waarde te groot om octaal weer te geven</translation>
        </message>
        <message>
            <source>Value too big to convert to hexadecimal</source>
            <translation>Waarde te groot om hexadecimaal weer te geven</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to save the settings!</source>
            <translation>Er is een onverwachte fout opgetreden bij een poging de instellingen op te slaan!</translation>
        </message>
        <message>
            <source>Couldn't load the settings, the file seems to be corrupted!</source>
            <translation>Kan de instellingen niet laden, het bestand lijkt beschadigd te zijn!</translation>
        </message>
        <message>
            <source>An unexpected occurred error while loading the settings!</source>
            <translation>Er is een onverwachte fout opgetreden tijdens het laden van de instellingen!</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to load the settings!</source>
            <translation>Er is een onverwachte fout opgetreden bij een poging de instellingen te laden!</translation>
        </message>
        <message>
            <source>The file %1 is in use by another program; nothing was saved in it.</source>
            <translation>Het bestand %1 is in gebruik door een ander programma; er is niets in opgeslagen.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist; the variables and functions were not saved.</source>
            <translation>De map %1 bestaat niet; de variabelen en functies zijn niet opgeslagen.</translation>
        </message>
            <message>
            <source>Not a valid function name: '%1', at position %2</source>
            <translation>Geen geldige functienaam: '%1', op positie %2</translation>
        </message>
        <message>
            <source>%1 is a built-in function; give your own function another name</source>
            <translation>%1 is een ingebouwde functie; geef uw eigen functie een andere naam</translation>
        </message>
        <message>
            <source>A parameter must be a name, not '%1', at position %2</source>
            <translation>Een parameter moet een naam zijn, niet '%1', op positie %2</translation>
        </message>
        <message>
            <source>The parameter %1 is given twice, at position %2</source>
            <translation>De parameter %1 staat er twee keer, op positie %2</translation>
        </message>
        <message>
            <source>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</source>
            <translation>De naam %1 is gereserveerd voor de argumenten van een aanroep (ARG gevolgd door cijfers), op positie %2</translation>
        </message>
        <message>
            <source>The parameter %1 is not used in the body of the function, at position %2</source>
            <translation>De parameter %1 wordt niet gebruikt in de expressie van de functie, op positie %2</translation>
        </message>
        <message>
            <source>The function %1 has no body after '='</source>
            <translation>De functie %1 heeft geen expressie na '='</translation>
        </message>
        <message>
            <source>The body of the function %1 is not well formed: %2</source>
            <translation>De expressie van de functie %1 is niet goed gevormd: %2</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</source>
            <translation>Het bestand %1 is geen toestandsbestand dat geladen kan worden; het is gelaten zoals het was en er is niets in opgeslagen.</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</source>
            <translation>Het bestand %1 is geen toestandsbestand dat geladen kan worden. Het wordt naar %2 gekopieerd voordat er iets op zijn plaats wordt opgeslagen.</translation>
        </message>
        <message>
            <source>%1 The file %2 is copied to %3 before anything is saved in its place.</source>
            <translation>%1 Het bestand %2 wordt naar %3 gekopieerd voordat er iets op zijn plaats wordt opgeslagen.</translation>
        </message>
        <message>
            <source>The file %1 is a link that another user owns or could have made; it was neither read nor written.</source>
            <translation>Het bestand %1 is een koppeling die van een andere gebruiker is of door een andere gebruiker gemaakt kan zijn; het is niet gelezen en niet geschreven.</translation>
        </message>
        <message>
            <source>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</source>
            <translation>De functie %1 in %2 is langer dan de 32.767 tekens die de invoerregel kan bevatten en is weggelaten.</translation>
        </message>
        <message>
            <source>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</source>
            <translation>Variabelen en functies die de vorige keer niet opgeslagen konden worden, zijn uit %1 gehaald; ze worden bij de volgende keer opslaan bewaard.</translation>
        </message>
    </context>
    <context>
        <name>calcHistoryDialog</name>
        <message>
            <source>Calculations history</source>
            <translation>Geschiedenis van berekeningen</translation>
        </message>
        <message>
            <source>Current expression</source>
            <translation>Huidige expressie</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Clear history</source>
            <translation>Geschiedenis wissen</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Gebruiken</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the history?
This can't be undone!</source>
            <translation>Weet u zeker dat u de geschiedenis wilt wissen?
Dit kan niet ongedaan worden gemaakt!</translation>
        </message>
        <message>
            <source>Previous calculations</source>
            <translation>Eerdere berekeningen</translation>
        </message>
    </context>
    <context>
        <name>calculationFlow</name>
        <message>
            <source>The expression is too long: the input line holds at most %1 characters</source>
            <translation>De expressie is te lang: de invoerregel bevat hoogstens %1 tekens</translation>
        </message>
    </context>
    <context>
        <name>dialogAbout</name>
        <message>
            <source>About Tarnivox</source>
            <translation>Over Tarnivox</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Maker:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	Brennick&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Versie:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Contact:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox is een eenvoudige rekenmachine voor snelle berekeningen.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Als u fouten vindt of suggesties hebt, neem dan contact met mij op. Alle feedback wordt gewaardeerd!&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Dit programma is gemaakt met Qt. Klik op de knop &amp;quot;&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;Over Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;&amp;quot; voor meer informatie over Qt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Over Qt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Your settings are kept in %1 and %2</source>
            <translation>Uw instellingen staan in %1 en %2</translation>
        </message>
        <message>
            <source>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
            <translation>Tarnivox is vrije software: u mag het delen en wijzigen onder de voorwaarden van de GNU General Public License, versie 3 of (naar uw keuze) een latere versie.</translation>
        </message>
    </context>
    <context>
        <name>funcWidget</name>
        <message>
            <source>The name of the function</source>
            <translation>De naam van de functie</translation>
        </message>
        <message>
            <source>What the function does</source>
            <translation>Wat de functie doet</translation>
        </message>
        <message>
            <source>Name of function %1</source>
            <translation>Naam van functie %1</translation>
        </message>
        <message>
            <source>Expression of %1</source>
            <translation>Expressie van %1</translation>
        </message>
    </context>
    <context>
        <name>funcsWidget</name>
        <message>
            <source>Add function</source>
            <translation>Functie toevoegen</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Tarnivox is already running with the files in %1. Close it before starting it again.</source>
            <translation>Tarnivox draait al met de bestanden in %1. Sluit het voordat u het opnieuw start.</translation>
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
            <translation>oct</translation>
        </message>
        <message>
            <source>dec</source>
            <translation>dec</translation>
        </message>
        <message>
            <source>hex</source>
            <translation>hex</translation>
        </message>
        <message>
            <source>sci</source>
            <translation>wet</translation>
        </message>
        <message>
            <source>time</source>
            <translation>tijd</translation>
        </message>
        <message>
            <source>Output type: %1 (click to choose)</source>
            <translation>Uitvoertype: %1 (klik om te kiezen)</translation>
        </message>
        <message>
            <source>Output type: %1</source>
            <translation>Uitvoertype: %1</translation>
        </message>
        <message>
            <source>deg</source>
            <translation>gr</translation>
        </message>
        <message>
            <source>rad</source>
            <translation>rad</translation>
        </message>
        <message>
            <source>Angles in degrees (click for radians)</source>
            <translation>Hoeken in graden (klik voor radialen)</translation>
        </message>
        <message>
            <source>Angles in radians (click for degrees)</source>
            <translation>Hoeken in radialen (klik voor graden)</translation>
        </message>
        <message>
            <source>Angles in degrees</source>
            <translation>Hoeken in graden</translation>
        </message>
        <message>
            <source>Angles in radians</source>
            <translation>Hoeken in radialen</translation>
        </message>
    </context>
    <context>
        <name>resultsList</name>
        <message>
            <source>Results</source>
            <translation>Uitkomsten</translation>
        </message>
        <message>
            <source>Use the &amp;result</source>
            <translation>&amp;Uitkomst gebruiken</translation>
        </message>
        <message>
            <source>Use the &amp;expression</source>
            <translation>&amp;Expressie gebruiken</translation>
        </message>
        <message>
            <source>&amp;Copy the result</source>
            <translation>Uitkomst &amp;kopiëren</translation>
        </message>
        <message>
            <source>Copy the e&amp;xpression</source>
            <translation>Expressie k&amp;opiëren</translation>
        </message>
        <message>
            <source>C&amp;lear the list</source>
            <translation>&amp;Lijst wissen</translation>
        </message>
    </context>
    <context>
        <name>varWidget</name>
        <message>
            <source>Name of the variable</source>
            <translation>Naam van de variabele</translation>
        </message>
        <message>
            <source>Value of the variable</source>
            <translation>Waarde van de variabele</translation>
        </message>
        <message>
            <source>Name of variable %1</source>
            <translation>Naam van variabele %1</translation>
        </message>
        <message>
            <source>Value of %1</source>
            <translation>Waarde van %1</translation>
        </message>
    </context>
    <context>
        <name>varsFuncsDialog</name>
        <message>
            <source>Variables &amp; Functions</source>
            <translation>Variabelen en functies</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variabelen</translation>
        </message>
        <message>
            <source>Show all variables</source>
            <translation>Alle variabelen tonen</translation>
        </message>
        <message>
            <source>&amp;Functions</source>
            <translation>&amp;Functies</translation>
        </message>
        <message>
            <source>Show all functions</source>
            <translation>Alle functies tonen</translation>
        </message>
        <message>
            <source>&amp;Delete variables or functions</source>
            <translation>Variabelen of functies ver&amp;wijderen</translation>
        </message>
        <message>
            <source>Variables:</source>
            <translation>Variabelen:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Functions:</source>
            <translation>Functies:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Delete selected variable(s)</source>
            <translation>Geselecteerde variabele(n) verwijderen</translation>
        </message>
        <message>
            <source>Delete selected function(s)</source>
            <translation>Geselecteerde functie(s) verwijderen</translation>
        </message>
        <message>
            <source>Delete selected variables</source>
            <translation>Geselecteerde variabelen verwijderen</translation>
        </message>
        <message>
            <source>Delete selected functions</source>
            <translation>Geselecteerde functies verwijderen</translation>
        </message>
        <message>
            <source>Variables to delete</source>
            <translation>Te verwijderen variabelen</translation>
        </message>
        <message>
            <source>Functions to delete</source>
            <translation>Te verwijderen functies</translation>
        </message>
        <message>
            <source>Variables and functions</source>
            <translation>Variabelen en functies</translation>
        </message>
        <message>
            <source>Shows only the names that contain this text</source>
            <translation>Toont alleen de namen die deze tekst bevatten</translation>
        </message>
        <message>
            <source>Filter by name</source>
            <translation>Filteren op naam</translation>
        </message>
    </context>
    <context>
        <name>varsWidget</name>
        <message>
            <source>Add variable</source>
            <translation>Variabele toevoegen</translation>
        </message>
    </context>
    <context>
        <name>windowSettings</name>
        <message>
            <source>The settings and history could not be saved in %1.</source>
            <translation>De instellingen en de geschiedenis konden niet worden opgeslagen in %1.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read completely; the settings not read from it have their defaults.</source>
            <translation>Het instellingenbestand %1 kon niet helemaal worden gelezen; de instellingen die er niet uit gelezen zijn, hebben hun standaardwaarde.</translation>
        </message>
        <message>
            <source>History entries longer than 32,767 characters were left out.</source>
            <translation>Regels in de geschiedenis die langer zijn dan 32.767 tekens, zijn weggelaten.</translation>
        </message>
    </context>
    <context>
        <name>builtinGuide</name>
        <message>
            <source>absolute value</source>
            <translation>absolute waarde</translation>
        </message>
        <message>
            <source>smallest whole number not below x</source>
            <translation>kleinste gehele getal dat niet kleiner is dan x</translation>
        </message>
        <message>
            <source>largest whole number not above x</source>
            <translation>grootste gehele getal dat niet groter is dan x</translation>
        </message>
        <message>
            <source>nearest whole number; halves go up</source>
            <translation>dichtstbijzijnde gehele getal; een half rondt naar boven af</translation>
        </message>
        <message>
            <source>e to the power x</source>
            <translation>e tot de macht x</translation>
        </message>
        <message>
            <source>natural logarithm</source>
            <translation>natuurlijke logaritme</translation>
        </message>
        <message>
            <source>logarithm with base 10</source>
            <translation>logaritme met grondtal 10</translation>
        </message>
        <message>
            <source>natural logarithm, the same as log</source>
            <translation>natuurlijke logaritme, hetzelfde als log</translation>
        </message>
        <message>
            <source>logarithm with base 2</source>
            <translation>logaritme met grondtal 2</translation>
        </message>
        <message>
            <source>square root; of a negative number it is nan</source>
            <translation>vierkantswortel; van een negatief getal is het nan</translation>
        </message>
        <message>
            <source>cube root, also of negative numbers</source>
            <translation>derdemachtswortel, ook van negatieve getallen</translation>
        </message>
        <message>
            <source>the whole part, the fraction dropped</source>
            <translation>het gehele deel, zonder de breuk</translation>
        </message>
        <message>
            <source>the fraction: x − trunc(x), with the sign of x</source>
            <translation>de breuk: x − trunc(x), met het teken van x</translation>
        </message>
        <message>
            <source>-1, 0 or 1 for a negative number, zero or a positive number</source>
            <translation>-1, 0 of 1 voor een negatief getal, nul of een positief getal</translation>
        </message>
        <message>
            <source>sine of an angle in the chosen angle unit</source>
            <translation>sinus van een hoek in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>cosine of an angle in the chosen angle unit</source>
            <translation>cosinus van een hoek in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>tangent of an angle in the chosen angle unit</source>
            <translation>tangens van een hoek in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>inverse sine, giving an angle in the chosen unit</source>
            <translation>boogsinus, met een hoek in de gekozen eenheid als uitkomst</translation>
        </message>
        <message>
            <source>inverse cosine, giving an angle in the chosen unit</source>
            <translation>boogcosinus, met een hoek in de gekozen eenheid als uitkomst</translation>
        </message>
        <message>
            <source>inverse tangent, giving an angle in the chosen unit</source>
            <translation>boogtangens, met een hoek in de gekozen eenheid als uitkomst</translation>
        </message>
        <message>
            <source>the angle of the point (x, y), in the chosen unit</source>
            <translation>de hoek van het punt (x, y), in de gekozen eenheid</translation>
        </message>
        <message>
            <source>hyperbolic sine; x is read in the chosen angle unit</source>
            <translation>hyperbolische sinus; x wordt in de gekozen hoekeenheid gelezen</translation>
        </message>
        <message>
            <source>hyperbolic cosine; x is read in the chosen angle unit</source>
            <translation>hyperbolische cosinus; x wordt in de gekozen hoekeenheid gelezen</translation>
        </message>
        <message>
            <source>hyperbolic tangent; x is read in the chosen angle unit</source>
            <translation>hyperbolische tangens; x wordt in de gekozen hoekeenheid gelezen</translation>
        </message>
        <message>
            <source>inverse hyperbolic sine, given in the chosen angle unit</source>
            <translation>inverse hyperbolische sinus, in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>inverse hyperbolic cosine, given in the chosen angle unit</source>
            <translation>inverse hyperbolische cosinus, in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>inverse hyperbolic tangent, given in the chosen angle unit</source>
            <translation>inverse hyperbolische tangens, in de gekozen hoekeenheid</translation>
        </message>
        <message>
            <source>the length of the hypotenuse, the square root of x² + y²</source>
            <translation>de lengte van de schuine zijde, de wortel uit x² + y²</translation>
        </message>
        <message>
            <source>the number of ways to choose k of n</source>
            <translation>het aantal manieren om k uit n te kiezen</translation>
        </message>
        <message>
            <source>the number of ordered choices of k of n</source>
            <translation>het aantal geordende keuzes van k uit n</translation>
        </message>
        <message>
            <source>greatest common divisor of two or more whole numbers</source>
            <translation>grootste gemene deler van twee of meer gehele getallen</translation>
        </message>
        <message>
            <source>least common multiple of two or more whole numbers</source>
            <translation>kleinste gemene veelvoud van twee of meer gehele getallen</translation>
        </message>
        <message>
            <source>the smallest of one or more numbers</source>
            <translation>het kleinste van een of meer getallen</translation>
        </message>
        <message>
            <source>the largest of one or more numbers</source>
            <translation>het grootste van een of meer getallen</translation>
        </message>
        <message>
            <source>the sum of one or more numbers</source>
            <translation>de som van een of meer getallen</translation>
        </message>
        <message>
            <source>the average of one or more numbers</source>
            <translation>het gemiddelde van een of meer getallen</translation>
        </message>
        <message>
            <source>radians converted to degrees</source>
            <translation>radialen omgerekend naar graden</translation>
        </message>
        <message>
            <source>degrees converted to radians</source>
            <translation>graden omgerekend naar radialen</translation>
        </message>
        <message>
            <source>factorial x·(x-1)·(x-2)·…</source>
            <translation>faculteit x·(x-1)·(x-2)·…</translation>
        </message>
        <message>
            <source>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</source>
            <translation>een willekeurig getal: rand() van 0 tot 1, rand(n) van 0 tot n, rand(a,b) van a tot b</translation>
        </message>
        <message>
            <source>a when c is not 0, otherwise b (or 0 without b)</source>
            <translation>a als c niet 0 is, anders b (of 0 zonder b)</translation>
        </message>
        <message>
            <source>constant pi</source>
            <translation>constante pi</translation>
        </message>
        <message>
            <source>constant e, the base of the natural logarithm</source>
            <translation>constante e, het grondtal van de natuurlijke logaritme</translation>
        </message>
        <message>
            <source>constant phi, the golden ratio</source>
            <translation>constante phi, de gulden snede</translation>
        </message>
    </context>
    <context>
        <name>nameCompletion</name>
        <message>
            <source>Names that complete the word</source>
            <translation>Namen die het woord aanvullen</translation>
        </message>
    </context>
</TS>
