#pragma once

// Makes the application's style (the one Qt chose: the desktop's, or one asked for with
// -style or QT_STYLE_OVERRIDE) give the picture of a menu bar's extension button, shown only
// when the menus do not fit, as one read when it is first drawn. The style reads it from a
// file whose format it leaves Qt to find out, and Qt then loads every image plugin it has to
// ask each whether it reads the file: a start that makes a menu bar would pay for that.
// Everything else the style does stays as it is. Call it once the application object exists
// and before the first widget.
void deferStylePictures();
