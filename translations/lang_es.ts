<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
            <translation>Expresión que se va a calcular</translation>
        </message>
        <message>
            <source>Calculate expression</source>
            <translation>Calcular la expresión</translation>
        </message>
        <message>
            <source>Show variables and functions</source>
            <translation>Mostrar las variables y las funciones</translation>
        </message>
        <message>
            <source>Error message</source>
            <translation>Mensaje de error</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>menu</comment>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Calculations</source>
            <translation>&amp;Cálculos</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Preferencias</translation>
        </message>
        <message>
            <source>&amp;Lanuage</source>
            <translation>&amp;Idioma</translation>
        </message>
        <message>
            <source>&amp;Output type</source>
            <translation>&amp;Formato de salida</translation>
        </message>
        <message>
            <source>&amp;Degrees or radians</source>
            <translation>&amp;Grados o radianes</translation>
        </message>
        <message>
            <source>Show result while &amp;typing</source>
            <translation>Mostrar el resultado mientras se &amp;escribe</translation>
        </message>
        <message>
            <source>&amp;Group digits</source>
            <translation>Agrupar &amp;dígitos</translation>
        </message>
        <message>
            <source>Decimal &amp;mark</source>
            <translation>Separador deci&amp;mal</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automático</translation>
        </message>
        <message>
            <source>A comma when the window's language writes one, a point otherwise</source>
            <translation>Una coma si el idioma de la ventana la usa; si no, un punto</translation>
        </message>
        <message>
            <source>&amp;Point</source>
            <translation>&amp;Punto</translation>
        </message>
        <message>
            <source>&amp;Comma</source>
            <translation>&amp;Coma</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>A&amp;yuda</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Recalculate</source>
            <translation>&amp;Recalcular</translation>
        </message>
        <message>
            <source>&amp;Previous calculation</source>
            <translation>Cálculo &amp;anterior</translation>
        </message>
        <message>
            <source>&amp;Next calculation</source>
            <translation>Cálculo &amp;siguiente</translation>
        </message>
        <message>
            <source>&amp;Show history</source>
            <translation>Mostrar el &amp;historial</translation>
        </message>
        <message>
            <source>&amp;Variables and functions</source>
            <translation>&amp;Variables y funciones</translation>
        </message>
        <message>
            <source>&amp;Autocheck for updates</source>
            <translation>Buscar &amp;actualizaciones automáticamente</translation>
        </message>
        <message>
            <source>Check for searching automatically for new updates at the startup</source>
            <translation>Buscar automáticamente una nueva versión al iniciar</translation>
        </message>
        <message>
            <source>&amp;Auto detect</source>
            <translation>Detección &amp;automática</translation>
        </message>
        <message>
            <source>Ctrl+Shift+A</source>
            <translation>Ctrl+Shift+A</translation>
        </message>
        <message>
            <source>&amp;Time</source>
            <translation>&amp;Tiempo</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>&amp;Scientific</source>
            <translation>&amp;Científico</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Ctrl+Shift+S</translation>
        </message>
        <message>
            <source>&amp;Binary</source>
            <translation>&amp;Binario</translation>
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
            <translation>&amp;Radianes</translation>
        </message>
        <message>
            <source>&amp;Degrees</source>
            <translation>&amp;Grados</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>&amp;Acerca de…</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>New version available</source>
            <translation>Nueva versión disponible</translation>
        </message>
        <message>
            <source>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</source>
            <translation>Hay una nueva versión de Tarnivox disponible.
¿Quiere ir a la página de descarga para descargar e instalar la nueva versión?</translation>
        </message>
        <message>
            <source>Update HTTP Error</source>
            <translation>Error HTTP al buscar actualizaciones</translation>
        </message>
        <message>
            <source>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Tarnivox no ha podido obtener de Internet el número de la última versión.
Asegúrese de que tiene conexión a Internet y de que su cortafuegos no bloquea Tarnivox.
¿Quiere buscar una nueva versión manualmente?
Puede consultar su versión actual en Ayuda &gt; Acerca de…</translation>
        </message>
        <message>
            <source>Update unknown error</source>
            <translation>Error desconocido al buscar actualizaciones</translation>
        </message>
        <message>
            <source>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Se ha producido un error desconocido al buscar actualizaciones.
¿Quiere buscar una nueva versión manualmente?
Puede consultar su versión actual en Ayuda &gt; Acerca de…</translation>
        </message>
        <message>
            <source>The help page %1 could not be opened.</source>
            <translation>No se ha podido abrir la página de ayuda %1.</translation>
        </message>
        <message>
            <source>Download page</source>
            <translation>Página de descarga</translation>
        </message>
        <message>
            <source>No web browser could be opened. The download page is:
%1</source>
            <translation>No se ha podido abrir ningún navegador web. La página de descarga es:
%1</translation>
        </message>
        <message>
            <source>Show results &amp;list</source>
            <translation>Mostrar la &amp;lista de resultados</translation>
        </message>
        <message>
            <source>&amp;Copy last result</source>
            <translation>&amp;Copiar el último resultado</translation>
        </message>
        <message>
            <source>S&amp;witch degrees/radians</source>
            <translation>&amp;Alternar entre grados y radianes</translation>
        </message>
    </context>
    <context>
        <name>QTCalc</name>
        <message>
            <source>Unknown token: '%1', at position %2</source>
            <translation>Elemento desconocido: «%1», en la posición %2</translation>
        </message>
        <message>
            <source>Unexpected token: '%1', at position %2</source>
            <translation>Elemento inesperado: «%1», en la posición %2</translation>
        </message>
        <message>
            <source>Malformed number: '%1', at position %2</source>
            <translation>Número mal formado: «%1», en la posición %2</translation>
        </message>
        <message>
            <source>Nothing between the brackets</source>
            <translation>No hay nada entre los paréntesis</translation>
        </message>
        <message>
            <source>Unexpected token: '%1'</source>
            <translation>Elemento inesperado: «%1»</translation>
        </message>
        <message>
            <source>You didn't close all brackets, %1 brackets still need to be closed!</source>
            <translation>¡No se han cerrado todos los paréntesis (quedan abiertos: %1)!</translation>
        </message>
        <message>
            <source>Invalid expression: '%1', in function %2</source>
            <translation>Expresión no válida: «%1», en la función %2</translation>
        </message>
        <message>
            <source>The second operand of a root must be an integer</source>
            <translation>El segundo operando de una raíz debe ser un número entero</translation>
        </message>
        <message>
            <source>The exponent of a power must be a whole number; for roots use ~</source>
            <translation>El exponente de una potencia debe ser un número entero; para las raíces, use ~</translation>
        </message>
        <message>
            <source>Can't take root of %1</source>
            <translation>No se puede calcular la raíz de %1</translation>
        </message>
        <message>
            <source>Can't divide by 0!</source>
            <translation>¡No se puede dividir entre 0!</translation>
        </message>
        <message>
            <source>Can't modulo by 0!</source>
            <translation>¡No se puede calcular el resto de una división entre 0!</translation>
        </message>
        <message>
            <source>To less arguments: %1 given, %2 expected in function %3</source>
            <translation>Faltan argumentos en la función %3: hay %1 y se esperan %2</translation>
        </message>
        <message>
            <source>To many arguments: %1 given, %2 expected in function %3</source>
            <translation>Sobran argumentos en la función %3: hay %1 y se esperan %2</translation>
        </message>
        <message>
            <source>Invalid argument: %1, given to function %2</source>
            <translation>Argumento no válido: %1, pasado a la función %2</translation>
        </message>
        <message>
            <source>Can't calculate an empty expression!</source>
            <translation>¡No se puede calcular una expresión vacía!</translation>
        </message>
        <message>
            <source>A function may function may not (indirectly) call itself, %1 does</source>
            <translation>Una función no puede llamarse a sí misma, ni siquiera indirectamente, y %1 lo hace</translation>
        </message>
        <message>
            <source>Unknown variable: %1</source>
            <translation>Variable desconocida: %1</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Función desconocida: %1</translation>
        </message>
        <message>
            <source>An unknown error has occurred!</source>
            <translation>¡Se ha producido un error desconocido!</translation>
        </message>
        <message>
            <source>Not enough memory to calculate this expression!</source>
            <translation>¡No hay memoria suficiente para calcular esta expresión!</translation>
        </message>
        <message>
            <source>Value too big to convert to binary</source>
            <translation>Valor demasiado grande para convertirlo a binario</translation>
        </message>
        <message>
            <source>Value too big to convert to octal</source>
            <translation>Valor demasiado grande para convertirlo a octal</translation>
        </message>
        <message>
            <source>Value too big to convert to hexadecimal</source>
            <translation>Valor demasiado grande para convertirlo a hexadecimal</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to save the settings!</source>
            <translation>¡Se ha producido un error inesperado al intentar guardar las preferencias!</translation>
        </message>
        <message>
            <source>Couldn't load the settings, the file seems to be corrupted!</source>
            <translation>¡No se han podido cargar las preferencias; el archivo parece estar dañado!</translation>
        </message>
        <message>
            <source>An unexpected occurred error while loading the settings!</source>
            <translation>¡Se ha producido un error inesperado durante la carga de las preferencias!</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to load the settings!</source>
            <translation>¡Se ha producido un error inesperado al intentar cargar las preferencias!</translation>
        </message>
        <message>
            <source>The file %1 is in use by another program; nothing was saved in it.</source>
            <translation>Otro programa está usando el archivo %1; no se ha guardado nada en él.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist; the variables and functions were not saved.</source>
            <translation>La carpeta %1 no existe; no se han guardado las variables ni las funciones.</translation>
        </message>
            <message>
            <source>Not a valid function name: '%1', at position %2</source>
            <translation>Nombre de función no válido: «%1», en la posición %2</translation>
        </message>
        <message>
            <source>%1 is a built-in function; give your own function another name</source>
            <translation>%1 es una función integrada; dé otro nombre a su función</translation>
        </message>
        <message>
            <source>A parameter must be a name, not '%1', at position %2</source>
            <translation>Un parámetro debe ser un nombre, no «%1», en la posición %2</translation>
        </message>
        <message>
            <source>The parameter %1 is given twice, at position %2</source>
            <translation>El parámetro %1 aparece dos veces, en la posición %2</translation>
        </message>
        <message>
            <source>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</source>
            <translation>El nombre %1 está reservado para los argumentos de una llamada (ARG seguido de cifras), en la posición %2</translation>
        </message>
        <message>
            <source>The parameter %1 is not used in the body of the function, at position %2</source>
            <translation>El parámetro %1 no se usa en el cuerpo de la función, en la posición %2</translation>
        </message>
        <message>
            <source>The function %1 has no body after '='</source>
            <translation>La función %1 no tiene cuerpo después de «=»</translation>
        </message>
        <message>
            <source>The body of the function %1 is not well formed: %2</source>
            <translation>El cuerpo de la función %1 está mal formado: %2</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</source>
            <translation>El archivo %1 no es un archivo de estado que se pueda cargar; se ha dejado como estaba y no se ha guardado nada en él.</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</source>
            <translation>El archivo %1 no es un archivo de estado que se pueda cargar. Se copia en %2 antes de guardar nada en su lugar.</translation>
        </message>
        <message>
            <source>%1 The file %2 is copied to %3 before anything is saved in its place.</source>
            <translation>%1 El archivo %2 se copia en %3 antes de guardar nada en su lugar.</translation>
        </message>
        <message>
            <source>The file %1 is a link that another user owns or could have made; it was neither read nor written.</source>
            <translation>El archivo %1 es un enlace que pertenece a otro usuario o que otro usuario podría haber creado; no se ha leído ni escrito.</translation>
        </message>
        <message>
            <source>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</source>
            <translation>La función %1 de %2 supera los 32.767 caracteres que admite la línea de entrada y se ha omitido.</translation>
        </message>
        <message>
            <source>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</source>
            <translation>Se han recuperado de %1 las variables y las funciones que no se pudieron guardar la última vez; se guardarán la próxima vez que se guarde.</translation>
        </message>
    </context>
    <context>
        <name>calcHistoryDialog</name>
        <message>
            <source>Calculations history</source>
            <translation>Historial de cálculos</translation>
        </message>
        <message>
            <source>Current expression</source>
            <translation>Expresión actual</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Clear history</source>
            <translation>Vaciar el historial</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Usar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the history?
This can't be undone!</source>
            <translation>¿Está seguro de que quiere vaciar el historial?
¡Esta acción no se puede deshacer!</translation>
        </message>
        <message>
            <source>Previous calculations</source>
            <translation>Cálculos anteriores</translation>
        </message>
    </context>
    <context>
        <name>calculationFlow</name>
        <message>
            <source>The expression is too long: the input line holds at most %1 characters</source>
            <translation>La expresión es demasiado larga: la línea de entrada admite como máximo %1 caracteres</translation>
        </message>
    </context>
    <context>
        <name>dialogAbout</name>
        <message>
            <source>About Tarnivox</source>
            <translation>Acerca de Tarnivox</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Versión:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Contacto:&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox es una calculadora sencilla pensada para cálculos rápidos.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Si encuentra algún error o tiene alguna sugerencia, póngase en contacto conmigo. ¡Agradezco cualquier comentario!&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Esta aplicación está hecha con Qt; pulse el botón &amp;quot;&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;Acerca de Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;&amp;quot; para obtener más información sobre Qt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Acerca de Qt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Your settings are kept in %1 and %2</source>
            <translation>Sus preferencias se guardan en %1 y %2</translation>
        </message>
        <message>
            <source>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
            <translation>Tarnivox es software libre: puede compartirlo y modificarlo según los términos de la Licencia Pública General de GNU (GNU General Public License), versión 3 o (a su elección) cualquier versión posterior.</translation>
        </message>
    </context>
    <context>
        <name>funcWidget</name>
        <message>
            <source>The name of the function</source>
            <translation>El nombre de la función</translation>
        </message>
        <message>
            <source>What the function does</source>
            <translation>Lo que hace la función</translation>
        </message>
        <message>
            <source>Name of function %1</source>
            <translation>Nombre de la función %1</translation>
        </message>
        <message>
            <source>Expression of %1</source>
            <translation>Expresión de %1</translation>
        </message>
    </context>
    <context>
        <name>funcsWidget</name>
        <message>
            <source>Add function</source>
            <translation>Añadir función</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Tarnivox is already running with the files in %1. Close it before starting it again.</source>
            <translation>Tarnivox ya se está ejecutando con los archivos de %1. Ciérrelo antes de volver a iniciarlo.</translation>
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
            <translation>cient</translation>
        </message>
        <message>
            <source>time</source>
            <translation>tiempo</translation>
        </message>
        <message>
            <source>Output type: %1 (click to choose)</source>
            <translation>Formato de salida: %1 (pulse para elegir)</translation>
        </message>
        <message>
            <source>Output type: %1</source>
            <translation>Formato de salida: %1</translation>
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
            <translation>Ángulos en grados (pulse para cambiar a radianes)</translation>
        </message>
        <message>
            <source>Angles in radians (click for degrees)</source>
            <translation>Ángulos en radianes (pulse para cambiar a grados)</translation>
        </message>
        <message>
            <source>Angles in degrees</source>
            <translation>Ángulos en grados</translation>
        </message>
        <message>
            <source>Angles in radians</source>
            <translation>Ángulos en radianes</translation>
        </message>
    </context>
    <context>
        <name>resultsList</name>
        <message>
            <source>Results</source>
            <translation>Resultados</translation>
        </message>
        <message>
            <source>Use the &amp;result</source>
            <translation>Usar el &amp;resultado</translation>
        </message>
        <message>
            <source>Use the &amp;expression</source>
            <translation>Usar la &amp;expresión</translation>
        </message>
        <message>
            <source>&amp;Copy the result</source>
            <translation>&amp;Copiar el resultado</translation>
        </message>
        <message>
            <source>Copy the e&amp;xpression</source>
            <translation>Copiar la e&amp;xpresión</translation>
        </message>
        <message>
            <source>C&amp;lear the list</source>
            <translation>&amp;Vaciar la lista</translation>
        </message>
    </context>
    <context>
        <name>varWidget</name>
        <message>
            <source>Name of the variable</source>
            <translation>Nombre de la variable</translation>
        </message>
        <message>
            <source>Value of the variable</source>
            <translation>Valor de la variable</translation>
        </message>
        <message>
            <source>Name of variable %1</source>
            <translation>Nombre de la variable %1</translation>
        </message>
        <message>
            <source>Value of %1</source>
            <translation>Valor de %1</translation>
        </message>
    </context>
    <context>
        <name>varsFuncsDialog</name>
        <message>
            <source>Variables &amp; Functions</source>
            <translation>Variables y funciones</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variables</translation>
        </message>
        <message>
            <source>Show all variables</source>
            <translation>Mostrar todas las variables</translation>
        </message>
        <message>
            <source>&amp;Functions</source>
            <translation>&amp;Funciones</translation>
        </message>
        <message>
            <source>Show all functions</source>
            <translation>Mostrar todas las funciones</translation>
        </message>
        <message>
            <source>&amp;Delete variables or functions</source>
            <translation>&amp;Eliminar variables o funciones</translation>
        </message>
        <message>
            <source>Variables:</source>
            <translation>Variables:</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Functions:</source>
            <translation>Funciones:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Delete selected variable(s)</source>
            <translation>Eliminar las variables seleccionadas</translation>
        </message>
        <message>
            <source>Delete selected function(s)</source>
            <translation>Eliminar las funciones seleccionadas</translation>
        </message>
        <message>
            <source>Delete selected variables</source>
            <translation>Eliminar las variables seleccionadas</translation>
        </message>
        <message>
            <source>Delete selected functions</source>
            <translation>Eliminar las funciones seleccionadas</translation>
        </message>
        <message>
            <source>Variables to delete</source>
            <translation>Variables que eliminar</translation>
        </message>
        <message>
            <source>Functions to delete</source>
            <translation>Funciones que eliminar</translation>
        </message>
        <message>
            <source>Variables and functions</source>
            <translation>Variables y funciones</translation>
        </message>
        <message>
            <source>Shows only the names that contain this text</source>
            <translation>Muestra solo los nombres que contienen este texto</translation>
        </message>
        <message>
            <source>Filter by name</source>
            <translation>Filtrar por nombre</translation>
        </message>
    </context>
    <context>
        <name>varsWidget</name>
        <message>
            <source>Add variable</source>
            <translation>Añadir variable</translation>
        </message>
    </context>
    <context>
        <name>windowSettings</name>
        <message>
            <source>The settings and history could not be saved in %1.</source>
            <translation>No se han podido guardar las preferencias ni el historial en %1.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read completely; the settings not read from it have their defaults.</source>
            <translation>No se ha podido leer por completo el archivo de preferencias %1; las preferencias que no se han leído tienen su valor predeterminado.</translation>
        </message>
        <message>
            <source>History entries longer than 32,767 characters were left out.</source>
            <translation>Se han omitido las entradas del historial de más de 32.767 caracteres.</translation>
        </message>
    </context>
    <context>
        <name>builtinGuide</name>
        <message>
            <source>absolute value</source>
            <translation>valor absoluto</translation>
        </message>
        <message>
            <source>smallest whole number not below x</source>
            <translation>menor número entero no inferior a x</translation>
        </message>
        <message>
            <source>largest whole number not above x</source>
            <translation>mayor número entero no superior a x</translation>
        </message>
        <message>
            <source>nearest whole number; halves go up</source>
            <translation>número entero más cercano; las mitades se redondean hacia arriba</translation>
        </message>
        <message>
            <source>e to the power x</source>
            <translation>e elevado a x</translation>
        </message>
        <message>
            <source>natural logarithm</source>
            <translation>logaritmo natural</translation>
        </message>
        <message>
            <source>logarithm with base 10</source>
            <translation>logaritmo en base 10</translation>
        </message>
        <message>
            <source>natural logarithm, the same as log</source>
            <translation>logaritmo natural, igual que log</translation>
        </message>
        <message>
            <source>logarithm with base 2</source>
            <translation>logaritmo en base 2</translation>
        </message>
        <message>
            <source>square root; of a negative number it is nan</source>
            <translation>raíz cuadrada; de un número negativo da nan</translation>
        </message>
        <message>
            <source>cube root, also of negative numbers</source>
            <translation>raíz cúbica, también de números negativos</translation>
        </message>
        <message>
            <source>the whole part, the fraction dropped</source>
            <translation>la parte entera, sin la parte fraccionaria</translation>
        </message>
        <message>
            <source>the fraction: x − trunc(x), with the sign of x</source>
            <translation>la parte fraccionaria: x − trunc(x), con el signo de x</translation>
        </message>
        <message>
            <source>-1, 0 or 1 for a negative number, zero or a positive number</source>
            <translation>-1, 0 o 1 para un número negativo, cero o un número positivo</translation>
        </message>
        <message>
            <source>sine of an angle in the chosen angle unit</source>
            <translation>seno de un ángulo en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>cosine of an angle in the chosen angle unit</source>
            <translation>coseno de un ángulo en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>tangent of an angle in the chosen angle unit</source>
            <translation>tangente de un ángulo en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>inverse sine, giving an angle in the chosen unit</source>
            <translation>arcoseno, que da un ángulo en la unidad elegida</translation>
        </message>
        <message>
            <source>inverse cosine, giving an angle in the chosen unit</source>
            <translation>arcocoseno, que da un ángulo en la unidad elegida</translation>
        </message>
        <message>
            <source>inverse tangent, giving an angle in the chosen unit</source>
            <translation>arcotangente, que da un ángulo en la unidad elegida</translation>
        </message>
        <message>
            <source>the angle of the point (x, y), in the chosen unit</source>
            <translation>el ángulo del punto (x, y), en la unidad elegida</translation>
        </message>
        <message>
            <source>hyperbolic sine; x is read in the chosen angle unit</source>
            <translation>seno hiperbólico; x se lee en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>hyperbolic cosine; x is read in the chosen angle unit</source>
            <translation>coseno hiperbólico; x se lee en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>hyperbolic tangent; x is read in the chosen angle unit</source>
            <translation>tangente hiperbólica; x se lee en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>inverse hyperbolic sine, given in the chosen angle unit</source>
            <translation>arcoseno hiperbólico, dado en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>inverse hyperbolic cosine, given in the chosen angle unit</source>
            <translation>arcocoseno hiperbólico, dado en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>inverse hyperbolic tangent, given in the chosen angle unit</source>
            <translation>arcotangente hiperbólica, dada en la unidad de ángulo elegida</translation>
        </message>
        <message>
            <source>the length of the hypotenuse, the square root of x² + y²</source>
            <translation>la longitud de la hipotenusa, la raíz cuadrada de x² + y²</translation>
        </message>
        <message>
            <source>the number of ways to choose k of n</source>
            <translation>el número de formas de elegir k elementos de n</translation>
        </message>
        <message>
            <source>the number of ordered choices of k of n</source>
            <translation>el número de elecciones ordenadas de k elementos de n</translation>
        </message>
        <message>
            <source>greatest common divisor of two or more whole numbers</source>
            <translation>máximo común divisor de dos o más números enteros</translation>
        </message>
        <message>
            <source>least common multiple of two or more whole numbers</source>
            <translation>mínimo común múltiplo de dos o más números enteros</translation>
        </message>
        <message>
            <source>the smallest of one or more numbers</source>
            <translation>el menor de uno o más números</translation>
        </message>
        <message>
            <source>the largest of one or more numbers</source>
            <translation>el mayor de uno o más números</translation>
        </message>
        <message>
            <source>the sum of one or more numbers</source>
            <translation>la suma de uno o más números</translation>
        </message>
        <message>
            <source>the average of one or more numbers</source>
            <translation>la media de uno o más números</translation>
        </message>
        <message>
            <source>radians converted to degrees</source>
            <translation>radianes convertidos a grados</translation>
        </message>
        <message>
            <source>degrees converted to radians</source>
            <translation>grados convertidos a radianes</translation>
        </message>
        <message>
            <source>factorial x·(x-1)·(x-2)·…</source>
            <translation>factorial x·(x-1)·(x-2)·…</translation>
        </message>
        <message>
            <source>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</source>
            <translation>un número aleatorio: rand() de 0 a 1, rand(n) de 0 a n, rand(a,b) de a a b</translation>
        </message>
        <message>
            <source>a when c is not 0, otherwise b (or 0 without b)</source>
            <translation>a si c no es 0; si no, b (o 0 si no hay b)</translation>
        </message>
        <message>
            <source>constant pi</source>
            <translation>constante pi</translation>
        </message>
        <message>
            <source>constant e, the base of the natural logarithm</source>
            <translation>constante e, la base del logaritmo natural</translation>
        </message>
        <message>
            <source>constant phi, the golden ratio</source>
            <translation>constante phi, el número áureo</translation>
        </message>
    </context>
    <context>
        <name>nameCompletion</name>
        <message>
            <source>Names that complete the word</source>
            <translation>Nombres que completan la palabra</translation>
        </message>
    </context>
</TS>
