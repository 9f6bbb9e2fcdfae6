// Makes our own widgets known to assistive technology: TFlatRadioButton as a
// radio button, PictureBox as a graphic, PickList as a combo box with its entry
// as text, NoticeLabel as a notification. Call once after the QApplication
// exists; further calls do nothing.
#pragma once

void installWidgetAccessibility();
