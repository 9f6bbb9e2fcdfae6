// What a person sees of the window's screens, read from its controls: which
// picture each picture box holds, the notes, the lists and the result.
#pragma once

#include "WindowDriver.h"

#include <QImage>
#include <QString>
#include <string_view>

namespace probe {

// A list picture as the window draws it into an empty box: on white, through
// the list's mask.
QImage listPicture(std::string_view list, int index);
// A holder's picture, as copied into a box.
QImage holderPicture(std::string_view holder);
bool samePicture(const QImage &a, const QImage &b);
// Whether a box's picture is the list picture where the list's mask lets it
// through; the masked pixels keep whatever the box held before.
bool showsListPicture(const QImage &boxPicture, std::string_view list, int index);

// The start screen's four notes.
QStringList startNotes();
QStringList notes(const WindowDriver &driver);

QImage picture(const WindowDriver &driver, const char *box);
bool transparent(const WindowDriver &driver, const char *box);

} // namespace probe
