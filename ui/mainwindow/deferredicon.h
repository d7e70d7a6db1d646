#pragma once

#include <QIcon>

#include <functional>

// An icon that make() gives when it is first drawn or measured, not before: what making it
// costs (reading its pictures, and whatever Qt loads to read them) is paid only by an icon
// that is shown. A copy made before the icon is made makes its own.
QIcon deferredIcon(std::function<QIcon()> make);
