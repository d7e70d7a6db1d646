<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
            <translation>Expression à calculer</translation>
        </message>
        <message>
            <source>Calculate expression</source>
            <translation>Calculer l'expression</translation>
        </message>
        <message>
            <source>Show variables and functions</source>
            <translation>Afficher les variables et les fonctions</translation>
        </message>
        <message>
            <source>Error message</source>
            <translation>Message d'erreur</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>menu</comment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Calculations</source>
            <translation>&amp;Calculs</translation>
        </message>
        <message>
            <source>&amp;Settings</source>
            <translation>&amp;Paramètres</translation>
        </message>
        <message>
            <source>&amp;Lanuage</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;Output type</source>
            <translation>&amp;Format d'affichage</translation>
        </message>
        <message>
            <source>&amp;Degrees or radians</source>
            <translation>&amp;Degrés ou radians</translation>
        </message>
        <message>
            <source>Show result while &amp;typing</source>
            <translation>Afficher le résultat pendant la &amp;saisie</translation>
        </message>
        <message>
            <source>&amp;Group digits</source>
            <translation>&amp;Grouper les chiffres</translation>
        </message>
        <message>
            <source>Decimal &amp;mark</source>
            <translation>Séparateur déci&amp;mal</translation>
        </message>
        <message>
            <source>&amp;Automatic</source>
            <translation>&amp;Automatique</translation>
        </message>
        <message>
            <source>A comma when the window's language writes one, a point otherwise</source>
            <translation>Une virgule si la langue de la fenêtre en utilise une, sinon un point</translation>
        </message>
        <message>
            <source>&amp;Point</source>
            <translation>&amp;Point</translation>
        </message>
        <message>
            <source>&amp;Comma</source>
            <translation>&amp;Virgule</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Exit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Recalculate</source>
            <translation>&amp;Recalculer</translation>
        </message>
        <message>
            <source>&amp;Previous calculation</source>
            <translation>Calcul &amp;précédent</translation>
        </message>
        <message>
            <source>&amp;Next calculation</source>
            <translation>Calcul &amp;suivant</translation>
        </message>
        <message>
            <source>&amp;Show history</source>
            <translation>Afficher l'&amp;historique</translation>
        </message>
        <message>
            <source>&amp;Variables and functions</source>
            <translation>&amp;Variables et fonctions</translation>
        </message>
        <message>
            <source>&amp;Autocheck for updates</source>
            <translation>Rechercher &amp;automatiquement les mises à jour</translation>
        </message>
        <message>
            <source>Check for searching automatically for new updates at the startup</source>
            <translation>Rechercher automatiquement une nouvelle version au démarrage</translation>
        </message>
        <message>
            <source>&amp;Auto detect</source>
            <translation>Détection &amp;automatique</translation>
        </message>
        <message>
            <source>Ctrl+Shift+A</source>
            <translation>Ctrl+Shift+A</translation>
        </message>
        <message>
            <source>&amp;Time</source>
            <translation>Du&amp;rée</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>&amp;Scientific</source>
            <translation>&amp;Scientifique</translation>
        </message>
        <message>
            <source>Ctrl+Shift+S</source>
            <translation>Ctrl+Shift+S</translation>
        </message>
        <message>
            <source>&amp;Binary</source>
            <translation>&amp;Binaire</translation>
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
            <translation>&amp;Décimal</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>&amp;Hexadecimal</source>
            <translation>&amp;Hexadécimal</translation>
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
            <translation>&amp;Degrés</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>&amp;About...</source>
            <translation>À &amp;propos…</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher les mises à jour</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>New version available</source>
            <translation>Nouvelle version disponible</translation>
        </message>
        <message>
            <source>A new version of Tarnivox is available.
Would you like to go to the download page to download and install the new version?</source>
            <translation>Une nouvelle version de Tarnivox est disponible.
Voulez-vous ouvrir la page de téléchargement pour télécharger et installer la nouvelle version ?</translation>
        </message>
        <message>
            <source>Update HTTP Error</source>
            <translation>Erreur HTTP lors de la recherche de mises à jour</translation>
        </message>
        <message>
            <source>Tarnivox couldn't retrieve the latest version number from the internet.
Make sure you have an internet connection and your firewall isn't blocking Tarnivox.
Do you want to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Tarnivox n'a pas pu obtenir le numéro de la dernière version depuis Internet.
Vérifiez que vous êtes connecté à Internet et que votre pare-feu ne bloque pas Tarnivox.
Voulez-vous rechercher une nouvelle version manuellement ?
Vous trouverez votre version actuelle dans Aide &gt; À propos…</translation>
        </message>
        <message>
            <source>Update unknown error</source>
            <translation>Erreur inconnue lors de la recherche de mises à jour</translation>
        </message>
        <message>
            <source>An unknown error occurred while checking for updates.
Would you like to check for a new version manually?
You can find your current version by clicking Help &gt; About...</source>
            <translation>Une erreur inconnue s'est produite lors de la recherche de mises à jour.
Voulez-vous rechercher une nouvelle version manuellement ?
Vous trouverez votre version actuelle dans Aide &gt; À propos…</translation>
        </message>
        <message>
            <source>The help page %1 could not be opened.</source>
            <translation>Impossible d'ouvrir la page d'aide %1.</translation>
        </message>
        <message>
            <source>Download page</source>
            <translation>Page de téléchargement</translation>
        </message>
        <message>
            <source>No web browser could be opened. The download page is:
%1</source>
            <translation>Impossible d'ouvrir un navigateur web. La page de téléchargement est :
%1</translation>
        </message>
        <message>
            <source>Show results &amp;list</source>
            <translation>Afficher la &amp;liste des résultats</translation>
        </message>
        <message>
            <source>&amp;Copy last result</source>
            <translation>&amp;Copier le dernier résultat</translation>
        </message>
        <message>
            <source>S&amp;witch degrees/radians</source>
            <translation>&amp;Basculer entre degrés et radians</translation>
        </message>
    </context>
    <context>
        <name>QTCalc</name>
        <message>
            <source>Unknown token: '%1', at position %2</source>
            <translation>Élément inconnu : « %1 », à la position %2</translation>
        </message>
        <message>
            <source>Unexpected token: '%1', at position %2</source>
            <translation>Élément inattendu : « %1 », à la position %2</translation>
        </message>
        <message>
            <source>Malformed number: '%1', at position %2</source>
            <translation>Nombre mal formé : « %1 », à la position %2</translation>
        </message>
        <message>
            <source>Nothing between the brackets</source>
            <translation>Rien entre les parenthèses</translation>
        </message>
        <message>
            <source>Unexpected token: '%1'</source>
            <translation>Élément inattendu : « %1 »</translation>
        </message>
        <message>
            <source>You didn't close all brackets, %1 brackets still need to be closed!</source>
            <translation>Toutes les parenthèses ne sont pas fermées (encore ouvertes : %1) !</translation>
        </message>
        <message>
            <source>Invalid expression: '%1', in function %2</source>
            <translation>Expression non valide : « %1 », dans la fonction %2</translation>
        </message>
        <message>
            <source>The second operand of a root must be an integer</source>
            <translation>Le second opérande d'une racine doit être un nombre entier</translation>
        </message>
        <message>
            <source>The exponent of a power must be a whole number; for roots use ~</source>
            <translation>L'exposant d'une puissance doit être un nombre entier ; pour les racines, utilisez ~</translation>
        </message>
        <message>
            <source>Can't take root of %1</source>
            <translation>Impossible d'extraire la racine de %1</translation>
        </message>
        <message>
            <source>Can't divide by 0!</source>
            <translation>Impossible de diviser par 0 !</translation>
        </message>
        <message>
            <source>Can't modulo by 0!</source>
            <translation>Impossible de calculer le reste d'une division par 0 !</translation>
        </message>
        <message>
            <source>To less arguments: %1 given, %2 expected in function %3</source>
            <translation>Trop peu d'arguments pour la fonction %3 : il y en a %1 et il en faut %2</translation>
        </message>
        <message>
            <source>To many arguments: %1 given, %2 expected in function %3</source>
            <translation>Trop d'arguments pour la fonction %3 : il y en a %1 et il en faut %2</translation>
        </message>
        <message>
            <source>Invalid argument: %1, given to function %2</source>
            <translation>Argument non valide : %1, passé à la fonction %2</translation>
        </message>
        <message>
            <source>Can't calculate an empty expression!</source>
            <translation>Impossible de calculer une expression vide !</translation>
        </message>
        <message>
            <source>A function may function may not (indirectly) call itself, %1 does</source>
            <translation>Une fonction ne peut pas s'appeler elle-même, même indirectement ; c'est pourtant le cas de %1</translation>
        </message>
        <message>
            <source>Unknown variable: %1</source>
            <translation>Variable inconnue : %1</translation>
        </message>
        <message>
            <source>Unknown function: %1</source>
            <translation>Fonction inconnue : %1</translation>
        </message>
        <message>
            <source>An unknown error has occurred!</source>
            <translation>Une erreur inconnue s'est produite !</translation>
        </message>
        <message>
            <source>Not enough memory to calculate this expression!</source>
            <translation>Mémoire insuffisante pour calculer cette expression !</translation>
        </message>
        <message>
            <source>Value too big to convert to binary</source>
            <translation>Valeur trop grande pour être convertie en binaire</translation>
        </message>
        <message>
            <source>Value too big to convert to octal</source>
            <translation>Valeur trop grande pour être convertie en octal</translation>
        </message>
        <message>
            <source>Value too big to convert to hexadecimal</source>
            <translation>Valeur trop grande pour être convertie en hexadécimal</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to save the settings!</source>
            <translation>Une erreur inattendue s'est produite lors de l'enregistrement des paramètres !</translation>
        </message>
        <message>
            <source>Couldn't load the settings, the file seems to be corrupted!</source>
            <translation>Impossible de charger les paramètres : le fichier semble endommagé !</translation>
        </message>
        <message>
            <source>An unexpected occurred error while loading the settings!</source>
            <translation>Une erreur inattendue s'est produite pendant le chargement des paramètres !</translation>
        </message>
        <message>
            <source>An unexpected error occurred while trying to load the settings!</source>
            <translation>Une erreur inattendue s'est produite lors d'une tentative de chargement des paramètres !</translation>
        </message>
        <message>
            <source>The file %1 is in use by another program; nothing was saved in it.</source>
            <translation>Le fichier %1 est utilisé par un autre programme ; rien n'y a été enregistré.</translation>
        </message>
        <message>
            <source>The folder %1 does not exist; the variables and functions were not saved.</source>
            <translation>Le dossier %1 n'existe pas ; les variables et les fonctions n'ont pas été enregistrées.</translation>
        </message>
            <message>
            <source>Not a valid function name: '%1', at position %2</source>
            <translation>Nom de fonction non valide : « %1 », à la position %2</translation>
        </message>
        <message>
            <source>%1 is a built-in function; give your own function another name</source>
            <translation>%1 est une fonction intégrée ; donnez un autre nom à votre fonction</translation>
        </message>
        <message>
            <source>A parameter must be a name, not '%1', at position %2</source>
            <translation>Un paramètre doit être un nom, et non « %1 », à la position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is given twice, at position %2</source>
            <translation>Le paramètre %1 figure deux fois, à la position %2</translation>
        </message>
        <message>
            <source>The name %1 is kept for the arguments of a call (ARG followed by digits), at position %2</source>
            <translation>Le nom %1 est réservé aux arguments d'un appel (ARG suivi de chiffres), à la position %2</translation>
        </message>
        <message>
            <source>The parameter %1 is not used in the body of the function, at position %2</source>
            <translation>Le paramètre %1 n'est pas utilisé dans le corps de la fonction, à la position %2</translation>
        </message>
        <message>
            <source>The function %1 has no body after '='</source>
            <translation>La fonction %1 n'a pas de corps après « = »</translation>
        </message>
        <message>
            <source>The body of the function %1 is not well formed: %2</source>
            <translation>Le corps de la fonction %1 est mal formé : %2</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded; it was left as it is and nothing was saved in it.</source>
            <translation>Le fichier %1 n'est pas un fichier d'état qui peut être chargé ; il a été laissé tel quel et rien n'y a été enregistré.</translation>
        </message>
        <message>
            <source>The file %1 is not a state file that can be loaded. It is copied to %2 before anything is saved in its place.</source>
            <translation>Le fichier %1 n'est pas un fichier d'état qui peut être chargé. Il est copié dans %2 avant que quoi que ce soit ne soit enregistré à sa place.</translation>
        </message>
        <message>
            <source>%1 The file %2 is copied to %3 before anything is saved in its place.</source>
            <translation>%1 Le fichier %2 est copié dans %3 avant que quoi que ce soit ne soit enregistré à sa place.</translation>
        </message>
        <message>
            <source>The file %1 is a link that another user owns or could have made; it was neither read nor written.</source>
            <translation>Le fichier %1 est un lien qui appartient à un autre utilisateur ou qu'un autre utilisateur a pu créer ; il n'a été ni lu ni écrit.</translation>
        </message>
        <message>
            <source>The function %1 in %2 is longer than the 32,767 characters the input line holds and was left out.</source>
            <translation>La fonction %1 dans %2 dépasse les 32 767 caractères que peut contenir la ligne de saisie et a été ignorée.</translation>
        </message>
        <message>
            <source>Variables and functions that could not be saved last time were taken from %1; they are saved with the next save.</source>
            <translation>Les variables et les fonctions qui n'avaient pas pu être enregistrées la dernière fois ont été reprises de %1 ; elles seront enregistrées lors du prochain enregistrement.</translation>
        </message>
    </context>
    <context>
        <name>calcHistoryDialog</name>
        <message>
            <source>Calculations history</source>
            <translation>Historique des calculs</translation>
        </message>
        <message>
            <source>Current expression</source>
            <translation>Expression actuelle</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Clear history</source>
            <translation>Effacer l'historique</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>Utiliser</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Are you sure you want to clear the history?
This can't be undone!</source>
            <translation>Voulez-vous vraiment effacer l'historique ?
Cette action est irréversible !</translation>
        </message>
        <message>
            <source>Previous calculations</source>
            <translation>Calculs précédents</translation>
        </message>
    </context>
    <context>
        <name>calculationFlow</name>
        <message>
            <source>The expression is too long: the input line holds at most %1 characters</source>
            <translation>L'expression est trop longue : la ligne de saisie contient au plus %1 caractères</translation>
        </message>
    </context>
    <context>
        <name>dialogAbout</name>
        <message>
            <source>About Tarnivox</source>
            <translation>À propos de Tarnivox</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Auteur :&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	Brennick&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Version :&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	2.1.1.4&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt; font-weight:600;"&gt;Contact :&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;	&lt;/span&gt;&lt;a href="http://www.tarnivox.example/contact.php"&gt;&lt;span style=" font-size:10pt; text-decoration: underline; color:#0000ff;"&gt;http://www.tarnivox.example/contact.php&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Tarnivox est une calculatrice simple, conçue pour les calculs rapides.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Si vous trouvez des bogues ou si vous avez des suggestions, n'hésitez pas à me contacter. Tous les commentaires sont les bienvenus !&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:10pt;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-size:10pt;"&gt;Cette application est développée avec Qt ; cliquez sur le bouton &amp;quot;&lt;/span&gt;&lt;span style=" font-size:10pt; font-style:italic;"&gt;À propos de Qt&lt;/span&gt;&lt;span style=" font-size:10pt;"&gt;&amp;quot; pour en savoir plus sur Qt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>À propos de Qt</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Your settings are kept in %1 and %2</source>
            <translation>Vos paramètres sont conservés dans %1 et %2</translation>
        </message>
        <message>
            <source>Tarnivox is free software: you may share and change it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
            <translation>Tarnivox est un logiciel libre : vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou (à votre choix) toute version ultérieure.</translation>
        </message>
    </context>
    <context>
        <name>funcWidget</name>
        <message>
            <source>The name of the function</source>
            <translation>Le nom de la fonction</translation>
        </message>
        <message>
            <source>What the function does</source>
            <translation>Ce que fait la fonction</translation>
        </message>
        <message>
            <source>Name of function %1</source>
            <translation>Nom de la fonction %1</translation>
        </message>
        <message>
            <source>Expression of %1</source>
            <translation>Expression de %1</translation>
        </message>
    </context>
    <context>
        <name>funcsWidget</name>
        <message>
            <source>Add function</source>
            <translation>Ajouter une fonction</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>Tarnivox is already running with the files in %1. Close it before starting it again.</source>
            <translation>Tarnivox est déjà lancé avec les fichiers de %1. Fermez-le avant de le relancer.</translation>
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
            <translation>déc</translation>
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
            <translation>durée</translation>
        </message>
        <message>
            <source>Output type: %1 (click to choose)</source>
            <translation>Format d'affichage : %1 (cliquez pour choisir)</translation>
        </message>
        <message>
            <source>Output type: %1</source>
            <translation>Format d'affichage : %1</translation>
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
            <translation>Angles en degrés (cliquez pour passer en radians)</translation>
        </message>
        <message>
            <source>Angles in radians (click for degrees)</source>
            <translation>Angles en radians (cliquez pour passer en degrés)</translation>
        </message>
        <message>
            <source>Angles in degrees</source>
            <translation>Angles en degrés</translation>
        </message>
        <message>
            <source>Angles in radians</source>
            <translation>Angles en radians</translation>
        </message>
    </context>
    <context>
        <name>resultsList</name>
        <message>
            <source>Results</source>
            <translation>Résultats</translation>
        </message>
        <message>
            <source>Use the &amp;result</source>
            <translation>Utiliser le &amp;résultat</translation>
        </message>
        <message>
            <source>Use the &amp;expression</source>
            <translation>Utiliser l'&amp;expression</translation>
        </message>
        <message>
            <source>&amp;Copy the result</source>
            <translation>&amp;Copier le résultat</translation>
        </message>
        <message>
            <source>Copy the e&amp;xpression</source>
            <translation>Copier l'e&amp;xpression</translation>
        </message>
        <message>
            <source>C&amp;lear the list</source>
            <translation>Effacer la &amp;liste</translation>
        </message>
    </context>
    <context>
        <name>varWidget</name>
        <message>
            <source>Name of the variable</source>
            <translation>Nom de la variable</translation>
        </message>
        <message>
            <source>Value of the variable</source>
            <translation>Valeur de la variable</translation>
        </message>
        <message>
            <source>Name of variable %1</source>
            <translation>Nom de la variable %1</translation>
        </message>
        <message>
            <source>Value of %1</source>
            <translation>Valeur de %1</translation>
        </message>
    </context>
    <context>
        <name>varsFuncsDialog</name>
        <message>
            <source>Variables &amp; Functions</source>
            <translation>Variables et fonctions</translation>
        </message>
        <message>
            <source>&amp;Variables</source>
            <translation>&amp;Variables</translation>
        </message>
        <message>
            <source>Show all variables</source>
            <translation>Afficher toutes les variables</translation>
        </message>
        <message>
            <source>&amp;Functions</source>
            <translation>&amp;Fonctions</translation>
        </message>
        <message>
            <source>Show all functions</source>
            <translation>Afficher toutes les fonctions</translation>
        </message>
        <message>
            <source>&amp;Delete variables or functions</source>
            <translation>&amp;Supprimer des variables ou des fonctions</translation>
        </message>
        <message>
            <source>Variables:</source>
            <translation>Variables :</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Functions:</source>
            <translation>Fonctions :</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Delete selected variable(s)</source>
            <translation>Supprimer les variables sélectionnées</translation>
        </message>
        <message>
            <source>Delete selected function(s)</source>
            <translation>Supprimer les fonctions sélectionnées</translation>
        </message>
        <message>
            <source>Delete selected variables</source>
            <translation>Supprimer les variables sélectionnées</translation>
        </message>
        <message>
            <source>Delete selected functions</source>
            <translation>Supprimer les fonctions sélectionnées</translation>
        </message>
        <message>
            <source>Variables to delete</source>
            <translation>Variables à supprimer</translation>
        </message>
        <message>
            <source>Functions to delete</source>
            <translation>Fonctions à supprimer</translation>
        </message>
        <message>
            <source>Variables and functions</source>
            <translation>Variables et fonctions</translation>
        </message>
        <message>
            <source>Shows only the names that contain this text</source>
            <translation>N'affiche que les noms qui contiennent ce texte</translation>
        </message>
        <message>
            <source>Filter by name</source>
            <translation>Filtrer par nom</translation>
        </message>
    </context>
    <context>
        <name>varsWidget</name>
        <message>
            <source>Add variable</source>
            <translation>Ajouter une variable</translation>
        </message>
    </context>
    <context>
        <name>windowSettings</name>
        <message>
            <source>The settings and history could not be saved in %1.</source>
            <translation>Les paramètres et l'historique n'ont pas pu être enregistrés dans %1.</translation>
        </message>
        <message>
            <source>The settings file %1 could not be read completely; the settings not read from it have their defaults.</source>
            <translation>Le fichier de paramètres %1 n'a pas pu être lu entièrement ; les paramètres qui n'ont pas pu y être lus ont leur valeur par défaut.</translation>
        </message>
        <message>
            <source>History entries longer than 32,767 characters were left out.</source>
            <translation>Les entrées de l'historique de plus de 32 767 caractères ont été ignorées.</translation>
        </message>
    </context>
    <context>
        <name>builtinGuide</name>
        <message>
            <source>absolute value</source>
            <translation>valeur absolue</translation>
        </message>
        <message>
            <source>smallest whole number not below x</source>
            <translation>plus petit entier supérieur ou égal à x</translation>
        </message>
        <message>
            <source>largest whole number not above x</source>
            <translation>plus grand entier inférieur ou égal à x</translation>
        </message>
        <message>
            <source>nearest whole number; halves go up</source>
            <translation>entier le plus proche ; les demis sont arrondis vers le haut</translation>
        </message>
        <message>
            <source>e to the power x</source>
            <translation>e puissance x</translation>
        </message>
        <message>
            <source>natural logarithm</source>
            <translation>logarithme népérien</translation>
        </message>
        <message>
            <source>logarithm with base 10</source>
            <translation>logarithme de base 10</translation>
        </message>
        <message>
            <source>natural logarithm, the same as log</source>
            <translation>logarithme népérien, identique à log</translation>
        </message>
        <message>
            <source>logarithm with base 2</source>
            <translation>logarithme de base 2</translation>
        </message>
        <message>
            <source>square root; of a negative number it is nan</source>
            <translation>racine carrée ; pour un nombre négatif, elle vaut nan</translation>
        </message>
        <message>
            <source>cube root, also of negative numbers</source>
            <translation>racine cubique, y compris des nombres négatifs</translation>
        </message>
        <message>
            <source>the whole part, the fraction dropped</source>
            <translation>la partie entière, sans la partie fractionnaire</translation>
        </message>
        <message>
            <source>the fraction: x − trunc(x), with the sign of x</source>
            <translation>la partie fractionnaire : x − trunc(x), avec le signe de x</translation>
        </message>
        <message>
            <source>-1, 0 or 1 for a negative number, zero or a positive number</source>
            <translation>-1, 0 ou 1 pour un nombre négatif, zéro ou un nombre positif</translation>
        </message>
        <message>
            <source>sine of an angle in the chosen angle unit</source>
            <translation>sinus d'un angle dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>cosine of an angle in the chosen angle unit</source>
            <translation>cosinus d'un angle dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>tangent of an angle in the chosen angle unit</source>
            <translation>tangente d'un angle dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>inverse sine, giving an angle in the chosen unit</source>
            <translation>arc sinus, qui donne un angle dans l'unité choisie</translation>
        </message>
        <message>
            <source>inverse cosine, giving an angle in the chosen unit</source>
            <translation>arc cosinus, qui donne un angle dans l'unité choisie</translation>
        </message>
        <message>
            <source>inverse tangent, giving an angle in the chosen unit</source>
            <translation>arc tangente, qui donne un angle dans l'unité choisie</translation>
        </message>
        <message>
            <source>the angle of the point (x, y), in the chosen unit</source>
            <translation>l'angle du point (x, y), dans l'unité choisie</translation>
        </message>
        <message>
            <source>hyperbolic sine; x is read in the chosen angle unit</source>
            <translation>sinus hyperbolique ; x est lu dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>hyperbolic cosine; x is read in the chosen angle unit</source>
            <translation>cosinus hyperbolique ; x est lu dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>hyperbolic tangent; x is read in the chosen angle unit</source>
            <translation>tangente hyperbolique ; x est lu dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>inverse hyperbolic sine, given in the chosen angle unit</source>
            <translation>argument sinus hyperbolique, donné dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>inverse hyperbolic cosine, given in the chosen angle unit</source>
            <translation>argument cosinus hyperbolique, donné dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>inverse hyperbolic tangent, given in the chosen angle unit</source>
            <translation>argument tangente hyperbolique, donné dans l'unité d'angle choisie</translation>
        </message>
        <message>
            <source>the length of the hypotenuse, the square root of x² + y²</source>
            <translation>la longueur de l'hypoténuse, la racine carrée de x² + y²</translation>
        </message>
        <message>
            <source>the number of ways to choose k of n</source>
            <translation>le nombre de façons de choisir k éléments parmi n</translation>
        </message>
        <message>
            <source>the number of ordered choices of k of n</source>
            <translation>le nombre de choix ordonnés de k éléments parmi n</translation>
        </message>
        <message>
            <source>greatest common divisor of two or more whole numbers</source>
            <translation>plus grand commun diviseur de deux nombres entiers ou plus</translation>
        </message>
        <message>
            <source>least common multiple of two or more whole numbers</source>
            <translation>plus petit commun multiple de deux nombres entiers ou plus</translation>
        </message>
        <message>
            <source>the smallest of one or more numbers</source>
            <translation>le plus petit d'un ou plusieurs nombres</translation>
        </message>
        <message>
            <source>the largest of one or more numbers</source>
            <translation>le plus grand d'un ou plusieurs nombres</translation>
        </message>
        <message>
            <source>the sum of one or more numbers</source>
            <translation>la somme d'un ou plusieurs nombres</translation>
        </message>
        <message>
            <source>the average of one or more numbers</source>
            <translation>la moyenne d'un ou plusieurs nombres</translation>
        </message>
        <message>
            <source>radians converted to degrees</source>
            <translation>radians convertis en degrés</translation>
        </message>
        <message>
            <source>degrees converted to radians</source>
            <translation>degrés convertis en radians</translation>
        </message>
        <message>
            <source>factorial x·(x-1)·(x-2)·…</source>
            <translation>factorielle x·(x-1)·(x-2)·…</translation>
        </message>
        <message>
            <source>a random number: rand() from 0 to 1, rand(n) from 0 to n, rand(a,b) from a to b</source>
            <translation>un nombre aléatoire : rand() de 0 à 1, rand(n) de 0 à n, rand(a,b) de a à b</translation>
        </message>
        <message>
            <source>a when c is not 0, otherwise b (or 0 without b)</source>
            <translation>a si c est différent de 0, sinon b (ou 0 sans b)</translation>
        </message>
        <message>
            <source>constant pi</source>
            <translation>constante pi</translation>
        </message>
        <message>
            <source>constant e, the base of the natural logarithm</source>
            <translation>constante e, la base du logarithme népérien</translation>
        </message>
        <message>
            <source>constant phi, the golden ratio</source>
            <translation>constante phi, le nombre d'or</translation>
        </message>
    </context>
    <context>
        <name>nameCompletion</name>
        <message>
            <source>Names that complete the word</source>
            <translation>Noms qui complètent le mot</translation>
        </message>
    </context>
</TS>
