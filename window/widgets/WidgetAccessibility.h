// Makes our own widgets known to assistive technology: TFlatRadioButton as a
// radio button, PictureBox as a graphic. Call once after the QApplication
// exists; further calls do nothing.
#pragma once

void installWidgetAccessibility();
