<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>Tarnivox</source>
            <translation>Tarnivox</translation>
        </message>
        <message>
            <source>Ok</source>
            <comment>calculate expression</comment>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Expression to calculate</source>
            <translation>Expression to calculate</translation>
        </message>
        <message>
            <source>Calculate expression</source>
            <translation>Calculate expression</translation>
        </message>
        <message>
            <source>Show variables and functions</source>
            <translation>Show variables and functions</translation>
        </message>
        <message>
            <source>Error message</source>
            <translation>Error message</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>menu</comment>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Calculations</source>
            <translation>&amp;Calculations</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Settings</translation>
        </message>
        <message>
            <source>&amp;Lanuage</source>
            <translation>&amp;Language</translation>
        </message>
        <message>
            <source>&amp;Output type</source>
            <translation>&amp;Output type</translation>
        </message>
        <message>
            <source>&amp;Degrees or radians</source>
            <translation>&amp;Degrees or radians</translation>
        </message>
        <message>
            <source>Show result while &amp;typing</source>
            <translation>Show result while &amp;typing</translation>
        </message>
        <message>
            <source>&amp;Group digits</source>
            <translation>&amp;Group digits</translation>
        </message>
        <message>
            <source>Decimal &amp;mark</source>
            <translation>Decimal &amp;mark</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatic</translation>
        </message>
        <message>
            <source>A comma when the window's language writes one, a point otherwise</source>
            <translation>A comma when the window's language writes one, a point otherwise</translation>
        </message>
        <message>
            <source>&amp;Point</source>
            <translation>&amp;Point</translation>
        </message>
        <message>
            <source>&amp;Comma</source>
            <translation>&amp;Comma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Exit</translation>
        </message>
        <message>
            <source>&amp;Recalculate</source>
            <translation>&amp;Recalculate</translation>
        </message>
        <message>
            <source>&amp;Previous calculation</source>
            <translation>&amp;Previous calculation</translation>
        </message>
        <message>
            <source>&amp;Next calculation</source>
            <translation>&amp;Next calculation</translation>
        </message>
        <message>
            <source>&amp;Show history</source>
            <translation>&amp;Show history</translation>
        </message>
        <message>
            <source>&amp;Variables and functions</source>
            <translation>&amp;Variables and functions</translation>
        </message>
        <message>
            <source>&amp;Autocheck for updates</source>
            <translation>&amp;Automatically check for updates</translation>
        </message>
        <message>
            <source>Check for searching automatically for new updates at the startup</source>
            <translation>Check automatically for a new version at start-up</translation>
        </message>
        <message>
            <source>&amp;Auto detect</source>
            <translation>&amp;Auto-detect</translation>
        </message>
        <message>
            <source>Ctrl+Shift+A</source>
            <translation>Ctrl+Shift+A</translation>
        </message>
        <message>
            <source>&amp;Time</source>
            <translation>&amp;Time</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>&amp;Scientific</source>
            <translation>&amp;Scientific</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Ctrl+Shift+S</translation>
        </message>
        <message>
            <source>&amp;Binary</source>
            <translation>&amp;Binary</translation>
        </message>
        <message>
            <source>Ctrl+Shift+B</source>
            <translation>Ctrl+Shift+B</translation>
        </message>
        <message>
            <source>&amp;Octal</source>
            <translation>&amp;Octal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Decimal</source>
            <translation>&amp;Decimal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>&amp;Hexadecimal</source>
            <translation>&amp;Hexadecimal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+H</source>
            <translation>Ctrl+Shift+H</translation>
        </message>
        <message>
            <source>&amp;Radians</source>
            <translation>&amp;Radians</translation>
        </message>
        <message>
            <source>&amp;Degrees</source>
            <translation>&amp;Degrees</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>&amp;About...</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>New version available</source>
            <translation>New version available</translation>
        </message>
        <message>
            <source>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</source>
            <translation>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</translation>
        </message>
        <message>
            <source>Update HTTP Error</source>
            <translation>Update HTTP error</translation>
        </message>
        <message>
            <source>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version under Help &gt; About...</translation>
        </message>
        <message>
            <source>Update unknown error</source>
            <translation>Unknown update error</translation>
        </message>
        <message>
            <source>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version under Help &gt; About...</translation>
        </message>
        <message>
            <source>The help page %1 could not be opened.</source>
            <translation>The help page %1 could not be opened.</translation>
        </message>
        <message>
            <source>Download page</source>
            <translation>Download page</translation>
        </message>
        <message>
            <source>No web browser could be opened. The download page is:
%1</source>
            <translation>No web browser could be opened. The download page is:
%1</translation>
        </message>
        <message>
            <source>Show results &amp;list</source>
            <translation>Show results &amp;list</translation>
        </message>
        <message>
            <source>&amp;Copy last result</source>
            <translation>&amp;Copy last result</translation>
        </message>
        <message>
            <source>S&amp;witch degrees/radians</source>
            <translation>S&amp;witch degrees/radians</translation>
        </message>
    </context>
    <context>
        <name>QTCalc</name>
        <message>
            <source>Unknown token: '%1', at position %2</source>
            <translation>Unknown token: '%1', at position %2</translation>
        </message>
        <message>
            <source>Unexpected token: '%1', at position %2</source>
            <translation>Unexpected token: '%1', at position %2</translation>
        </message>
        <message>
            <source>Malformed number: '%1', at position %2</source>
            <translation>Malformed number: '%1', at position %2</translation>
        </message>
        <message>
            <source>Nothing between the brackets</source>
            <translation>Nothing between the brackets</translation>
        </message>
        <message>
            <source>Unexpected token: '%1'</source>
            <translation>Unexpected token: '%1'</translation>
        </message>
        <message>
            <source>You didn't close all brackets, %1 brackets still need to be closed!</source>
            <translation>Not all brackets are closed: %1 still open!</translation>
        </message>
        <message>
            <source>Invalid expression: '%1', in function %2</source>
            <translation>Invalid expression: '%1', in function %2</translation>
        </message>
        <message>
            <source>The second operand of a root must be an integer</source>
            <translation>The second operand of a root must be an integer</translation>
        </message>
        <message>
            <source>The exponent of a power must be a whole number; for roots use ~</source>
            <translation>The exponent of a power must be a whole number; for roots use ~</translation>
        </message>
        <message>
            <source>Can't take root of %1</source>
            <translation>Can't take the root of %1</translation>
        </message>
        <message>
            <source>Can't divide by 0!</source>
            <translation>Can't divide by 0!</translation>
        </message>
        <message>
            <source>Can't modulo by 0!</source>
            <translation>Can't take a remainder of division by 0!</translation>
        </message>
        <message>
            <source>To less arguments: %1 given, %2 expected in function %3</source>
            <translation>Too few arguments: %1 given, %2 expected in function %3</translation>
        </message>
        <message>
            <source>To many arguments: %1 given, %2 expected in function %3</source>
            <translation>Too many arguments: %1 given, %2 expected in function %3</translation>
        </message>
        <message>
            <source>Invalid argument: %1, given to function %2</source>
            <translation>Invalid argument: %1, given to function %2</translation>
        </message>
        <message>
            <source>Can't calculate an empty expression!</source>
            <translation>Can't calculate an empty expression!</translation>
        </message>
        <message>
            <source>A function may function may not (indirectly) call itself, %1 does</source>
            <translation>A function may not (indirectly) call itself, %1 does</translation>
        </message>
        <message>
            <source>Unknown variable: %1</source>
            <translation>Unknown variable: %1</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Unknown function: %1</translation>
        </message>
        <message>
            <source>An unknown error has occurred!</source>
            <translation>An unknown error has occurred!</translation>
        </message>
        <message>
            <source>Not enough memory to calculate this expression!</source>
            <translation>Not enough memory to calculate this expression!</translation>
        </message>
        <message>
            <source>Value too big to convert to binary</source>
            <translation>Value too big to convert to binary</translation>
        </message>
        <message>
            <source>Value too big to convert to octal</source>
            <translation>Value too big to convert to octal</translation>
        </message>
        <message>
            <source>Value too big to convert to hexadecimal</source>
            <translation>Value too big to convert to hexadecimal</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to save the settings!</source>
            <translation>An unexpected error occurred while trying to save the settings!</translation>
        </message>
        <message>
            <source>Couldn't load the settings, the file seems to be corrupted!</source>
            <translation>Couldn't load the settings, the file seems to be corrupted!</translation>
        </message>
        <message>
            <source>An unexpected occurred error while loading the settings!</source>
            <translation>An unexpected error occurred while loading the settings!</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to load the settings!</source>
            <translation>An unexpected error occurred while trying to load the settings!</translation>
        </message>
        <message>
            <source>The file %1 is in use by another program; nothing was saved in it.</source>
            <translation>The file %1 is in use by another program; nothing was saved in it.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist; the variables and functions were not saved.</source>
            <translation>The folder %1 does not exist; the variables and functions were not saved.</translation>
        </message>
            <message>
            <source>Not a valid function name: '%1', at position %2</source>
            <translation>Not a valid function name: '%1', at position %2</translation>
        </message>
        <message>
            <source>%1 is a built-in function; give your own function another name</source>
            <translation>%1 is a built-in function; give your own function another name</translation>
        </message>
        <message>
            <source>A parameter must be a name, not '%1', at position %2</source>
            <translation>A parameter must be a name, not '%1', at position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is given twice, at position %2</source>
            <translation>The parameter %1 is given twice, at position %2</translation>
        </message>
        <message>
            <source>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</source>
            <translation>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is not used in the body of the function, at position %2</source>
            <translation>The parameter %1 is not used in the body of the function, at position %2</translation>
        </message>
        <message>
            <source>The function %1 has no body after '='</source>
            <translation>The function %1 has no body after '='</translation>
        </message>
        <message>
            <source>The body of the function %1 is not well formed: %2</source>
            <translation>The body of the function %1 is not well formed: %2</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</source>
            <translation>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</source>
            <translation>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</translation>
        </message>
        <message>
            <source>%1 The file %2 is copied to %3 before anything is saved in its place.</source>
            <translation>%1 The file %2 is copied to %3 before anything is saved in its place.</translation>
        </message>
        <message>
            <source>The file %1 is a link that another user owns or could have made; it was neither read nor written.</source>
            <translation>The file %1 is a link that another user owns or could have made; it was neither read nor written.</translation>
        </message>
        <message>
            <source>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</source>
            <translation>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</translation>
        </message>
        <message>
            <source>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</source>
            <translation>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</translation>
        </message>
    </context>
    <context>
        <name>calcHistoryDialog</name>
        <message>
            <source>Calculations history</source>
            <translation>Calculation history</translation>
        </message>
        <message>
            <source>Current expression</source>
            <translation>Current expression</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Clear history</source>
            <translation>Clear history</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Use</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the history?
This can't be undone!</source>
            <translation>Are you sure you want to clear the history?
This can't be undone!</translation>
        </message>
        <message>
            <source>Previous calculations</source>
            <translation>Previous calculations</translation>
        </message>
    </context>
    <context>
        <name>calculationFlow</name>
        <message>
            <source>The expression is too long: the input line holds at most %1 characters</source>
            <translation>The expression is too long: the input line holds at most %1 characters</translation>
        </message>
    </context>
    <context>
        <name>dialogAbout</name>
        <message>
            <source>About Tarnivox</source>
            <translation>About Tarnivox</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Creator:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	Brennick&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Version:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Contact:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox is a simple calculator made for quick calculations.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;If you find any bugs or have any suggestions, please contact me. All feedback is appreciated!&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;This application is built with Qt; click the &amp;quot;&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;About Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;&amp;quot; button for more information about Qt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>About Qt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Your settings are kept in %1 and %2</source>
            <translation>Your settings are kept in %1 and %2</translation>
        </message>
        <message>
            <source>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
            <translation>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</translation>
        </message>
    </context>
    <context>
        <name>funcWidget</name>
        <message>
            <source>The name of the function</source>
            <translation>The name of the function</translation>
        </message>
        <message>
            <source>What the function does</source>
            <translation>What the function does</translation>
        </message>
        <message>
            <source>Name of function %1</source>
            <translation>Name of function %1</translation>
        </message>
        <message>
            <source>Expression of %1</source>
            <translation>Expression of %1</translation>
        </message>
    </context>
    <context>
        <name>funcsWidget</name>
        <message>
            <source>Add function</source>
            <translation>Add function</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Tarnivox is already running with the files in %1. Close it before starting it again.</source>
            <translation>Tarnivox is already running with the files in %1. Close it before starting it again.</translation>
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
            <translation>sci</translation>
        </message>
        <message>
            <source>time</source>
            <translation>time</translation>
        </message>
        <message>
            <source>Output type: %1 (click to choose)</source>
            <translation>Output type: %1 (click to choose)</translation>
        </message>
        <message>
            <source>Output type: %1</source>
            <translation>Output type: %1</translation>
        </message>
        <message>
            <source>deg</source>
            <translation>deg</translation>
        </message>
        <message>
            <source>rad</source>
            <translation>rad</translation>
        </message>
        <message>
            <source>Angles in degrees (click for radians)</source>
            <translation>Angles in degrees (click for radians)</translation>
        </message>
        <message>
            <source>Angles in radians (click for degrees)</source>
            <translation>Angles in radians (click for degrees)</translation>
        </message>
        <message>
            <source>Angles in degrees</source>
            <translation>Angles in degrees</translation>
        </message>
        <message>
            <source>Angles in radians</source>
            <translation>Angles in radians</translation>
        </message>
    </context>
    <context>
        <name>resultsList</name>
        <message>
            <source>Results</source>
            <translation>Results</translation>
        </message>
        <message>
            <source>Use the &amp;result</source>
            <translation>Use the &amp;result</translation>
        </message>
        <message>
            <source>Use the &amp;expression</source>
            <translation>Use the &amp;expression</translation>
        </message>
        <message>
            <source>&amp;Copy the result</source>
            <translation>&amp;Copy the result</translation>
        </message>
        <message>
            <source>Copy the e&amp;xpression</source>
            <translation>Copy the e&amp;xpression</translation>
        </message>
        <message>
            <source>C&amp;lear the list</source>
            <translation>C&amp;lear the list</translation>
        </message>
    </context>
    <context>
        <name>varWidget</name>
        <message>
            <source>Name of the variable</source>
            <translation>Name of the variable</translation>
        </message>
        <message>
            <source>Value of the variable</source>
            <translation>Value of the variable</translation>
        </message>
        <message>
            <source>Name of variable %1</source>
            <translation>Name of variable %1</translation>
        </message>
        <message>
            <source>Value of %1</source>
            <translation>Value of %1</translation>
        </message>
    </context>
    <context>
        <name>varsFuncsDialog</name>
        <message>
            <source>Variables &amp; Functions</source>
            <translation>Variables &amp; Functions</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variables</translation>
        </message>
        <message>
            <source>Show all variables</source>
            <translation>Show all variables</translation>
        </message>
        <message>
            <source>&amp;Functions</source>
            <translation>&amp;Functions</translation>
        </message>
        <message>
            <source>Show all functions</source>
            <translation>Show all functions</translation>
        </message>
        <message>
            <source>&amp;Delete variables or functions</source>
            <translation>&amp;Delete variables or functions</translation>
        </message>
        <message>
            <source>Variables:</source>
            <translation>Variables:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Functions:</source>
            <translation>Functions:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Delete selected variable(s)</source>
            <translation>Delete the selected variables</translation>
        </message>
        <message>
            <source>Delete selected function(s)</source>
            <translation>Delete the selected functions</translation>
        </message>
        <message>
            <source>Delete selected variables</source>
            <translation>Delete selected variables</translation>
        </message>
        <message>
            <source>Delete selected functions</source>
            <translation>Delete selected functions</translation>
        </message>
        <message>
            <source>Variables to delete</source>
            <translation>Variables to delete</translation>
        </message>
        <message>
            <source>Functions to delete</source>
            <translation>Functions to delete</translation>
        </message>
        <message>
            <source>Variables and functions</source>
            <translation>Variables and functions</translation>
        </message>
        <message>
            <source>Shows only the names that contain this text</source>
            <translation>Shows only the names that contain this text</translation>
        </message>
        <message>
            <source>Filter by name</source>
            <translation>Filter by name</translation>
        </message>
    </context>
    <context>
        <name>varsWidget</name>
        <message>
            <source>Add variable</source>
            <translation>Add variable</translation>
        </message>
    </context>
    <context>
        <name>windowSettings</name>
        <message>
            <source>The settings and history could not be saved in %1.</source>
            <translation>The settings and history could not be saved in %1.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read completely; the settings not read from it have their defaults.</source>
            <translation>The settings file %1 could not be read completely; the settings not read from it have their defaults.</translation>
        </message>
        <message>
            <source>History entries longer than 32,767 characters were left out.</source>
            <translation>History entries longer than 32,767 characters were left out.</translation>
        </message>
    </context>
    <context>
        <name>builtinGuide</name>
        <message>
            <source>absolute value</source>
            <translation>absolute value</translation>
        </message>
        <message>
            <source>smallest whole number not below x</source>
            <translation>smallest whole number not below x</translation>
        </message>
        <message>
            <source>largest whole number not above x</source>
            <translation>largest whole number not above x</translation>
        </message>
        <message>
            <source>nearest whole number; halves go up</source>
            <translation>nearest whole number; halves go up</translation>
        </message>
        <message>
            <source>e to the power x</source>
            <translation>e to the power x</translation>
        </message>
        <message>
            <source>natural logarithm</source>
            <translation>natural logarithm</translation>
        </message>
        <message>
            <source>logarithm with base 10</source>
            <translation>logarithm with base 10</translation>
        </message>
        <message>
            <source>natural logarithm, the same as log</source>
            <translation>natural logarithm, the same as log</translation>
        </message>
        <message>
            <source>logarithm with base 2</source>
            <translation>logarithm with base 2</translation>
        </message>
        <message>
            <source>square root; of a negative number it is nan</source>
            <translation>square root; of a negative number it is nan</translation>
        </message>
        <message>
            <source>cube root, also of negative numbers</source>
            <translation>cube root, also of negative numbers</translation>
        </message>
        <message>
            <source>the whole part, the fraction dropped</source>
            <translation>the whole part, the fraction dropped</translation>
        </message>
        <message>
            <source>the fraction: x − trunc(x), with the sign of x</source>
            <translation>the fraction: x − trunc(x), with the sign of x</translation>
        </message>
        <message>
            <source>-1, 0 or 1 for a negative number, zero or a positive number</source>
            <translation>-1, 0 or 1 for a negative number, zero or a positive number</translation>
        </message>
        <message>
            <source>sine of an angle in the chosen angle unit</source>
            <translation>sine of an angle in the chosen angle unit</translation>
        </message>
        <message>
            <source>cosine of an angle in the chosen angle unit</source>
            <translation>cosine of an angle in the chosen angle unit</translation>
        </message>
        <message>
            <source>tangent of an angle in the chosen angle unit</source>
            <translation>tangent of an angle in the chosen angle unit</translation>
        </message>
        <message>
            <source>inverse sine, giving an angle in the chosen unit</source>
            <translation>inverse sine, giving an angle in the chosen unit</translation>
        </message>
        <message>
            <source>inverse cosine, giving an angle in the chosen unit</source>
            <translation>inverse cosine, giving an angle in the chosen unit</translation>
        </message>
        <message>
            <source>inverse tangent, giving an angle in the chosen unit</source>
            <translation>inverse tangent, giving an angle in the chosen unit</translation>
        </message>
        <message>
            <source>the angle of the point (x, y), in the chosen unit</source>
            <translation>the angle of the point (x, y), in the chosen unit</translation>
        </message>
        <message>
            <source>hyperbolic sine; x is read in the chosen angle unit</source>
            <translation>hyperbolic sine; x is read in the chosen angle unit</translation>
        </message>
        <message>
            <source>hyperbolic cosine; x is read in the chosen angle unit</source>
            <translation>hyperbolic cosine; x is read in the chosen angle unit</translation>
        </message>
        <message>
            <source>hyperbolic tangent; x is read in the chosen angle unit</source>
            <translation>hyperbolic tangent; x is read in the chosen angle unit</translation>
        </message>
        <message>
            <source>inverse hyperbolic sine, given in the chosen angle unit</source>
            <translation>inverse hyperbolic sine, given in the chosen angle unit</translation>
        </message>
        <message>
            <source>inverse hyperbolic cosine, given in the chosen angle unit</source>
            <translation>inverse hyperbolic cosine, given in the chosen angle unit</translation>
        </message>
        <message>
            <source>inverse hyperbolic tangent, given in the chosen angle unit</source>
            <translation>inverse hyperbolic tangent, given in the chosen angle unit</translation>
        </message>
        <message>
            <source>the length of the hypotenuse, the square root of x² + y²</source>
            <translation>the length of the hypotenuse, the square root of x² + y²</translation>
        </message>
        <message>
            <source>the number of ways to choose k of n</source>
            <translation>the number of ways to choose k of n</translation>
        </message>
        <message>
            <source>the number of ordered choices of k of n</source>
            <translation>the number of ordered choices of k of n</translation>
        </message>
        <message>
            <source>greatest common divisor of two or more whole numbers</source>
            <translation>greatest common divisor of two or more whole numbers</translation>
        </message>
        <message>
            <source>least common multiple of two or more whole numbers</source>
            <translation>least common multiple of two or more whole numbers</translation>
        </message>
        <message>
            <source>the smallest of one or more numbers</source>
            <translation>the smallest of one or more numbers</translation>
        </message>
        <message>
            <source>the largest of one or more numbers</source>
            <translation>the largest of one or more numbers</translation>
        </message>
        <message>
            <source>the sum of one or more numbers</source>
            <translation>the sum of one or more numbers</translation>
        </message>
        <message>
            <source>the average of one or more numbers</source>
            <translation>the average of one or more numbers</translation>
        </message>
        <message>
            <source>radians converted to degrees</source>
            <translation>radians converted to degrees</translation>
        </message>
        <message>
            <source>degrees converted to radians</source>
            <translation>degrees converted to radians</translation>
        </message>
        <message>
            <source>factorial x·(x-1)·(x-2)·…</source>
            <translation>factorial x·(x-1)·(x-2)·…</translation>
        </message>
        <message>
            <source>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</source>
            <translation>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</translation>
        </message>
        <message>
            <source>a when c is not 0, otherwise b (or 0 without b)</source>
            <translation>a when c is not 0, otherwise b (or 0 without b)</translation>
        </message>
        <message>
            <source>constant pi</source>
            <translation>constant pi</translation>
        </message>
        <message>
            <source>constant e, the base of the natural logarithm</source>
            <translation>constant e, the base of the natural logarithm</translation>
        </message>
        <message>
            <source>constant phi, the golden ratio</source>
            <translation>constant phi, the golden ratio</translation>
        </message>
    </context>
    <context>
        <name>nameCompletion</name>
        <message>
            <source>Names that complete the word</source>
            <translation>Names that complete the word</translation>
        </message>
    </context>
</TS>
