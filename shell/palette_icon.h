// Our own icons in the palette's ink: their near-black strokes and letters take the palette's
// window-text colour and their white paper the palette's base, so that each icon reads on a
// light window and on a dark one.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace velk {

// The SVG resource (":/icons/case.svg") drawn for palette at the tool bar's and the menus'
// sizes; a null icon when the resource is missing.
QIcon PaletteIcon(const QString& resource, const QPalette& palette);

}  // namespace velk
